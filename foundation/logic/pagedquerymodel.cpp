#include "foundation/logic/pagedquerymodel.h"

PagedQueryModel::PagedQueryModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

PagedQueryModel::~PagedQueryModel() = default;

bool PagedQueryModel::setQuery(const PagedStatement& statement, const QSqlDatabase& db)
{
    m_database = db;
    m_values = statement.values;
    const QString order = QStringLiteral(" ORDER BY ") + statement.key;
    const QString limit = QStringLiteral(" LIMIT ") + QString::number(pageSize);
    const QString after = statement.text + QStringLiteral(" AND ") + statement.key + QStringLiteral(" > ?") + order;
    m_firstPage = (statement.text + order + limit + statement.tail).toUtf8();
    m_nextPage = (after + limit + statement.tail).toUtf8();
    m_restStatement = (after + statement.tail).toUtf8();
    m_wholeStatement = statement.text + order + statement.tail;
    m_countStatement = QStringLiteral("SELECT COUNT(*) FROM (") + statement.text + statement.tail
        + QStringLiteral(") AS counted");
    m_boundStatement = statement.bound.isEmpty() ? m_countStatement : statement.bound;
    return refresh();
}

bool PagedQueryModel::refresh()
{
    beginResetModel();
    m_rows.clear();
    m_atEnd = false;
    const bool ok = !m_firstPage.isEmpty() && read(m_firstPage, false, pageSize);
    endResetModel();
    return ok;
}

void PagedQueryModel::fetchAll()
{
    if (!m_atEnd)
        read(m_restStatement, true, 0);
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
    while (taking && rows.next()) {
        for (int i = 0; i < columns.size(); ++i)
            shown[i] = displayValue(rows.value(columns.at(i)), columns.at(i));
        taking = take(shown);
    }
    m_error = rows.error();
    return !m_error.isValid();
}

void PagedQueryModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        read(m_nextPage, true, pageSize);
}

// Runs a page statement (after the last key read, if any) and appends its rows,
// announcing them unless the model is being reset (where the statement also
// fixes the columns). A page shorter than its limit (0: no limit) is the last.
// One round trip, where a prepared statement takes two or three; its values
// are typed as Qt's driver types them, for the code that uses the rows.
bool PagedQueryModel::read(const QByteArray& statement, bool announce, int limit)
{
    DirectCall call(m_database, statement);
    call.setQtTypes(true);
    for (const QVariant& value : qAsConst(m_values))
        call.bind(value);
    if (!m_rows.isEmpty())
        call.bind(m_rows.constLast().constFirst());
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
