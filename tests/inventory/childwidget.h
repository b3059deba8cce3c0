#pragma once

#include <QWidget>

// A named widget of a screen or dialog under test; a missing one stops the run
// with its name rather than a crash further on.
template <typename T> T* child(QWidget* parent, const char* name)
{
    T* widget = parent->findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

template <typename T> T* child(QWidget& parent, const char* name)
{
    return child<T>(&parent, name);
}
