#pragma once

#include <QPair>
#include <QString>
#include <QVector>

// The symbologies the generator offers, in the order it lists them: each name
// with zint's number of the same name (some are legacy names in zint).
const QVector<QPair<QString, int>>& barcodeSymbologies();
