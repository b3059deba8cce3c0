#include "foundation/logic/pagedquerymodel.h"

#include "foundation/logic/sqlcall.h"

#include <algorithm>

PagedQueryModel::PagedQueryModel(const QString& idColumn, const QString& table, QObject* parent)
    : QAbstractTableModel(parent)
    , idColumn(idColumn)
    , table(table)
{
}

bool PagedQueryModel::setQuery(const QString& newStatement, const QVariantList& newValues, const QSqlDatabase& db)
{
    database = db;
    statement = newStatement;
    values = newValues;
    return refresh();
}

bool PagedQueryModel::refresh()
{
    beginResetModel();
    rows.clear();
    scannedTo = 0;
    window = pageSize;
    atEnd = false;
    SqlCall highest(database, QStringLiteral("SELECT MAX(ID) FROM ") + table);
    bool ok = highest.exec() && highest.next();
    if (ok) {
        lastId = highest.value(0).toLongLong();
        ok = readRows(pageSize, false);
    } else {
        error = highest.error();
        atEnd = true;
    }
    endResetModel();
    return ok;
}

void PagedQueryModel::fetchAll()
{
    if (!atEnd)
        readRows(0, true);
}

// Reads up to limit further rows (all when limit is 0) and appends them,
// announcing them unless the model is being reset (where the statement also
// fixes the columns). Each statement covers a range of ids above the part
// already read, so the server touches only that range whatever join order it
// chooses; the range doubles while it yields few rows, so that a search with
// rare matches needs few statements.
bool PagedQueryModel::readRows(int limit, bool announce)
{
    const QString page = statement
        + QStringLiteral(" AND %1 > ? AND %1 <= ? ORDER BY %1").arg(idColumn);
    QVector<QVector<QVariant>> read;
    bool first = true;
    do {
        const int wanted = limit - read.size();
        const qint64 upper = limit <= 0 ? lastId : std::min(lastId, scannedTo + window);
        SqlCall query(database, limit <= 0 ? page : page + QStringLiteral(" LIMIT ") + QString::number(wanted));
        query.query().setForwardOnly(true);
        for (const QVariant& value : qAsConst(values))
            query.query().addBindValue(value);
        query.query().addBindValue(scannedTo);
        query.query().addBindValue(upper);
        if (!query.exec()) {
            error = query.error();
            atEnd = true;
            return false;
        }
        if (first && !announce)
            fields = query.query().record();
        first = false;

        const int columns = fields.count();
        int count = 0;
        while (query.next()) {
            QVector<QVariant> row(columns);
            for (int column = 0; column < columns; ++column)
                row[column] = query.value(column);
            read.append(std::move(row));
            ++count;
        }
        if (limit > 0 && count >= wanted) {
            // The page is full; the range may hold further rows.
            scannedTo = read.constLast().constFirst().toLongLong();
        } else {
            scannedTo = upper;
            if (count < wanted / 2)
                window *= 2;
        }
    } while ((limit <= 0 || read.size() < limit) && scannedTo < lastId);
    atEnd = scannedTo >= lastId;
    error = QSqlError();
    if (read.isEmpty())
        return true;

    if (announce)
        beginInsertRows(QModelIndex(), rows.size(), rows.size() + read.size() - 1);
    rows += read;
    if (announce)
        endInsertRows();
    return true;
}

QSqlRecord PagedQueryModel::record(int row) const
{
    QSqlRecord result = fields;
    if (row < 0 || row >= rows.size())
        return result;
    const QVector<QVariant>& values = rows.at(row);
    for (int column = 0; column < values.size(); ++column)
        result.setValue(column, values.at(column));
    return result;
}

int PagedQueryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows.size();
}

int PagedQueryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : fields.count();
}

QVariant PagedQueryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size() || index.column() >= fields.count())
        return QVariant();
    const QVariant& value = rows.at(index.row()).at(index.column());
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
        const QVariant title = titles.value(section);
        if (title.isValid())
            return title;
        if (section >= 0 && section < fields.count())
            return fields.fieldName(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool PagedQueryModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= fields.count()
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    titles.insert(section, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool PagedQueryModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !atEnd;
}

void PagedQueryModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        readRows(pageSize, true);
}
