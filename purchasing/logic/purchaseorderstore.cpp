/*
 * Writes purchase orders and their items to tblPOrders and tblPODetails, and keeps each order's
 * stored totals in step with its items. Order rows are inserted or updated through bindOrder. Each
 * item change, tax-mode change or plain refresh runs as one unit through shortUnit and ends with
 * storeTotals, which re-sums the items, recomputes the payment status and writes both back. The
 * PurchaseOrderMoney object rounds and taxes every amount, and m_taxEnabled decides whether an
 * order's tax mode counts. Reads inside a unit use FOR UPDATE on the order row and its items.
 */
#include "purchasing/logic/purchaseorderstore.h"

#include "foundation/logic/appcontext.h"

#include "foundation/logic/columnwidths.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/sqlvalues.h"
#include "foundation/logic/textlimits.h"
#include "foundation/logic/transaction.h"

#include <QVector>

namespace {

// ORDER_INSERT and ORDER_UPDATE use the same placeholder names, so bindOrder fills both; the
// update adds only :id.
const char ORDER_INSERT[] =
    "INSERT INTO tblPOrders ( VENDOR_ID, STATUS, SENT_DATE, DELIVERY_DATE, SUB_TOTAL, SALES_TAX, TOTAL, NOTES, "
    "DISABLE_TAX, SHIP_TO_COMPANY_ADDRESS, SHIPPING_NAME,  SHIPPING_ADDRESS, SHIPPING_CONTACT, SHIP_VIA, LAST_MODIFIED, "
    "PAYMENT_STATUS, PAID_AMOUNT) VALUES (:v, :s, :sd, :dd, :st, :stx, :t, :n, :dt, :stca, :sn,  :sa, :sc, :sv, :lm, "
    ":ps, :pa) ";
const char ORDER_UPDATE[] =
    "UPDATE tblPOrders SET VENDOR_ID = :v, STATUS=:s, SENT_DATE=:sd, DELIVERY_DATE=:dd, SUB_TOTAL=:st, SALES_TAX=:stx, "
    "TOTAL=:t , NOTES=:n,  DISABLE_TAX = :dt, SHIP_TO_COMPANY_ADDRESS = :stca,  SHIPPING_NAME = :sn, SHIPPING_ADDRESS = "
    ":sa,  SHIPPING_CONTACT = :sc, SHIP_VIA = :sv, LAST_MODIFIED = :lm, PAYMENT_STATUS = :ps, PAID_AMOUNT = :pa  WHERE "
    "ID = :id";
// ITEM_INSERT and ITEM_UPDATE share placeholders for bindItem. The update also requires PORDER_ID
// to match, so an item id belonging to another order matches no row, and the update reports
// failure.
const char ITEM_INSERT[] =
    "INSERT INTO tblPODetails (PORDER_ID, PRODUCT_ID, QUANTITY, UNIT_PRICE, LINE_TOTAL,  SALE_PRICE, BATCH_NUMBER, "
    "EXPIRY_DATE, STORAGE_LOCATION, STOCK_ID) VALUES (:p, :pr_id, :q, :u, :l, :s, :b, :e, :sl, :sid)";
const char ITEM_UPDATE[] =
    "UPDATE tblPODetails SET PRODUCT_ID = :pr_id, QUANTITY = :q,  UNIT_PRICE = :u, LINE_TOTAL = :l,  SALE_PRICE = :s, "
    "BATCH_NUMBER = :b, EXPIRY_DATE = :e, STORAGE_LOCATION = :sl, STOCK_ID = :sid  WHERE ID = :id AND PORDER_ID = :p";
// The inner join brings each product's current tax rate and leaves out items whose product row is
// gone. FOR UPDATE holds the read item rows until the surrounding transaction ends.
const char ORDER_ITEMS[] = "SELECT d.ID, d.QUANTITY, d.UNIT_PRICE, d.LINE_TOTAL, p.TAX_RATE FROM tblPODetails d JOIN "
                           "tblProducts p ON p.ID = d.PRODUCT_ID WHERE d.PORDER_ID = :id FOR UPDATE";

// Dates are bound as ISO day text; the last-modified stamp adds the time down to seconds.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

void bindOrder(SqlCall& call, const PurchaseOrderFields& f)
{
    // Text fields go through boundText, and the ship-to-company flag is bound as 1 or 0.
    call.bind(QStringLiteral(":v"), f.vendorId)
        .bind(QStringLiteral(":s"), f.status)
        .bind(QStringLiteral(":sd"), f.sentDate.toString(kDateFormat))
        .bind(QStringLiteral(":dd"), f.deliveryDate.toString(kDateFormat))
        .bind(QStringLiteral(":st"), f.subTotal)
        .bind(QStringLiteral(":stx"), f.salesTax)
        .bind(QStringLiteral(":t"), f.total)
        .bind(QStringLiteral(":n"), boundText(f.notes))
        .bind(QStringLiteral(":dt"), f.taxMode)
        .bind(QStringLiteral(":stca"), f.shipToCompanyAddress ? 1 : 0)
        .bind(QStringLiteral(":sn"), boundText(f.shippingName))
        .bind(QStringLiteral(":sa"), boundText(f.shippingAddress))
        .bind(QStringLiteral(":sc"), boundText(f.shippingContact))
        .bind(QStringLiteral(":sv"), boundText(f.shipVia))
        .bind(QStringLiteral(":lm"), f.lastModified.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
        .bind(QStringLiteral(":ps"), f.paymentStatus)
        .bind(QStringLiteral(":pa"), f.paidAmount);
}

void bindItem(SqlCall& call, int orderId, const PurchaseItemFields& f)
{
    call.bind(QStringLiteral(":p"), orderId)
        .bind(QStringLiteral(":pr_id"), f.productId)
        .bind(QStringLiteral(":q"), f.quantity)
        .bind(QStringLiteral(":u"), f.unitPrice)
        .bind(QStringLiteral(":l"), f.lineTotal)
        .bind(QStringLiteral(":s"), f.salePrice)
        .bind(QStringLiteral(":b"), boundText(f.batchNumber))
        .bind(QStringLiteral(":e"), dateOrNull(f.expiryDate))
        .bind(QStringLiteral(":sl"), boundText(f.storageLocation))
        .bind(QStringLiteral(":sid"), f.stockId);
}

} // namespace

PurchaseOrderStore::PurchaseOrderStore(const QSqlDatabase& db, const PurchaseOrderMoney& money, bool taxEnabled)
    : m_db(db)
    , m_money(money)
    , m_taxEnabled(taxEnabled)
{
}

// Each entry pairs a caption, marked for translation in the editor's context, with the field's
// text and its column width, and is handed in this order to firstOverlong.
QString PurchaseOrderStore::overlongField(const PurchaseOrderFields& fields, int* limit)
{
    return firstOverlong({
        {QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Notes"), fields.notes, ColumnWidth::OrderNotes},
        {QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Shipping name"), fields.shippingName, ColumnWidth::ShippingName},
        {QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Shipping address"), fields.shippingAddress, ColumnWidth::ShippingAddress},
        {QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Shipping contact"), fields.shippingContact, ColumnWidth::ShippingContact},
        {QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Ship via"), fields.shipVia, ColumnWidth::ShipVia},
    }, limit);
}

QString PurchaseOrderStore::overlongField(const PurchaseItemFields& fields, int* limit)
{
    return firstOverlong({
        {QT_TRANSLATE_NOOP("AddEditPOItemDialog", "Batch"), fields.batchNumber, ColumnWidth::BatchNumber},
        {QT_TRANSLATE_NOOP("AddEditPOItemDialog", "Storage Location"), fields.storageLocation, ColumnWidth::StorageLocation},
    }, limit);
}

int PurchaseOrderStore::insert(const PurchaseOrderFields& fields) const
{
    SqlCall call(m_db, QLatin1String(ORDER_INSERT));
    bindOrder(call, fields);
    // The new order's id comes from insertId; 0 stands for failure, so callers treat 0 as no
    // order.
    return call.exec() ? int(call.insertId()) : 0;
}

bool PurchaseOrderStore::update(int orderId, const PurchaseOrderFields& fields) const
{
    SqlCall call(m_db, QLatin1String(ORDER_UPDATE));
    bindOrder(call, fields);
    call.bind(QStringLiteral(":id"), orderId);
    // matched() makes an update of an order id that no longer exists a failure rather than a
    // silent success.
    return call.exec() && call.matched();
}

bool PurchaseOrderStore::updateTimestamp(int orderId, const QDateTime& lastModified) const
{
    SqlCall call(m_db, QStringLiteral("UPDATE tblPOrders SET LAST_MODIFIED = :lm WHERE ID = :id"));
    call.bind(QStringLiteral(":lm"), lastModified.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
        .bind(QStringLiteral(":id"), orderId);
    return call.exec() && call.matched();
}

int PurchaseOrderStore::vendorId(int orderId) const
{
    SqlCall call(m_db, QStringLiteral("SELECT VENDOR_ID FROM tblPOrders WHERE ID = :id"));
    call.bind(QStringLiteral(":id"), orderId);
    // 0 when the query fails or there is no such order; productId below follows the same rule.
    return call.exec() && call.next() ? call.value(0).toInt() : 0;
}

int PurchaseOrderStore::productId(const QString& code) const
{
    SqlCall call(m_db, QStringLiteral("SELECT ID FROM tblProducts WHERE PRODUCT_CODE = :code"));
    call.bind(QStringLiteral(":code"), code);
    return call.exec() && call.next() ? call.value(0).toInt() : 0;
}

bool PurchaseOrderStore::taxApplies(int orderId, bool* ok) const
{
    // The order row is locked, so the tax mode cannot change while totals are being computed from
    // it.
    SqlCall call(m_db, QStringLiteral("SELECT DISABLE_TAX FROM tblPOrders WHERE ID = :id FOR UPDATE"));
    call.bind(QStringLiteral(":id"), orderId);
    *ok = call.exec() && call.next();
    // Tax counts only with tax enabled overall and the order's DISABLE_TAX equal to PoTaxOn; a
    // failed read gives false with *ok false, and callers must check *ok.
    return *ok && m_taxEnabled && call.value(0).toInt() == PoTaxOn;
}

// Sums the stored line totals, and their tax at each product's rate when the
// order's items carry tax, and stores the three totals on the order.
bool PurchaseOrderStore::shortUnit(const std::function<bool()>& unit) const
{
    // The ShortWait object lives for exactly the duration of the runInTransaction call, which
    // receives the unit's boolean result.
    const ShortWait wait(m_db);
    return runInTransaction(m_db, unit);
}

// Runs inside a unit started by shortUnit, as every caller here does, so the item reads and the
// totals write share one transaction.
bool PurchaseOrderStore::storeTotals(int orderId, OrderTotals* totals) const
{
    bool ok = false;
    const bool withTax = taxApplies(orderId, &ok);
    if (!ok)
        return false;
    SqlCall items(m_db, QLatin1String(ORDER_ITEMS));
    if (!items.bind(QStringLiteral(":id"), orderId).exec())
        return false;
    OrderTotals sums;
    while (items.next()) {
        // Example: lines of 10.00 and 5.50 at a 10% rate give sub-total 15.50, tax 1.00 + 0.55 =
        // 1.55 and total 17.05. The tax is summed per line after each line is taxed and rounded.
        const double line = items.value(QStringLiteral("LINE_TOTAL")).toDouble();
        sums.subTotal += line;
        if (withTax)
            sums.salesTax += m_money.lineTax(line, items.value(QStringLiteral("TAX_RATE")).toDouble());
    }
    sums.subTotal = m_money.toPlaces(sums.subTotal);
    sums.salesTax = m_money.toPlaces(sums.salesTax);
    // The total adds the already rounded sub-total and tax, so the printed parts always add up to
    // it.
    sums.total = m_money.toPlaces(sums.subTotal + sums.salesTax);

    // The payment status follows the total: an order paid in full is paid in
    // part once items raise its total, and paid again once they lower it.
    SqlCall paid(m_db, QStringLiteral("SELECT PAID_AMOUNT FROM tblPOrders WHERE ID = :id"));
    if (!paid.bind(QStringLiteral(":id"), orderId).exec() || !paid.next())
        return false;
    // The payment precision is its own setting, default 2, separate from the money's decimal
    // places.
    const int precision = AppContext::instance()->settings->value(QStringLiteral("final_amount_precision"), 2).toInt();
    SqlCall store(m_db, QStringLiteral("UPDATE tblPOrders SET SUB_TOTAL = :st, SALES_TAX = :stx, TOTAL = :t, "
                                       "PAYMENT_STATUS = :ps WHERE ID = :id"));
    store.bind(QStringLiteral(":st"), sums.subTotal)
        .bind(QStringLiteral(":stx"), sums.salesTax)
        .bind(QStringLiteral(":t"), sums.total)
        .bind(QStringLiteral(":ps"), int(PurchaseOrderMoney::paymentStatus(sums.total, paid.value(0).toDouble(), precision)))
        .bind(QStringLiteral(":id"), orderId);
    // *totals is written only after the store matched the order, so on failure the caller's totals
    // are left unchanged.
    if (!store.exec() || !store.matched())
        return false;
    *totals = sums;
    return true;
}

bool PurchaseOrderStore::refreshTotals(int orderId, OrderTotals* totals) const
{
    return shortUnit([&] { return storeTotals(orderId, totals); });
}

int PurchaseOrderStore::addItem(int orderId, const PurchaseItemFields& fields, OrderTotals* totals) const
{
    int id = 0;
    // id is set inside the unit, but 0 is returned whenever the unit fails, even after the insert
    // produced an id.
    const bool added = shortUnit([&] {
        SqlCall call(m_db, QLatin1String(ITEM_INSERT));
        bindItem(call, orderId, fields);
        if (!call.exec())
            return false;
        id = int(call.insertId());
        return storeTotals(orderId, totals);
    });
    return added ? id : 0;
}

bool PurchaseOrderStore::updateItem(int orderId, int itemId, const PurchaseItemFields& fields, OrderTotals* totals) const
{
    return shortUnit([&] {
        SqlCall call(m_db, QLatin1String(ITEM_UPDATE));
        bindItem(call, orderId, fields);
        call.bind(QStringLiteral(":id"), itemId);
        // Short-circuiting means totals are stored only after the item update matched a row of
        // this order.
        return call.exec() && call.matched() && storeTotals(orderId, totals);
    });
}

bool PurchaseOrderStore::removeItem(int orderId, int itemId, OrderTotals* totals) const
{
    return shortUnit([&] {
        // The delete is restricted to the order, so an item id from another order deletes nothing
        // and fails the unit.
        SqlCall call(m_db, QStringLiteral("DELETE FROM tblPODetails WHERE ID = :id AND PORDER_ID = :p"));
        call.bind(QStringLiteral(":id"), itemId).bind(QStringLiteral(":p"), orderId);
        return call.exec() && call.matched() && storeTotals(orderId, totals);
    });
}

bool PurchaseOrderStore::changeTaxMode(int orderId, int newMode, OrderTotals* totals) const
{
    return shortUnit([&] {
        // The stored mode is read and locked before it is overwritten, because the re-pricing
        // depends on the old value.
        SqlCall stored(m_db, QStringLiteral("SELECT DISABLE_TAX FROM tblPOrders WHERE ID = :id FOR UPDATE"));
        if (!stored.bind(QStringLiteral(":id"), orderId).exec() || !stored.next())
            return false;
        // The stored prices match the stored mode; only a real change re-prices them.
        const bool reprice = m_taxEnabled && stored.value(0).toInt() != newMode;
        SqlCall mode(m_db, QStringLiteral("UPDATE tblPOrders SET DISABLE_TAX = :dt WHERE ID = :id"));
        mode.bind(QStringLiteral(":dt"), newMode).bind(QStringLiteral(":id"), orderId);
        if (!mode.exec() || !mode.matched())
            return false;
        if (reprice) {
            SqlCall items(m_db, QLatin1String(ORDER_ITEMS));
            if (!items.bind(QStringLiteral(":id"), orderId).exec())
                return false;
            struct Price
            {
                int id;
                double unitPrice;
                double lineTotal;
            };
            // Every item row is read before any is written, so the item query is exhausted before
            // the updates run.
            QVector<Price> prices;
            while (items.next()) {
                const int quantity = items.value(QStringLiteral("QUANTITY")).toInt();
                const double stored = items.value(QStringLiteral("UNIT_PRICE")).toDouble();
                const double rate = items.value(QStringLiteral("TAX_RATE")).toDouble();
                // The stored price carries tax exactly when the order was in
                // mode 1; its price without tax is found back exactly.
                const double without = m_money.priceWithoutTax(stored, rate, newMode != PoTaxOn);
                const double unitPrice = m_money.unitPrice(without, rate, newMode == PoTaxOn);
                const int itemId = items.value(QStringLiteral("ID")).toInt();
                // The line total is always quantity × price without tax, so it stays the same
                // across the switch. Example: quantity 3 at 10.00 gives 30.00 in either mode.
                prices.append({itemId, unitPrice, m_money.lineTotal(quantity, without)});
            }
            // One statement is prepared and rebound for each item.
            SqlCall write(m_db, QStringLiteral("UPDATE tblPODetails SET LINE_TOTAL = :l, UNIT_PRICE = :u WHERE ID = :id"));
            for (const Price& price : prices) {
                write.bind(QStringLiteral(":l"), price.lineTotal)
                    .bind(QStringLiteral(":u"), price.unitPrice)
                    .bind(QStringLiteral(":id"), price.id);
                // Any item that fails to write or match fails the whole unit, leaving neither the
                // mode nor any price changed.
                if (!write.exec() || !write.matched())
                    return false;
            }
        }
        // Totals are re-stored even when nothing was re-priced, because the new mode alone changes
        // whether tax is summed.
        return storeTotals(orderId, totals);
    });
}
