/*
 * Maps status, payment-status and tax-mode values to their untranslated display texts. The arrays
 * are indexed by the enum values, so their order must match the enums in the header.
 */
#include "purchasing/logic/purchaseorderstatus.h"

#include <QtGlobal>

namespace {

const char* const kStatus[] = {QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "DRAFT"),
                               QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "SENT"),
                               QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "PARTIALLY RECEIVED"),
                               QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "RECEIVED"),
                               QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "CLOSED")};
const char* const kPayment[] = {QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "NOT PAID"),
                                QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "PARTIALLY PAID"),
                                QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "PAID")};
const char* const kTaxMode[] = {QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "DISABLE %1 FOR PO ITEMS"),
                                QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "ENABLE %1 FOR PO ITEMS")};

// N is each array's own length, deduced from the array passed in, so the bounds check follows the
// array. Any value outside 0..N-1, such as the search's -1 for "NONE" or 3 for payments, gives an
// empty string.
template <size_t N> const char* textOf(const char* const (&texts)[N], int value)
{
    return value >= 0 && value < int(N) ? texts[value] : "";
}

} // namespace

const char* purchaseOrderStatusText(int status)
{
    return textOf(kStatus, status);
}

const char* purchasePaymentStatusText(int status)
{
    return textOf(kPayment, status);
}

const char* purchaseOrderTaxModeText(int mode)
{
    return textOf(kTaxMode, mode);
}
