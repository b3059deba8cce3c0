#pragma once

#include <QStyledItemDelegate>

class QDateTimeEdit;

// Dates, times, amounts and codes read as written on a right-to-left screen.

// Sets the edit's display format with its parts in their written order. Qt
// lays a right-to-left edit's sections out the other way round (2026-12-13 for
// 13-12-2026), so such an edit runs left to right, its text at the right as
// the screen's other fields have it and its calendar still right to left. A
// whole date typed in the format becomes the edit's date (TypedDateEntry).
void setDateDisplayFormat(QDateTimeEdit* edit, const QString& format);

// A table's delegate that shows each cell's text in its own direction: in a
// right-to-left table a date and time or a negative amount would otherwise be
// reordered by the line's direction ("22:49:45 13-12-2026", "0.20-").
class ValueDirectionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
