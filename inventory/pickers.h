#pragma once

#include <QString>

#include <functional>

class QWidget;

// The pickers the editors use: the product list or the stock list in picker
// mode inside a bare modal dialog over parent, deleted after its run. The list
// screens install them as the application starts, since they open the editors
// themselves: an editor that included them would close a circle.

// The product code of the row double-clicked (or of the row made current last);
// empty when the picker was closed before any row.
QString pickProductCode(QWidget* parent);

// The stock code of the row double-clicked or selected with Select; empty when
// the picker was closed without a pick. busy, when given, is hidden once the
// list is built, before the picker shows.
QString pickStockCode(QWidget* parent, QWidget* busy = nullptr);

using ProductPicker = std::function<QString(QWidget* parent)>;
using StockPicker = std::function<QString(QWidget* parent, QWidget* busy)>;
void setProductPicker(ProductPicker picker);
void setStockPicker(StockPicker picker);
