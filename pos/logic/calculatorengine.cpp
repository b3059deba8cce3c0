/*
 * A widget-free two-level calculator. m_sum carries the running + and - result and m_factor the
 * running × and ÷ product, each with its own pending operator. operand() rereads the display as
 * the current number, and m_newEntry says the next digit starts a fresh entry. additive and equal
 * first close any pending product, so 2 + 3 × 4 = shows 14.000000. Every error goes through
 * resetWithError, which clears all but the memory and shows "####".
 */
#include "pos/logic/calculatorengine.h"

#include <cmath>

namespace {

const char kError[] = "####";
const int kResultDecimals = 6;

} // namespace

double CalculatorEngine::operand() const
{
    // Read back in the C locale; "####" reads as 0.
    bool ok = false;
    const double value = m_display.toDouble(&ok);
    return ok ? value : 0.0;
}

void CalculatorEngine::showResult(double value)
{
    // Tries 6 decimals down to 0 until the text fits. For example, 123456789.5 gives
    // 123456789.500000 (16 characters), then 123456789.50000 (15). A whole part of 16 digits never
    // fits and resets with the error.
    for (int decimals = kResultDecimals; decimals >= 0; --decimals) {
        const QString text = QString::number(value, 'f', decimals);
        if (text.size() <= kDisplayLength) {
            m_display = text;
            return;
        }
    }
    resetWithError();
}

bool CalculatorEngine::applyOperator(double operand, Operator op)
{
    switch (op) {
    case Operator::Add:
        m_sum += operand;
        break;
    case Operator::Subtract:
        m_sum -= operand;
        break;
    case Operator::Multiply:
        m_factor *= operand;
        break;
    case Operator::Divide:
        if (operand == 0.0)
            return false;
        m_factor /= operand;
        break;
    }
    return true;
}

void CalculatorEngine::resetWithError()
{
    clearAll();
    m_display = QLatin1String(kError);
}

void CalculatorEngine::digit(int digit)
{
    // A zero typed on a lone "0" is ignored, so no leading zeros build up. Digits past 15
    // characters are dropped.
    if (m_display == QLatin1String("0") && digit == 0)
        return;
    if (m_newEntry) {
        m_display.clear();
        m_newEntry = false;
    }
    if (m_display.size() < kDisplayLength)
        m_display += QString::number(digit);
}

void CalculatorEngine::point()
{
    // A point on a new entry starts "0."; a second point is ignored.
    if (m_newEntry)
        m_display = QStringLiteral("0");
    if (!m_display.contains(QLatin1Char('.')) && m_display.size() < kDisplayLength)
        m_display += QLatin1Char('.');
    m_newEntry = false;
}

void CalculatorEngine::changeSign()
{
    const double value = operand();
    // Zero takes no sign. A positive value gets '-' only when there is room, and a negative one
    // loses its leading character.
    if (value > 0.0 && m_display.size() < kDisplayLength)
        m_display.prepend(QLatin1Char('-'));
    else if (value < 0.0)
        m_display.remove(0, 1);
}

void CalculatorEngine::backspace()
{
    // A result or a fresh "0" cannot be edited. Deleting the last character leaves "0" as a new
    // entry.
    if (m_newEntry)
        return;
    m_display.chop(1);
    if (m_display.isEmpty()) {
        m_display = QStringLiteral("0");
        m_newEntry = true;
    }
}

void CalculatorEngine::clear()
{
    if (m_newEntry)
        return;
    m_display = QStringLiteral("0");
    m_newEntry = true;
}

void CalculatorEngine::clearAll()
{
    m_sum = 0.0;
    m_factor = 0.0;
    m_additivePending = false;
    m_multiplicativePending = false;
    m_display = QStringLiteral("0");
    m_newEntry = true;
}

void CalculatorEngine::unary(Unary op)
{
    const double value = operand();
    double result = 0.0;
    switch (op) {
    case Unary::SquareRoot:
        // A negative root or the reciprocal of zero resets with the error; otherwise pending
        // operations are untouched.
        if (value < 0.0)
            return resetWithError();
        result = std::sqrt(value);
        break;
    case Unary::Square:
        result = std::pow(value, 2.0);
        break;
    case Unary::Reciprocal:
        if (value == 0.0)
            return resetWithError();
        result = 1.0 / value;
        break;
    }
    showResult(result);
    m_newEntry = true;
}

void CalculatorEngine::multiplicative(Operator op)
{
    const double value = operand();
    // Chained × and ÷ show the running product: 2 × 3 × shows 6.000000.
    if (m_multiplicativePending) {
        if (!applyOperator(value, m_multiplicative))
            return resetWithError();
        showResult(m_factor);
    } else {
        m_factor = value;
    }
    m_multiplicative = op;
    m_multiplicativePending = true;
    m_newEntry = true;
}

bool CalculatorEngine::closeProduct(double* value, bool show)
{
    if (!m_multiplicativePending)
        return true;
    if (!applyOperator(*value, m_multiplicative)) {
        resetWithError();
        return false;
    }
    if (show)
        showResult(m_factor);
    *value = m_factor;
    m_factor = 0.0;
    m_multiplicativePending = false;
    return true;
}

void CalculatorEngine::additive(Operator op)
{
    double value = operand();
    // + and - first close any pending product and show it: 2 × 3 + shows 6.000000 and takes 6 as
    // the sum.
    if (!closeProduct(&value, true))
        return;
    if (m_additivePending) {
        if (!applyOperator(value, m_additive))
            return resetWithError();
        showResult(m_sum);
    } else {
        m_sum = value;
    }
    m_additive = op;
    m_additivePending = true;
    m_newEntry = true;
}

void CalculatorEngine::equal()
{
    double value = operand();
    if (!closeProduct(&value, false))
        return;
    if (m_additivePending) {
        if (!applyOperator(value, m_additive))
            return resetWithError();
        m_additivePending = false;
    } else {
        m_sum = value;
    }
    showResult(m_sum);
    m_newEntry = true;
    // The sum is zeroed after it is shown, so the displayed result enters the next calculation
    // only as its first operand.
    m_sum = 0.0;
}

void CalculatorEngine::clearMemory()
{
    m_memory = 0.0;
}

void CalculatorEngine::readMemory()
{
    showResult(m_memory);
    m_newEntry = true;
}

void CalculatorEngine::setMemory()
{
    // Finishes any pending calculation first. If that fails, the display reads "####" and the
    // memory becomes 0.
    equal();
    m_memory = operand();
}

void CalculatorEngine::addToMemory()
{
    // Works like setMemory but adds; after an error it adds 0.
    equal();
    m_memory += operand();
}
