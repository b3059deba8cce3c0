#include "foundation/itemcolours.h"

#include <QComboBox>
#include <QStyledItemDelegate>

void showItemColours(QComboBox* combo)
{
    // The view's own delegate takes the item roles; the combo's menu delegate
    // that a style sheet installs takes the sheet's item colour instead.
    combo->setItemDelegate(new QStyledItemDelegate(combo));
}
