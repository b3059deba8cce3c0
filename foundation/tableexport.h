#pragma once

#include "foundation/logic/delimitedtable.h"

#include <QVector>

class QTableView;
class QTextStream;
class QWidget;

// For each column of the view's model, whether the view shows it.
QVector<bool> shownColumnsOf(const QTableView* view);

// Writes the view's shown columns and rows, in the view's order, delimited
// by the "delimiter" setting, a row at a time. The view's model is a proxy
// over the source model. False when stopped or when the rows could not be read.
bool writeTableToStream(QTextStream& stream, QTableView* view, const RowProgress& progress = {});

// Exports the table the view shows to a delimited text file in a folder the
// user picks ("<baseName>_data_export_<time>.csv"), with a progress bar and
// Cancel while it runs; a cancelled or failed export leaves no file.
void exportTableToCsv(const QString& baseName, QTableView* view, QWidget* parent);
