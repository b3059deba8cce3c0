#pragma once

class QComboBox;

// Draws the combo's open list in each item's own colours (its background and
// text roles): a theme's colour for combo items would paint dark text over
// every status colour, unreadable on blue or black.
void showItemColours(QComboBox* combo);
