#pragma once

#include "foundation/logic/pagedquerymodel.h"

#include <QLocale>

// The product list's model: tblProducts in column order with the category's
// name in column 1, read a page at a time in the order of the product id
// (inventory/logic/stocklistquery.h has its statement).
class ProductModel : public PagedQueryModel
{
public:
    explicit ProductModel(QObject* parent = nullptr);

protected:
    QVariant displayValue(const QVariant& value, int column) const override;

private:
    QLocale locale;
    int taxDecimals;
};
