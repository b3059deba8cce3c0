/*
 * Builds the desk calculator dialog: a read-only display over a grid of Button keys, each key
 * wired to one slot. The slots turn the key's caption into a CalculatorEngine call and then copy
 * engine.display() into the display, so the engine holds all arithmetic and memory state and the
 * dialog holds none. Captions pass through tr() here and are matched through tr() again, so a
 * translation must give a key and its match the same text.
 */
#include "pos/calculator.h"

#include "pos/button.h"

#include <QGridLayout>
#include <QLineEdit>

Calculator::Calculator(QWidget* parent) : TillvaneDialog(parent)
{
    display = new QLineEdit(QStringLiteral("0"));
    display->setReadOnly(true);
    display->setAlignment(Qt::AlignRight);
    // Limited to the engine's display length.
    display->setMaxLength(CalculatorEngine::kDisplayLength);
    QFont font = display->font();
    font.setPointSize(font.pointSize() + 8);
    display->setFont(font);
    display->setStyleSheet(QStringLiteral("QLineEdit {min-height: 40px; font-size:20px;}"));

    // The digit keys are made first, so the grid can place them out of creation order.
    for (int digit = 0; digit < 10; ++digit)
        digitButtons[digit] = createButton(QString::number(digit), &Calculator::digitClicked);

    auto* layout = new QGridLayout;
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(display, 0, 0, 1, 6);
    layout->addWidget(createButton(tr("Backspace"), &Calculator::backspaceClicked), 1, 0, 1, 2);
    layout->addWidget(createButton(tr("Clear"), &Calculator::clear), 1, 2, 1, 2);
    layout->addWidget(createButton(tr("Clear All"), &Calculator::clearAll), 1, 4, 1, 2);
    layout->addWidget(createButton(tr("MC"), &Calculator::clearMemory), 2, 0);
    layout->addWidget(createButton(tr("MR"), &Calculator::readMemory), 3, 0);
    layout->addWidget(createButton(tr("MS"), &Calculator::setMemory), 4, 0);
    layout->addWidget(createButton(tr("M+"), &Calculator::addToMemory), 5, 0);
    // Row (9 - digit) / 3 + 2 and column (digit - 1) % 3 + 1 put 7, 8, 9 on row 2 and 1, 2, 3 on
    // row 4, columns 1 to 3: for 7, 2 / 3 + 2 = 2 and 6 % 3 + 1 = 1.
    for (int digit = 1; digit < 10; ++digit)
        layout->addWidget(digitButtons[digit], (9 - digit) / 3 + 2, (digit - 1) % 3 + 1);
    layout->addWidget(digitButtons[0], 5, 1);
    layout->addWidget(createButton(tr("."), &Calculator::pointClicked), 5, 2);
    layout->addWidget(createButton(tr("\302\261"), &Calculator::changeSignClicked), 5, 3);
    // The two multiplicative keys share a slot, which tells them apart by caption through
    // operatorOf.
    layout->addWidget(createButton(tr("\303\267"), &Calculator::multiplicativeOperatorClicked), 2, 4);
    layout->addWidget(createButton(tr("\303\227"), &Calculator::multiplicativeOperatorClicked), 3, 4);
    layout->addWidget(createButton(tr("-"), &Calculator::additiveOperatorClicked), 4, 4);
    layout->addWidget(createButton(tr("+"), &Calculator::additiveOperatorClicked), 5, 4);
    layout->addWidget(createButton(tr("Sqrt"), &Calculator::unaryOperatorClicked), 2, 5);
    layout->addWidget(createButton(tr("x\302\262"), &Calculator::unaryOperatorClicked), 3, 5);
    layout->addWidget(createButton(tr("1/x"), &Calculator::unaryOperatorClicked), 4, 5);
    layout->addWidget(createButton(tr("="), &Calculator::equalClicked), 5, 5);
    setLayout(layout);
    setWindowTitle(tr("Calculator"));
}

Button* Calculator::createButton(const QString& text, void (Calculator::*member)())
{
    auto* button = new Button(text);
    // Every key reaches its slot through clicked, so each slot can read its caption from sender().
    connect(button, &QPushButton::clicked, this, member);
    return button;
}

QString Calculator::senderCaption() const
{
    // Empty when the slot was not reached from a Button, which digitClicked reads as digit 0.
    auto* button = qobject_cast<Button*>(sender());
    return button ? button->text() : QString();
}

CalculatorEngine::Operator Calculator::operatorOf(const QString& caption) const
{
    if (caption == tr("-"))
        return CalculatorEngine::Operator::Subtract;
    if (caption == tr("\303\227"))
        return CalculatorEngine::Operator::Multiply;
    if (caption == tr("\303\267"))
        return CalculatorEngine::Operator::Divide;
    // Any other caption, "+" included, counts as Add.
    return CalculatorEngine::Operator::Add;
}

void Calculator::run(void (CalculatorEngine::*step)())
{
    (engine.*step)();
    // Each step ends by copying the engine's display text.
    display->setText(engine.display());
}

void Calculator::digitClicked()
{
    engine.digit(senderCaption().toInt());
    display->setText(engine.display());
}

void Calculator::unaryOperatorClicked()
{
    const QString caption = senderCaption();
    // Any caption other than Sqrt or the square key is taken as the reciprocal key.
    if (caption == tr("Sqrt"))
        engine.unary(CalculatorEngine::Unary::SquareRoot);
    else if (caption == tr("x\302\262"))
        engine.unary(CalculatorEngine::Unary::Square);
    else
        engine.unary(CalculatorEngine::Unary::Reciprocal);
    display->setText(engine.display());
}

void Calculator::additiveOperatorClicked()
{
    // Both the "-" and "+" keys land here; operatorOf tells Subtract from Add.
    engine.additive(operatorOf(senderCaption()));
    display->setText(engine.display());
}

void Calculator::multiplicativeOperatorClicked()
{
    engine.multiplicative(operatorOf(senderCaption()));
    display->setText(engine.display());
}

void Calculator::equalClicked()
{
    run(&CalculatorEngine::equal);
}

void Calculator::pointClicked()
{
    run(&CalculatorEngine::point);
}

void Calculator::changeSignClicked()
{
    run(&CalculatorEngine::changeSign);
}

void Calculator::backspaceClicked()
{
    run(&CalculatorEngine::backspace);
}

void Calculator::clear()
{
    run(&CalculatorEngine::clear);
}

void Calculator::clearAll()
{
    run(&CalculatorEngine::clearAll);
}

void Calculator::clearMemory()
{
    run(&CalculatorEngine::clearMemory);
}

void Calculator::readMemory()
{
    run(&CalculatorEngine::readMemory);
}

void Calculator::setMemory()
{
    run(&CalculatorEngine::setMemory);
}

void Calculator::addToMemory()
{
    run(&CalculatorEngine::addToMemory);
}
