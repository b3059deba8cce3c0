/*
 * Keeps one replaceable product picker and one stock picker, each a function-local static, so
 * setters and callers in any file share the same slot.
 */
#include "inventory/pickers.h"

namespace {

ProductPicker& productPicker()
{
    static ProductPicker picker;
    return picker;
}

StockPicker& stockPicker()
{
    static StockPicker picker;
    return picker;
}

} // namespace

QString pickProductCode(QWidget* parent)
{
    // An empty function means no picker was installed, and the call returns an empty code.
    return productPicker() ? productPicker()(parent) : QString();
}

QString pickStockCode(QWidget* parent, QWidget* busy)
{
    return stockPicker() ? stockPicker()(parent, busy) : QString();
}

void setProductPicker(ProductPicker picker)
{
    productPicker() = std::move(picker);
}

void setStockPicker(StockPicker picker)
{
    stockPicker() = std::move(picker);
}
