/*
 * Shows tblInventory through a relational table model that puts the vendor's name in place of the
 * vendor ID. It formats prices, counts and the point-of-sale flag as display text in the
 * application's locale.
 */
#include "inventory/logic/stockmodel.h"

#include "foundation/logic/appcontext.h"

#include <QSettings>

StockModel::StockModel(QObject* parent, QSqlDatabase db)
    : QSqlRelationalTableModel(parent, db)
    , locale(*AppContext::instance()->locale)
    , priceDecimals(AppContext::instance()->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
{
    setTable(QStringLiteral("tblInventory"));
    const QSqlRelation vendorName(QStringLiteral("tblVendors"), QStringLiteral("id"), QStringLiteral("name"));
    // Relates VENDOR_ID to tblVendors.id and shows that vendor's name.
    setRelation(BatchColumn::VendorId, vendorName);
}

QVariant StockModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = QSqlRelationalTableModel::data(index, role);
    // Only display text is formatted; every other role, editing included, gets the stored value.
    if (role != Qt::DisplayRole)
        return value;
    switch (index.column()) {
    case BatchColumn::PurchasePrice:
        return locale.toString(value.toDouble(), 'f', priceDecimals);
    case BatchColumn::SalePrice:
        return locale.toString(double(value.toFloat()), 'f', priceDecimals);
    case BatchColumn::Quantity:
    case BatchColumn::SubItems:
    case BatchColumn::ReorderQuantity:
        return locale.toString(value.toInt());
    case BatchColumn::ShowOnPos:
        // Only a stored 1 reads YES; 0, 2 or null all read NO.
        return value.toInt() == 1 ? QStringLiteral("YES") : QStringLiteral("NO");
    default:
        return value;
    }
}
