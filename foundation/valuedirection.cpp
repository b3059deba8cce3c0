/*
 * Keeps dates and cell values in their written order on a right-to-left screen.
 * setDateDisplayFormat turns such an edit left to right with right-aligned text, then sets the
 * format and adds whole-date typing. The delegate wraps each nonempty right-to-left cell text in
 * its own direction.
 */
#include "foundation/valuedirection.h"

#include "foundation/logic/textdirection.h"
#include "foundation/typeddate.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>

void setDateDisplayFormat(QDateTimeEdit* edit, const QString& format)
{
    if (edit->isRightToLeft()) {
        edit->setLayoutDirection(Qt::LeftToRight);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Only a popup calendar is turned back to right to left.
        if (edit->calendarPopup())
            edit->calendarWidget()->setLayoutDirection(Qt::RightToLeft);
    }
    edit->setDisplayFormat(format);
    TypedDateEntry::install(edit);
}

void ValueDirectionDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->direction == Qt::RightToLeft && !option->text.isEmpty())
        option->text = embeddedInOwnDirection(option->text);
}
