#pragma once

#include <QString>

// The status of a purchase order (tblPOrders.STATUS, the status combo's index).
enum PurchaseOrderStatus {
    PoDraft = 0,
    PoSent = 1,
    PoPartiallyReceived = 2,
    PoReceived = 3,
    PoClosed = 4,
};

// The payment status of a purchase order (tblPOrders.PAYMENT_STATUS).
enum PurchasePaymentStatus {
    PoNotPaid = 0,
    PoPartiallyPaid = 1,
    PoPaid = 2,
};

// The tax mode of a purchase order's items (tblPOrders.DISABLE_TAX, whose 1 means
// that tax applies): in mode 1 an item's UNIT_PRICE carries the product's tax.
enum PurchaseOrderTaxMode {
    PoTaxOff = 0,
    PoTaxOn = 1,
};

// The untranslated texts of the values, in value order ("DRAFT", ...; "NOT PAID",
// ...; "DISABLE %1 FOR PO ITEMS", ...); the screens translate them.
const char* purchaseOrderStatusText(int status);
const char* purchasePaymentStatusText(int status);
const char* purchaseOrderTaxModeText(int mode);
