#include "inventory/logic/stockmove.h"

#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"
#include "inventory/logic/generatedcodes.h"

StockMove::StockMove(const QSqlDatabase& db)
    : m_db(db)
{
}

StockMove::Result StockMove::lockSource(const QString& sourceCode, int quantity)
{
    SqlCall source(m_db, QStringLiteral("SELECT ID, PRODUCT_ID, QUANTITY FROM tblInventory WHERE BAR_CODE = :code "
                                        "FOR UPDATE"));
    source.bind(QStringLiteral(":code"), sourceCode);
    if (!source.exec())
        return Failed;
    if (!source.next())
        return SourceMissing;
    m_sourceId = source.value(0).toInt();
    m_productId = source.value(1).toInt();
    return source.value(2).toInt() < quantity ? NotEnough : Moved;
}

bool StockMove::lowerSource(int quantity)
{
    SqlCall lower(m_db, QStringLiteral("UPDATE tblInventory SET QUANTITY = QUANTITY - :n WHERE ID = :id AND "
                                       "QUANTITY >= :n"));
    lower.bind(QStringLiteral(":n"), quantity).bind(QStringLiteral(":id"), m_sourceId);
    return lower.exec() && lower.matched();
}

bool StockMove::insertCopy(const QString& code, const QString& location, int quantity)
{
    SqlCall insert(m_db, QStringLiteral(
        "INSERT INTO tblInventory ( PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, EXPIRY_DATE, STORAGE_LOCATION , "
        "PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, SHOW_ON_POS, DISCOUNT, REORDER_LEVEL, REORDER_QUANTITY) "
        "SELECT PRODUCT_ID, VENDOR_ID, :bar_code, BATCH_NUMBER, EXPIRY_DATE, :storage_location, PURCHASE_PRICE, "
        "SALE_PRICE, :quantity, 0, SHOW_ON_POS, DISCOUNT, REORDER_LEVEL, REORDER_QUANTITY FROM tblInventory WHERE "
        "ID = :source"));
    insert.bind(QStringLiteral(":bar_code"), code)
        .bind(QStringLiteral(":storage_location"), boundText(location))
        .bind(QStringLiteral(":quantity"), quantity)
        .bind(QStringLiteral(":source"), m_sourceId);
    return insert.exec() && insert.rowsAffected() == 1;
}

StockMove::Result StockMove::toExisting(const QString& sourceCode, const QString& destinationCode, int quantity)
{
    if (quantity <= 0)
        return InvalidQuantity;
    Result result = Failed;
    const bool moved = runInTransaction(m_db, [&] {
        result = lockSource(sourceCode, quantity);
        if (result != Moved)
            return false;
        result = Failed;
        SqlCall raise(m_db, QStringLiteral("UPDATE tblInventory SET QUANTITY = QUANTITY + :n WHERE BAR_CODE = :code "
                                           "AND PRODUCT_ID = :product AND ID <> :source"));
        raise.bind(QStringLiteral(":n"), quantity)
            .bind(QStringLiteral(":code"), destinationCode)
            .bind(QStringLiteral(":product"), m_productId)
            .bind(QStringLiteral(":source"), m_sourceId);
        if (!raise.exec())
            return false;
        if (!raise.matched()) {
            result = DestinationRefused;
            return false;
        }
        return lowerSource(quantity);
    });
    return moved ? Moved : result;
}

StockMove::Result StockMove::toNew(const QString& sourceCode, const QString& code, const QString& location,
                                   int quantity, QString* newCode)
{
    if (quantity <= 0)
        return InvalidQuantity;
    Result result = Failed;
    QString chosen = code;
    auto unit = [&] {
        result = lockSource(sourceCode, quantity);
        if (result != Moved)
            return false;
        result = Failed;
        SqlCall lookup(m_db, QStringLiteral("SELECT ID FROM tblInventory WHERE BAR_CODE = :code"));
        bool ok = false;
        if (code.isEmpty()) {
            SqlCall largest(m_db, QStringLiteral("SELECT MAX(ID) FROM tblInventory"));
            if (!largest.exec() || !largest.next())
                return false;
            chosen = QString::number(firstFreeNumber(lookup, largest.value(0).toLongLong() + 1, &ok));
        } else if (codeFound(lookup, code, &ok) || !ok) {
            result = ok ? CodeTaken : Failed;
            return false;
        }
        return ok && insertCopy(chosen, location, quantity) && lowerSource(quantity);
    };

    const bool moved = code.isEmpty() ? runWithGeneratedCode(m_db, unit) : runInTransaction(m_db, unit);
    if (!moved)
        return result;
    *newCode = chosen;
    return Moved;
}

bool StockMove::readBatch(const QString& code, Batch* batch)
{
    SqlCall read(m_db, QStringLiteral("SELECT PRODUCT_ID, STORAGE_LOCATION, QUANTITY FROM tblInventory WHERE "
                                      "BAR_CODE = :code"));
    read.bind(QStringLiteral(":code"), code);
    if (!read.exec() || !read.next())
        return false;
    batch->productId = read.value(0).toInt();
    batch->location = read.value(1).toString();
    batch->quantity = read.value(2).toInt();
    return true;
}
