#pragma once

#include <QString>

// Printed PDF output goes to fixed file names in the platform's shared data
// folder and replaces the previous file.

// <shared data folder>/<fileName>; the folder is created when it does not exist.
QString fixedPdfPath(const QString& fileName);

// Removes the previous file at path and makes an empty one that only its owner
// may read, for the printer to write into. When it cannot be removed, the "PDF
// Print" warning names the file; its permissions stay as they are. Printing
// goes to that path anyway.
void clearFixedPdfFile(const QString& path);

class QWidget;

// Shows a file the program wrote in the desktop's viewer. When no viewer can be
// started, a box over parent (the main window when null) says where the file
// was written, so that it can still be found, printed or sent.
void openWrittenFile(const QString& path, QWidget* parent = nullptr);
