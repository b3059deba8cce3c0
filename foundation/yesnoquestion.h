#pragma once

#include <QMessageBox>

// The program's one way to ask yes or no. Enter answers No, the answer that
// changes nothing, and so does Escape: a question that deletes, books or
// closes for good is never answered Yes by a key pressed in passing (Qt's own
// default would be Yes).
// No Q_OBJECT: it adds no signal or slot, and it is a QMessageBox to whatever
// looks at the boxes shown.
class YesNoQuestion : public QMessageBox
{
public:
    YesNoQuestion(QWidget* parent, const QString& title, const QString& text, Icon icon = Question,
                  Qt::TextFormat format = Qt::AutoText, StandardButton onEnter = No);
};

// Asks and waits: true for Yes. Only a question whose Yes neither deletes, books
// nor closes anything for good may take Yes on Enter.
bool askYesNo(QWidget* parent, const QString& title, const QString& text,
              QMessageBox::Icon icon = QMessageBox::Question, Qt::TextFormat format = Qt::AutoText,
              QMessageBox::StandardButton onEnter = QMessageBox::No);
