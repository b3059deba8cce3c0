#pragma once

#include <QString>
#include <QVector>

// One column of a list screen (or one module of a role) and whether it is shown
// (or granted). Edited through Selector, kept in memory for the life of the process.
struct ColumnVisibility
{
    QString title;
    bool shown = true;
};

using ColumnVisibilityList = QVector<ColumnVisibility>;
