#pragma once

#include "foundation/logic/pagedquerymodel.h"

#include <QLocale>

// The stock list's model: the stock list's statement (its columns are
// StockListColumn, inventory/logic/listfilters.h) read a page at a time in the
// order of the stock id. The display role shows quantities as locale integers
// and prices and discounts in the locale's fixed notation with
// "decimal_places" digits; the edit role gives the stored values.
class InventoryModel : public PagedQueryModel
{
public:
    explicit InventoryModel(QObject* parent = nullptr);

protected:
    QVariant displayValue(const QVariant& value, int column) const override;

private:
    int decimalPlaces;
    QLocale locale;
};
