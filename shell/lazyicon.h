#pragma once

#include <QIcon>
#include <QString>

// An icon whose image file is decoded when it is first drawn, not when it is
// made: the main window's many tool-bar and navigator images would otherwise all
// be decoded before the login dialog can paint.
QIcon lazyIcon(const QString& path);
