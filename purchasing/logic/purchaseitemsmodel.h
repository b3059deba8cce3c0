#pragma once

#include <QLocale>
#include <QSqlQueryModel>

// The items of one purchase order, as the order editor lists them: quantities
// (columns 4 and 5) shown as whole numbers and prices and line totals (6 to 8)
// with the configured decimal places; other roles keep the stored values.
class PurchaseItemsModel : public QSqlQueryModel
{
    Q_OBJECT

public:
    explicit PurchaseItemsModel(QObject* parent);

    // Lists the items of the order (none for 0).
    void select(const QSqlDatabase& db, int orderId);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int decimalPlaces;
    QLocale locale;
};
