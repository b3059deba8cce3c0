#include "pos/logic/productbuttonentry.h"

#include "foundation/logic/sqlcall.h"
#include "pos/logic/saleentry.h"

namespace {

// The columns of BUTTON_ENTRIES, in their order.
enum ButtonEntryColumn { StockCode, ProductName, ImageFile, CategoryId };
const char BUTTON_ENTRIES[] = "SELECT i.BAR_CODE, p.NAME , p.IMAGE_FILE, c.ID FROM tblInventory as i, tblProducts as p, "
                              "tblProductCategories as c  WHERE i.PRODUCT_ID = p.ID AND p.CATEGORY_ID = c.ID AND "
                              "i.SHOW_ON_POS = 1 ORDER BY p.NAME";

} // namespace

QVector<ProductButtonEntry> readProductButtonEntries(const QSqlDatabase& inventory)
{
    QVector<ProductButtonEntry> entries;
    SqlCall call(inventory, QLatin1String(BUTTON_ENTRIES), lcSale());
    call.query().setForwardOnly(true);
    if (!call.exec())
        return entries;
    while (call.next())
        entries.append({call.value(StockCode).toString(), call.value(ProductName).toString(),
                        call.value(ImageFile).toString(), call.value(CategoryId).toInt()});
    return entries;
}

QVector<ProductButtonEntry> entriesOfCategory(const QVector<ProductButtonEntry>& entries, int categoryId)
{
    QVector<ProductButtonEntry> chosen;
    for (const ProductButtonEntry& entry : entries) {
        if (entry.categoryId == categoryId)
            chosen.append(entry);
    }
    return chosen;
}

int pagesFor(int count, int perPage)
{
    return count / perPage + (count % perPage != 0 ? 1 : 0);
}
