#pragma once

#include <QSqlQueryModel>

class QLocale;

// The lines of the current sale (all columns of tblSalesInvoice), with the
// money columns shown in the locale to the configured decimal places.
class SalesModel : public QSqlQueryModel
{
    Q_OBJECT

public:
    explicit SalesModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int decimalPlaces;
    QLocale* locale;
};
