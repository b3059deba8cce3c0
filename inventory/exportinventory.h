#pragma once

#include <QString>

class QWidget;

// Exports the whole inventory into a file in a folder the user picks
// ("<baseName>_data_export_<time>.csv"), asking first whether prices go out
// with or without tax. parent is the folder chooser's parent.
void exportInventory(const QString& baseName, QWidget* parent);
