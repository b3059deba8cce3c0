#include "pos/logic/productbuttonentry.h"

#include "foundation/logic/sqlcall.h"
#include "pos/logic/saleentry.h"

namespace {

// The columns of a page, in their order.
enum ButtonEntryColumn { StockCode, ProductName, ImageFile, CategoryId };
const char kButtonColumns[] = "SELECT STRAIGHT_JOIN i.BAR_CODE, p.NAME, p.IMAGE_FILE, p.CATEGORY_ID FROM ";
// Products along their name (within the category), each with its marked
// batches: a page stops after its rows, with no sort of every marked batch.
const char kButtonsByName[] = "tblProducts AS p FORCE INDEX (BY_NAME), tblInventory AS i FORCE INDEX (SHOW_ON_POS) "
                       "WHERE i.SHOW_ON_POS = 1 AND i.PRODUCT_ID = p.ID";
const char kCategoryButtonsByName[] = "tblProducts AS p FORCE INDEX (CATEGORY_NAME), tblInventory AS i FORCE INDEX "
                               "(SHOW_ON_POS) WHERE p.CATEGORY_ID = ? AND i.SHOW_ON_POS = 1 AND i.PRODUCT_ID = p.ID";
// Few marked batches among many products: the marked ones, sorted.
const char kFewButtons[] = "tblInventory AS i FORCE INDEX (SHOW_ON_POS), tblProducts AS p FORCE INDEX (PRIMARY) "
                          "WHERE i.SHOW_ON_POS = 1 AND i.PRODUCT_ID = p.ID";
// The name index orders equal names by the product's id, the batches' index a
// product's batches by theirs; the sort of few batches says so itself.
const char kButtonIndexOrder[] = " ORDER BY p.NAME LIMIT ? OFFSET ?";
const char kButtonSortedOrder[] = " ORDER BY p.NAME, p.ID, i.ID LIMIT ? OFFSET ?";

// Up to this many marked batches of all categories are read and sorted for a page.
const int kFewButtonCount = 2000;

} // namespace

int countProductButtons(const QSqlDatabase& inventory, int categoryId)
{
    // A batch's product and a product's category always exist (foreign keys).
    const bool all = categoryId == kAllCategories;
    SqlCall count(inventory,
                  all ? QStringLiteral("SELECT COUNT(*) FROM tblInventory FORCE INDEX (SHOW_ON_POS) WHERE "
                                       "SHOW_ON_POS = 1")
                      : QStringLiteral("SELECT COUNT(*) FROM tblProducts AS p, tblInventory AS i FORCE INDEX "
                                       "(SHOW_ON_POS) WHERE p.CATEGORY_ID = ? AND i.SHOW_ON_POS = 1 AND "
                                       "i.PRODUCT_ID = p.ID"),
                  lcSale());
    if (!all)
        count.bind(0, categoryId);
    return count.exec() && count.next() ? count.value(0).toInt() : 0;
}

QVector<ProductButtonEntry> readProductButtonPage(const QSqlDatabase& inventory, int categoryId, int first, int count,
                                                  int marked)
{
    QVector<ProductButtonEntry> entries;
    if (count <= 0 || first >= marked)
        return entries;
    const bool all = categoryId == kAllCategories;
    const bool few = all && marked <= kFewButtonCount;
    const char* rows = !all ? kCategoryButtonsByName : few ? kFewButtons : kButtonsByName;
    const char* order = few ? kButtonSortedOrder : kButtonIndexOrder;
    SqlCall call(inventory, QLatin1String(kButtonColumns) + QLatin1String(rows) + QLatin1String(order), lcSale());
    call.query().setForwardOnly(true);
    int position = 0;
    if (!all)
        call.bind(position++, categoryId);
    call.bind(position++, count).bind(position, first);
    if (!call.exec())
        return entries;
    while (call.next())
        entries.append({call.value(StockCode).toString(), call.value(ProductName).toString(),
                        call.value(ImageFile).toString(), call.value(CategoryId).toInt()});
    return entries;
}

int pagesFor(int count, int perPage)
{
    return count / perPage + (count % perPage != 0 ? 1 : 0);
}
