#pragma once

#include <QLocale>
#include <QSqlRelationalTableModel>

// The stock batches of one product (tblInventory), with the vendor name in column 2.
class StockModel : public QSqlRelationalTableModel
{
public:
    StockModel(QObject* parent, QSqlDatabase db);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QLocale locale;
    int priceDecimals;
};
