#pragma once

#include "foundation/logic/pagedquerymodel.h"

#include <QLocale>

// The product list's model: the product list's statement (its columns are
// ProductListColumn, inventory/logic/listfilters.h), read a page at a time in
// the order of the product id.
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
