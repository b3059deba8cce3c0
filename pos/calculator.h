#pragma once

#include "foundation/tillvanedialog.h"
#include "pos/logic/calculatorengine.h"

class Button;
class QGridLayout;
class QLineEdit;

// The sale screen's desk calculator, shown modelessly and kept for the screen's
// life, so its display, pending operation and memory carry over between uses.
class Calculator : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit Calculator(QWidget* parent);

private slots:
    void digitClicked();
    void unaryOperatorClicked();
    void additiveOperatorClicked();
    void multiplicativeOperatorClicked();
    void equalClicked();
    void pointClicked();
    void changeSignClicked();
    void backspaceClicked();
    void clear();
    void clearAll();
    void clearMemory();
    void readMemory();
    void setMemory();
    void addToMemory();

private:
    Button* createButton(const QString& text, void (Calculator::*member)());
    // The caption of the key that sent the running slot.
    QString senderCaption() const;
    CalculatorEngine::Operator operatorOf(const QString& caption) const;
    void run(void (CalculatorEngine::*step)());

    CalculatorEngine engine;
    QLineEdit* display;
    Button* digitButtons[10];
};
