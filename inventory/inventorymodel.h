#pragma once

#include <QLocale>
#include <QSqlQueryModel>

// The stock list's query model: shows quantities as locale integers and prices
// and discounts in the locale's fixed notation with "decimal_places" digits.
class InventoryModel : public QSqlQueryModel
{
public:
    explicit InventoryModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int decimalPlaces;
    QLocale locale;
};
