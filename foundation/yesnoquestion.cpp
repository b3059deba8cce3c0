/*
 * Builds the Yes/No box with the caller's icon, text format and Enter button, with Escape always
 * answering No, and runs it modally. askYesNo is true only for Yes.
 */
#include "foundation/yesnoquestion.h"

YesNoQuestion::YesNoQuestion(QWidget* parent, const QString& title, const QString& text, Icon icon,
                             Qt::TextFormat format, StandardButton onEnter)
    : QMessageBox(icon, title, text, Yes | No, parent)
{
    setTextFormat(format);
    setDefaultButton(onEnter);
    setEscapeButton(No);
}

bool askYesNo(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon,
              Qt::TextFormat format, QMessageBox::StandardButton onEnter)
{
    YesNoQuestion question(parent, title, text, icon, format, onEnter);
    return question.exec() == QMessageBox::Yes;
}
