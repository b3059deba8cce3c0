/*
 * Formats the expense list's cells for display: dates in the app's date format, amounts in the
 * locale's fixed notation with the configured decimal places, and other columns as stored. The
 * decimal places and the locale are fixed when the model is built.
 */
#include "purchasing/logic/mysqltablemodel.h"

#include "foundation/logic/appcontext.h"
#include "purchasing/logic/expensestore.h"

#include <QDate>
#include <QSettings>

MySqlTableModel::MySqlTableModel(QObject* parent)
    : PagedQueryModel(parent)
    , decimalPlaces(AppContext::instance()->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
    , locale(*AppContext::instance()->locale)
{
    setIndexedColumns({ExpenseColumn::Id, ExpenseColumn::Dated});
}

QVariant MySqlTableModel::displayValue(const QVariant& value, int column) const
{
    if (column == ExpenseColumn::Dated)
        return value.toDate().toString(AppContext::instance()->dateFormat());
    if (column == ExpenseColumn::Amount)
        return locale.toString(value.toDouble(), 'f', decimalPlaces);
    return value;
}
