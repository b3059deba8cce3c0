#pragma once

#include <QString>

// The desk calculator's arithmetic and display, free of widgets: + and - wait
// for × and ÷, which bind tighter; results show in fixed notation with six
// decimals, typed digits as typed. The display holds at most 15 characters: a
// result whose whole part does not fit shows "####" (as an error does), one
// that fits loses as many decimals as needed. The memory survives errors and
// Clear All.
class CalculatorEngine
{
public:
    enum class Unary { SquareRoot, Square, Reciprocal };
    enum class Operator { Add, Subtract, Multiply, Divide };

    static const int kDisplayLength = 15;

    QString display() const { return m_display; }

    void digit(int digit);
    void point();
    void changeSign();
    void backspace();
    void clear();
    void clearAll();
    void unary(Unary op);
    void additive(Operator op);
    void multiplicative(Operator op);
    void equal();
    void clearMemory();
    void readMemory();
    void setMemory();
    void addToMemory();

private:
    double operand() const;
    bool applyOperator(double operand, Operator op);
    // Applies a pending × or ÷ to value, which becomes the product; false
    // after an error (division by zero), which resets the calculator.
    bool closeProduct(double* value, bool show);
    void resetWithError();
    void showResult(double value);

    double m_memory = 0.0;
    double m_sum = 0.0;
    double m_factor = 0.0;
    bool m_additivePending = false;
    Operator m_additive = Operator::Add;
    bool m_multiplicativePending = false;
    Operator m_multiplicative = Operator::Multiply;
    bool m_newEntry = true;
    QString m_display = QStringLiteral("0");
};
