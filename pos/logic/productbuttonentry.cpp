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

// Pages of perPage entries that count entries fill (0 for none).
int pagesFor(int count, int perPage)
{
    return count / perPage + (count % perPage != 0 ? 1 : 0);
}

} // namespace

ButtonPages countButtonPages(const QSqlDatabase& inventory, int categoryId, int perPage, int fromPage)
{
    // A batch's product and a product's category always exist (foreign keys).
    const bool all = categoryId == kAllCategories;
    SqlCall count(inventory,
                  QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM ")
                      + (all ? QStringLiteral("tblInventory FORCE INDEX (SHOW_ON_POS) WHERE SHOW_ON_POS = 1")
                             : QStringLiteral("tblProducts AS p, tblInventory AS i FORCE INDEX (SHOW_ON_POS) WHERE "
                                              "p.CATEGORY_ID = ? AND i.SHOW_ON_POS = 1 AND i.PRODUCT_ID = p.ID"))
                      + QStringLiteral(" LIMIT ?) AS marked"),
                  lcSale());
    const int throughPage = fromPage + kButtonPagesAhead - 1;
    const int counted = throughPage * perPage;
    // Past the pages asked for, far enough to choose how a page is read.
    const int limit = qMax(counted, kFewButtonCount) + 1;
    int position = 0;
    if (!all)
        count.bind(position++, categoryId);
    count.bind(position, limit);
    ButtonPages found{categoryId, perPage};
    if (!count.exec() || !count.next())
        return found;
    const int marked = count.value(0).toInt();
    found.more = marked > counted;
    found.pages = found.more ? throughPage : pagesFor(marked, perPage);
    found.few = all && marked <= kFewButtonCount;
    return found;
}

QVector<ProductButtonEntry> readProductButtonPage(const QSqlDatabase& inventory, const ButtonPages& counted, int page)
{
    QVector<ProductButtonEntry> entries;
    if (page < 1 || page > counted.pages)
        return entries;
    const bool all = counted.categoryId == kAllCategories;
    const char* rows = !all ? kCategoryButtonsByName : counted.few ? kFewButtons : kButtonsByName;
    const char* order = counted.few ? kButtonSortedOrder : kButtonIndexOrder;
    SqlCall call(inventory, QLatin1String(kButtonColumns) + QLatin1String(rows) + QLatin1String(order), lcSale());
    call.query().setForwardOnly(true);
    int position = 0;
    if (!all)
        call.bind(position++, counted.categoryId);
    call.bind(position++, counted.perPage).bind(position, (page - 1) * counted.perPage);
    if (!call.exec())
        return entries;
    while (call.next())
        entries.append({call.value(StockCode).toString(), call.value(ProductName).toString(),
                        call.value(ImageFile).toString(), call.value(CategoryId).toInt()});
    return entries;
}
