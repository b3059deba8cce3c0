#include "foundation/logic/pagedquerymodel.h"

#include <QCoreApplication>

PagedQueryModel::PagedQueryModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

PagedQueryModel::~PagedQueryModel() = default;

bool PagedQueryModel::setQuery(const PagedStatement& statement, const QSqlDatabase& db)
{
    m_database = db;
    m_statement = statement;
    m_values = statement.values;
    m_countStatement = QStringLiteral("SELECT COUNT(*) FROM (") + statement.text + statement.tail
        + QStringLiteral(") AS counted");
    m_boundStatement = statement.bound.isEmpty() ? m_countStatement : statement.bound;
    return refresh();
}

namespace {

QString quotedName(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QStringLiteral("sorted.`") + quoted + QLatin1Char('`');
}

} // namespace

// The sorted statement reads the whole statement as a derived table, which
// the server merges into it where it can, so that an index on the column
// serves the order; its columns have distinct names (see countAll()), known
// from the statement's last run.
void PagedQueryModel::composeStatements()
{
    m_ordered.clear();
    m_sortedRows.clear();
    m_wholeStatement.clear();
    if (m_statement.text.isEmpty())
        return;
    if (m_sortColumn < 0 || m_sortColumn >= m_fields.count()) {
        m_ordered = QStringLiteral(" ORDER BY ") + m_statement.key;
        m_wholeStatement = m_statement.text + m_ordered + m_statement.tail;
        return;
    }
    const QString& text = m_statement.sortedText.isEmpty() ? m_statement.text : m_statement.sortedText;
    m_sortedRows = QStringLiteral("SELECT * FROM (") + text + m_statement.tail + QStringLiteral(") AS sorted");
    // Both terms in one direction: the server reads an index of the column
    // (which ends in the key) forwards or backwards; mixed, it sorts every row.
    const QString direction = m_sortOrder == Qt::AscendingOrder ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    m_ordered = QStringLiteral(" ORDER BY ") + sortTerm(quotedName(m_fields.fieldName(m_sortColumn))) + direction;
    if (!sortsByUniqueColumn())
        m_ordered += QStringLiteral(", ") + quotedName(m_fields.fieldName(0)) + direction;
    m_wholeStatement = m_sortedRows + m_ordered;
}

QString PagedQueryModel::sortTerm(const QString& value) const
{
    const QString expression = m_sortExpressions.value(m_sortColumn);
    return expression.isEmpty() ? value : QString(expression).replace(QLatin1String("%1"), value);
}

// A page continues after the last row read: in the key's order after its
// key; sorted, after its column's value and, among equal values, its key, both
// in the sorted direction (a null sorts before every value ascending and after
// them descending); after its value alone in a column of unique values.
QByteArray PagedQueryModel::rowsAfterLast(QVariantList* values) const
{
    if (m_sortedRows.isEmpty()) {
        if (m_rows.isEmpty())
            return (m_statement.text + m_ordered).toUtf8();
        *values << m_rows.constLast().constFirst();
        return (m_statement.text + QStringLiteral(" AND ") + m_statement.key + QStringLiteral(" > ?") + m_ordered).toUtf8();
    }
    if (m_rows.isEmpty())
        return (m_sortedRows + m_ordered).toUtf8();
    const QVariant& lastValue = m_rows.constLast().at(m_sortColumn);
    const QVariant& lastKey = m_rows.constLast().constFirst();
    const QString column = sortTerm(quotedName(m_fields.fieldName(m_sortColumn)));
    const QString key = quotedName(m_fields.fieldName(0));
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    const QString beyond = ascending ? QStringLiteral(">") : QStringLiteral("<");
    QString after;
    if (sortsByUniqueColumn()) {
        after = QStringLiteral("%1 %2 %3").arg(column, beyond, sortTerm(QStringLiteral("?")));
        *values << lastValue;
    } else if (lastValue.isNull()) {
        after = QStringLiteral("(%1 IS NULL AND %2 %3 ?)").arg(column, key, beyond);
        if (ascending)
            after += QStringLiteral(" OR %1 IS NOT NULL").arg(column);
        *values << lastKey;
    } else {
        const QString bound = sortTerm(QStringLiteral("?"));
        after = QStringLiteral("%1 %2 %3 OR (%1 = %3 AND %4 %2 ?)").arg(column, beyond, bound, key);
        if (!ascending)
            after += QStringLiteral(" OR %1 IS NULL").arg(column);
        *values << lastValue << lastValue << lastKey;
    }
    return (m_sortedRows + QStringLiteral(" WHERE ") + after + m_ordered).toUtf8();
}

bool PagedQueryModel::refresh()
{
    beginResetModel();
    m_rows.clear();
    m_atEnd = false;
    composeStatements();
    const bool ok = !m_statement.text.isEmpty() && read(false, pageSize);
    endResetModel();
    return ok;
}

void PagedQueryModel::sort(int column, Qt::SortOrder order)
{
    // The key's own column ascending is the key's order.
    if (column == 0 && order == Qt::AscendingOrder)
        column = -1;
    if (column == m_sortColumn && (column < 0 || order == m_sortOrder))
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    refresh();
}

void PagedQueryModel::setSortExpression(int column, const QString& expression)
{
    m_sortExpressions.insert(column, expression);
}

