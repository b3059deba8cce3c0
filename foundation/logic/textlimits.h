#pragma once

#include <QString>

#include <initializer_list>

// A text on its way to a column: the field's name as its form shows it
// (untranslated, for tr() in the form's context) and the column's width
// (ColumnWidth).
struct FieldLimit
{
    const char* field;
    const QString& text;
    int width;
};

// The first field whose text is longer than its column, and in *width that
// column's width; empty when every text fits. Writers refuse such a text
// before the server would see it.
QString firstOverlong(std::initializer_list<FieldLimit> limits, int* width);
