#pragma once

#include <QHash>
#include <QHeaderView>

class QTableView;

// The column titles or row numbers of a list's table. Qt sizes a header by
// measuring the texts of its first and last hundred sections, and measures
// them again each time a section is hidden, moved or retitled or the rows
// change: a dozen times while a list opens. This header measures each text
// once, and in a font whose digits are all as wide (as interface fonts draw
// them) one row number of each length, until its font or style changes.
class ListHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit ListHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Puts list headers in place of the table's own, with their settings; a
    // hidden header, which is never measured, stays.
    static void install(QTableView* table);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void changeEvent(QEvent* event) override;

private:
    // What a section's size depends on: its text, a row number's digits as
    // zeros where every digit is as wide, and the sort indicator it shows.
    QString sizeKey(int logicalIndex, const QString& text) const;

    mutable QHash<QString, QSize> m_sizes;
    mutable int m_evenDigits = -1; // -1: not yet known for this font
};
