/*
 * Keeps product or expense categories in one of two tables chosen by the kind, checking name
 * length before add and rename, and counting uses and case-insensitive duplicates. Every database
 * step goes through write or count, which run one SqlCall on the stored connection. Each leaves
 * the server's error text in m_failure, or clears it on success, so failureText reflects only the
 * latest call.
 */
#include "inventory/logic/categorystore.h"

#include "foundation/logic/columnwidths.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/textlimits.h"

#include <QCoreApplication>

Q_LOGGING_CATEGORY(lcCategories, "tillvane.inventory.categories")

CategoryStore::CategoryStore(const QSqlDatabase& db, Kind kind)
    : m_db(db)
    , m_kind(kind)
{
}

QString CategoryStore::table() const
{
    return m_kind == ProductCategories ? QStringLiteral("tblProductCategories") : QStringLiteral("tblExpenseCategories");
}

QString CategoryStore::overlongField(const QString& name, int* limit) const
{
    const int width = m_kind == ProductCategories ? ColumnWidth::CategoryName : ColumnWidth::ExpenseCategoryName;
    // The label is only marked for translation here; nameFits translates it when building the
    // message.
    return firstOverlong({{QT_TRANSLATE_NOOP("ManageCategories", "Name"), name, width}}, limit);
}

bool CategoryStore::nameFits(const QString& name)
{
    int limit = 0;
    const QString field = overlongField(name, &limit);
    if (field.isEmpty())
        return true;
    // No statement runs for an overlong name, and this message replaces any earlier failure text.
    m_failure = QCoreApplication::translate("ManageCategories", "%1 is too long: at most %2 characters.")
                    .arg(QCoreApplication::translate("ManageCategories", qPrintable(field)))
                    .arg(limit);
    return false;
}

bool CategoryStore::add(const QString& name)
{
    return nameFits(name) && write(QStringLiteral("INSERT INTO ") + table() + QStringLiteral(" (NAME) VALUES (:name)"), -1, name);
}

bool CategoryStore::rename(qint64 id, const QString& name)
{
    return nameFits(name) && write(QStringLiteral("UPDATE ") + table() + QStringLiteral(" SET NAME = :name WHERE ID = :id"), id, name);
}

bool CategoryStore::remove(qint64 id)
{
    // A null QString leaves :name unbound, since the DELETE has no such placeholder.
    return write(QStringLiteral("DELETE FROM ") + table() + QStringLiteral(" WHERE ID = :id"), id, QString());
}

int CategoryStore::usage(qint64 id)
{
    const QString users = m_kind == ProductCategories ? QStringLiteral("tblProducts") : QStringLiteral("tblExpenses");
    return count(QStringLiteral("SELECT Count(*) FROM ") + users + QStringLiteral(" WHERE CATEGORY_ID = :id"),
        QStringLiteral(":id"), id);
}

int CategoryStore::namesLike(const QString& name)
{
    // lower() on both sides makes "Food" and "food" count as the same name.
    return count(QStringLiteral("SELECT Count(*) from ") + table() + QStringLiteral(" WHERE lower(name) = lower(:name)"),
        QStringLiteral(":name"), name);
}

// id below 0 and a null name are not bound (the statement has no such placeholder).
bool CategoryStore::write(const QString& statement, qint64 id, const QString& name)
{
    SqlCall call(m_db, statement, lcCategories());
    if (!name.isNull())
        call.bind(QStringLiteral(":name"), name);
    if (id >= 0)
        call.bind(QStringLiteral(":id"), id);
    // matched() turns an UPDATE or DELETE that touched no row into a failure, as when the ID is
    // already gone.
    const bool ok = call.exec() && call.matched();
    m_failure = ok ? QString() : call.error().databaseText();
    return ok;
}

int CategoryStore::count(const QString& statement, const QString& placeholder, const QVariant& value)
{
    SqlCall call(m_db, statement, lcCategories());
    const bool ok = call.bind(placeholder, value).exec() && call.next();
    m_failure = ok ? QString() : call.error().databaseText();
    // -1 marks a failed statement or a missing result row, so a real count of 0 stays distinct.
    return ok ? call.value(0).toInt() : -1;
}
