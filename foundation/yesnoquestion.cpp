#include "foundation/yesnoquestion.h"

YesNoQuestion::YesNoQuestion(QWidget* parent, const QString& title, const QString& text, Icon icon,
                             Qt::TextFormat format)
    : QMessageBox(icon, title, text, Yes | No, parent)
{
    setTextFormat(format);
    setDefaultButton(No);
    setEscapeButton(No);
}

bool askYesNo(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon,
              Qt::TextFormat format)
{
    YesNoQuestion question(parent, title, text, icon, format);
    return question.exec() == QMessageBox::Yes;
}
