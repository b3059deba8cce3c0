#pragma once

#include <QString>

// The sale screen's key guide: the PDF carried as a resource, copied to the
// shared data folder for the desktop's viewer.
namespace ShortcutGuide {

// <generic data folder>/pos_shortcut_keys.pdf
QString targetPath();

// Replaces the copy in the data folder by the resource's; false with *error
// when the old copy cannot be removed or the new one cannot be written, so no
// stale or missing file is opened.
bool install(QString* error);

} // namespace ShortcutGuide
