#pragma once

// The inventory the sale screen's benchmarks grow: one product for ten
// batches, each batch marked for the product buttons as the imports mark them.

#include "bench/benchsupport.h"
#include "tests/pos/posfixture.h"

// Adds products and batches until the inventory holds batches of them, ids from 1000 on.
inline bool growTo(PosFixture& fixture, int from, int batches)
{
    const int kChunk = 100000;
    for (int first = from; first < batches; first += kChunk) {
        const int count = qMin(kChunk, batches - first);
        const QString numbers = QStringLiteral("FROM seq_%1_to_%2").arg(first).arg(first + count - 1);
        if (!fixture.execInventory(QStringLiteral("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, "
                                                  "ITEMS_PER_UNIT, TAX_RATE, PRINT_UNIT_NAME, SERVICE_ITEM) SELECT "
                                                  "1000 + seq DIV 10, 1 + seq % 2, CONCAT('PB', seq DIV 10), CONCAT("
                                                  "'Product ', MD5(seq DIV 10)), 1, 7.5, 0, 0 ")
                                   + numbers + QStringLiteral(" WHERE seq % 10 = 0"))
            || !fixture.execInventory(QStringLiteral("INSERT INTO tblInventory (ID, PRODUCT_ID, VENDOR_ID, BAR_CODE, "
                                                     "BATCH_NUMBER, PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, "
                                                     "DISCOUNT) SELECT 1000 + seq, 1000 + seq DIV 10, 1, CONCAT('BK', "
                                                     "seq), 'B', 1, 2, 5, 0, 0 ")
                                      + numbers)) {
            benchOut() << "cannot fill: " << fixture.error() << Qt::endl;
            return false;
        }
    }
    return true;
}
