#pragma once

#include <QList>

class QColor;
class QComboBox;
class QStringList;

// Appends the texts to the combo, each white on its background, and draws the
// open list in each item's own colours: a theme's colour for combo items would
// paint dark text over every status colour, unreadable on blue or black.
void addColouredItems(QComboBox* combo, const QStringList& texts, const QList<QColor>& backgrounds);
