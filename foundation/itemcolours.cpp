#include "foundation/itemcolours.h"

#include <QColor>
#include <QComboBox>
#include <QStringList>
#include <QStyledItemDelegate>

void addColouredItems(QComboBox* combo, const QStringList& texts, const QList<QColor>& backgrounds)
{
    const int first = combo->count();
    combo->addItems(texts);
    for (int item = 0; item < texts.size(); ++item) {
        combo->setItemData(first + item, backgrounds.at(item), Qt::BackgroundRole);
        combo->setItemData(first + item, QColor(Qt::white), Qt::ForegroundRole);
    }
    // The view's own delegate takes the item roles; the combo's menu delegate
    // that a style sheet installs takes the sheet's item colour instead.
    combo->setItemDelegate(new QStyledItemDelegate(combo));
}
