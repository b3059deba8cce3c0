/*
 * Lets the base line edit handle the focus gain or loss first, then emits focussed and
 * SetCheckedScannerReady, both carrying whether focus was gained.
 */
#include "foundation/scannerinputedit.h"

ScannerInputEdit::ScannerInputEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void ScannerInputEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit focussed(true);
    emit SetCheckedScannerReady(true);
}

void ScannerInputEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit focussed(false);
    emit SetCheckedScannerReady(false);
}
