#pragma once

#include <QString>

class QWidget;

// The pickers other screens use: the product list or the stock list in picker
// mode inside a bare modal dialog over parent, deleted after its run.

// The product code of the row double-clicked (or of the row made current last);
// empty when the picker was closed before any row.
QString pickProductCode(QWidget* parent);

// The stock code of the row double-clicked or selected with Select; empty when
// the picker was closed without a pick. busy, when given, is hidden once the
// list is built, before the picker shows.
QString pickStockCode(QWidget* parent, QWidget* busy = nullptr);
