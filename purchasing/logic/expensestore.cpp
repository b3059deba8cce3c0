/*
 * Holds the expense tables' statements, with each value passed through SqlCall's bound
 * placeholders. add and update run refusal first, so they turn down the fields that refusal
 * rejects. Categories are looked up by name before one is inserted. listStatement builds a
 * PagedStatement whose paged text joins expenses to categories in id order, plus a second text for
 * sorted reading; both carry the same appended conditions, whose values follow in placeholder
 * order.
 */
#include "purchasing/logic/expensestore.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/money.h"
#include "foundation/logic/numberrules.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/sqlvalues.h"

#include <QLocale>
#include <QSettings>
#include <QStringList>

namespace {

// The placeholders are those bindFields binds; UPDATE also needs :id, which update binds
// afterwards.
const char INSERT[] = "INSERT INTO tblExpenses (CATEGORY_ID, DATED, AMOUNT, DESCRIPTION) VALUES(:cat_id, :d, :a, :des)";
const char UPDATE[] =
    "UPDATE tblExpenses SET CATEGORY_ID = :cat_id , DATED = :d, AMOUNT = :a, DESCRIPTION = :des WHERE ID = :id";

void bindFields(SqlCall& call, const ExpenseFields& fields)
{
    call.bind(QStringLiteral(":cat_id"), fields.categoryId)
        .bind(QStringLiteral(":d"), fields.dated.toString(QStringLiteral("yyyy-MM-dd")))
        .bind(QStringLiteral(":a"), fields.amount)
        .bind(QStringLiteral(":des"), boundText(fields.description));
}

} // namespace

ExpenseStore::ExpenseStore(const QSqlDatabase& db)
    : m_db(db)
{
}

int ExpenseStore::categoryId(const QString& name, bool* ok) const
{
    SqlCall call(m_db, QStringLiteral("SELECT ID FROM tblExpenseCategories WHERE NAME = :name"));
    call.bind(QStringLiteral(":name"), name);
    *ok = call.exec();
    return *ok && call.next() ? call.value(0).toInt() : 0;
}

int ExpenseStore::findOrCreateCategory(const QString& name) const
{
    // Blank names and names longer than the column are refused before any statement runs, so "   "
    // returns 0.
    if (name.trimmed().isEmpty() || name.size() > kCategoryNameLimit)
        return 0;
    bool ok = false;
    if (const int id = categoryId(name, &ok))
        return id;
    // A failed look-up returns 0 without trying to insert.
    if (!ok)
        return 0;
    SqlCall insert(m_db, QStringLiteral("INSERT INTO tblExpenseCategories (NAME) VALUES(:name)"));
    insert.bind(QStringLiteral(":name"), name);
    if (insert.exec())
        return int(insert.insertId());
    // Another till may have created it meanwhile.
    return categoryId(name, &ok);
}

QString ExpenseStore::refusal(const ExpenseFields& fields)
{
    // Zero is accepted; only amounts below it are refused.
    if (fields.amount < 0.0)
        return tr("An expense can not be negative: enter the amount spent, 0 or more.");
    // The price rule's limit, as at every other way in.
    const AppContext* context = AppContext::instance();
    // The digits come from the "decimal_places" setting, 2 when it is unset, the same source the
    // list models read.
    const int digits = context->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt();
    // Any text from NumberRules::broken means the amount breaks the price rule; the message shows
    // the limit with no decimals.
    if (!NumberRules::broken(NumberRules::Kind::Price, fields.amount, digits, *context->locale).isEmpty())
        return tr("An expense must be below %1.").arg(fixedText(NumberRules::moneyLimit(digits), 0, *context->locale));
    // The length is counted in QString units against the column width.
    if (fields.description.size() > kDescriptionLimit)
        return QCoreApplication::translate("AddEditExpenseDialog", "Description is too long: at most %1 characters.")
            .arg(kDescriptionLimit);
    return QString();
}

int ExpenseStore::add(const ExpenseFields& fields) const
{
    // The refusal text is dropped; the caller gets only 0.
    if (!refusal(fields).isEmpty())
        return 0;
    SqlCall call(m_db, QLatin1String(INSERT));
    bindFields(call, fields);
    return call.exec() ? int(call.insertId()) : 0;
}

bool ExpenseStore::update(int id, const ExpenseFields& fields) const
{
    if (!refusal(fields).isEmpty())
        return false;
    SqlCall call(m_db, QLatin1String(UPDATE));
    bindFields(call, fields);
    call.bind(QStringLiteral(":id"), id);
    // matched is required as well, so an id that finds no row returns false.
    return call.exec() && call.matched();
}

QList<int> ExpenseStore::remove(const QList<int>& ids) const
{
    // One prepared call is rebound for each id, and every id is tried even after a failure, so
    // failed names each id that did not go.
    SqlCall call(m_db, QStringLiteral("DELETE FROM tblExpenses WHERE ID = :id"));
    QList<int> failed;
    for (int id : ids) {
        call.bind(QStringLiteral(":id"), id);
        if (!call.exec() || !call.matched())
            failed << id;
    }
    return failed;
}

PagedStatement ExpenseStore::listStatement(const ExpenseSearch& search)
{
    SqlConditions conditions;
    // Each condition adds one "?" and appends its value, so the values stay in the order of the
    // placeholders.
    if (!search.description.isEmpty()) {
        conditions.text += QStringLiteral(" AND e.DESCRIPTION LIKE ?");
        conditions.values << likeContainsPattern(search.description);
    }
    if (!search.category.isEmpty()) {
        conditions.text += QStringLiteral(" AND c.NAME LIKE ?");
        conditions.values << likeContainsPattern(search.category);
    }
    if (search.byDate) {
        conditions.text += QStringLiteral(" AND e.DATED = ?");
        conditions.values << search.date.toString(QStringLiteral("yyyy-MM-dd"));
    }
    // Expenses first, along their id, so that a page stops after its rows: the
    // server would otherwise start from the few categories and sort every
    // expense. Sorted, they are read first along the sorted column's index,
    // the join's own STRAIGHT_JOIN keeping the order in the derived table
    // the sorted statement reads (where the SELECT's is lost).
    const QString columns = QStringLiteral("SELECT STRAIGHT_JOIN e.ID, c.NAME AS name, e.DATED, e.AMOUNT, e.DESCRIPTION ");
    const QString categories = QStringLiteral("tblExpenseCategories AS c FORCE INDEX (PRIMARY)");
    // The paged text uses e.ID as its key, the column the expenses are read along.
    PagedStatement statement{columns + QStringLiteral("FROM tblExpenses AS e FORCE INDEX (PRIMARY), ") + categories
            + QStringLiteral(" WHERE e.CATEGORY_ID = c.ID") + conditions.text,
        QStringLiteral("e.ID"), conditions.values};
    // WHERE TRUE lets the conditions, which each begin with " AND", follow unchanged.
    statement.sortedText = columns + QStringLiteral("FROM tblExpenses AS e STRAIGHT_JOIN ") + categories
        + QStringLiteral(" ON e.CATEGORY_ID = c.ID WHERE TRUE") + conditions.text;
    return statement;
}
