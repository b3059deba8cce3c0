#pragma once

#include <QLocale>
#include <QSqlRelationalTableModel>

// The product list's model over tblProducts, with the category name in column 1.
class ProductModel : public QSqlRelationalTableModel
{
public:
    ProductModel(QObject* parent, QSqlDatabase db);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QLocale locale;
    int taxDecimals;
};