void PagedQueryModel::setIndexedColumns(const QVector<int>& columns)
{
    m_indexedColumns = columns;
}

void PagedQueryModel::setUniqueColumns(const QVector<int>& columns)
{
    m_uniqueColumns = columns;
}

QString PagedQueryModel::unindexedSortTip()
{
    return QCoreApplication::translate("PagedQueryModel",
        "No index orders this column: sorted by it, each page of a large list reads every row and can take seconds.");
}

void PagedQueryModel::fetchAll()
{
    if (!m_atEnd)
        read(true, 0);
}

qint64 PagedQueryModel::countAll()
{
    return count(m_countStatement);
}

qint64 PagedQueryModel::countBound()
{
    return count(m_boundStatement);
}

qint64 PagedQueryModel::count(const QString& statement)
{
    if (statement.isEmpty())
        return 0;
    SqlCall call(m_database, statement);
    int position = 0;
    for (const QVariant& value : qAsConst(m_values))
        call.bind(position++, value);
    if (!call.exec() || !call.next()) {
        m_error = call.error();
        return -1;
    }
    return call.value(0).toLongLong();
}

bool PagedQueryModel::readEach(const QVector<int>& columns,
                               const std::function<bool(const QVariantList& shown)>& take)
{
    if (m_wholeStatement.isEmpty())
        return true;
    DirectCall rows(m_database, m_wholeStatement.toUtf8());
    rows.setStreamed(true);
    for (const QVariant& value : qAsConst(m_values))
        rows.bind(value);
    // One list for every row: its entries are assigned, not allocated again.
    QVariantList shown;
    for (int i = 0; i < columns.size(); ++i)
        shown << QVariant();
    bool taking = rows.exec();
    bool more = taking;
    while (taking && (more = rows.next())) {
        for (int i = 0; i < columns.size(); ++i)
            shown[i] = displayValue(rows.value(columns.at(i)), columns.at(i));
        taking = take(shown);
    }
    m_error = rows.error();
    // The rows not taken would stream in all the same before the connection
    // ran anything else: the server stops sending them.
    if (!taking && more)
        stopStatementOf(m_database);
    return !m_error.isValid();
}

void PagedQueryModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        read(true, pageSize);
}

// Runs a page statement (after the last row read, if any) and appends its
// rows, announcing them unless the model is being reset (where the statement
// also fixes the columns). A page shorter than its limit (0: no limit) is the
// last. One round trip, where a prepared statement takes two or three; its
// values are typed as Qt's driver types them, for the code that uses the rows.
bool PagedQueryModel::read(bool announce, int limit)
{
    QVariantList after;
    QByteArray statement = rowsAfterLast(&after);
    if (limit > 0)
        statement += " LIMIT " + QByteArray::number(limit);
    if (m_sortedRows.isEmpty())
        statement += m_statement.tail.toUtf8();
    DirectCall call(m_database, statement);
    call.setQtTypes(true);
    for (const QVariant& value : qAsConst(m_values))
        call.bind(value);
    for (const QVariant& value : qAsConst(after))
        call.bind(value);
    m_atEnd = true;
    if (!call.exec()) {
        m_error = call.error();
        return false;
    }
    m_error = QSqlError();
    if (!announce)
        m_fields = call.record();

    const int columns = m_fields.count();
    QVector<QVector<QVariant>> read;
    while (call.next()) {
        QVector<QVariant> row(columns);
        for (int column = 0; column < columns; ++column)
            row[column] = call.value(column);
        read.append(std::move(row));
    }
    if (call.error().isValid()) {
        m_error = call.error();
        return false;
    }
    m_atEnd = limit == 0 || read.size() < limit;
    if (read.isEmpty())
        return true;
    if (announce)
        beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size() + read.size() - 1);
    m_rows += read;
    if (announce)
        endInsertRows();
    return true;
}

QSqlRecord PagedQueryModel::record(int row) const
{
    QSqlRecord result = m_fields;
    if (row < 0 || row >= m_rows.size())
        return result;
    const QVector<QVariant>& values = m_rows.at(row);
    for (int column = 0; column < values.size(); ++column)
        result.setValue(column, values.at(column));
    return result;
}

int PagedQueryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int PagedQueryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_fields.count();
}

QVariant PagedQueryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_fields.count())
        return QVariant();
    const QVariant& value = m_rows.at(index.row()).at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return displayValue(value, index.column());
    case Qt::EditRole:
        return value;
    default:
        return QVariant();
    }
}

QVariant PagedQueryModel::displayValue(const QVariant& value, int /*column*/) const
{
    return value;
}

QVariant PagedQueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && !m_indexedColumns.isEmpty()
        && section < m_fields.count() && !m_indexedColumns.contains(section) && !m_uniqueColumns.contains(section))
        return unindexedSortTip();
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        const QVariant title = m_titles.value(section);
        if (title.isValid())
            return title;
        if (section >= 0 && section < m_fields.count())
            return m_fields.fieldName(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool PagedQueryModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    // A list built while its table was missing has no columns yet: its titles
    // wait for the query that brings them.
    m_titles.insert(section, value);
    if (section < m_fields.count())
        emit headerDataChanged(orientation, section, section);
    return true;
}

bool PagedQueryModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_atEnd;
}
