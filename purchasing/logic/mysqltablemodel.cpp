#include "purchasing/logic/mysqltablemodel.h"

#include "foundation/logic/appcontext.h"
#include "purchasing/logic/expensestore.h"

#include <QDate>
#include <QSettings>

MySqlTableModel::MySqlTableModel(QObject* parent, const QSqlDatabase& db)
    : QSqlRelationalTableModel(parent, db)
    , decimalPlaces(AppContext::instance()->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
    , locale(*AppContext::instance()->locale)
{
}

QVariant MySqlTableModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return QVariant();
    const QVariant value = QSqlRelationalTableModel::data(index, role);
    if (role != Qt::DisplayRole)
        return value;
    if (index.column() == ExpenseColumn::Dated)
        return value.toDate().toString(AppContext::instance()->dateFormat());
    if (index.column() == ExpenseColumn::Amount)
        return locale.toString(value.toDouble(), 'f', decimalPlaces);
    return value;
}
