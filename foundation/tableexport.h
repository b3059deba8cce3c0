#pragma once

#include "foundation/logic/delimitedtable.h"

#include <QVector>

class QTableView;

// For each column of the view's model, whether the view shows it.
QVector<bool> shownColumnsOf(const QTableView* view);
