#pragma once

#include <QLocale>
#include <QSqlQueryModel>

// The report viewer's table model. In the display role it formats the cells by
// the current report kind: money in the locale's fixed notation with
// "decimal_places" digits, counts as locale integers with group separators.
// Other roles, and other kinds, give the stored values.
class ReportVeiwerModel : public QSqlQueryModel
{
public:
    explicit ReportVeiwerModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    enum class Cell { Plain, Money, Count };
    // The format of a column of the sale groupings.
    virtual Cell salesCell(int column) const;

private:
    Cell cellOf(int column) const;

    int decimalPlaces;
    QLocale locale;
};
