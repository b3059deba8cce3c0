#include "foundation/logic/delimitedtable.h"

#include "foundation/logic/pagedquerymodel.h"

#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QTextStream>

QAbstractItemModel* sourceModelOf(QAbstractItemModel* model)
{
    if (auto* proxy = qobject_cast<QAbstractProxyModel*>(model))
        return proxy->sourceModel();
    return model;
}

void fetchAllRows(QAbstractItemModel* model)
{
    QAbstractItemModel* source = sourceModelOf(model);
    // A paged model reads the rest in one statement, much faster than page by page.
    if (auto* paged = dynamic_cast<PagedQueryModel*>(source)) {
        paged->fetchAll();
        return;
    }
    while (source->canFetchMore(QModelIndex()))
        source->fetchMore(QModelIndex());
}

QChar exportDelimiter(int setting)
{
    switch (setting) {
    case 1:
        return QLatin1Char(';');
    case 2:
        return QLatin1Char('\t');
    default:
        return QLatin1Char(',');
    }
}

QString exportFileName(const QString& folder, const QString& baseName, const QDateTime& when)
{
    QString base = baseName;
    base.replace(QLatin1Char(' '), QLatin1Char('_'))
        .replace(QLatin1Char('('), QLatin1Char('_'))
        .replace(QLatin1Char(')'), QLatin1Char('_'));
    return folder + QLatin1Char('/') + base + QStringLiteral("_data_export_")
        + when.toString(QStringLiteral("yyMMdd_hh_mm_ss")) + QStringLiteral(".csv");
}

QString exportFieldText(const QVariant& value, QChar decimalPoint)
{
    QString text = value.toString().simplified();
    // The locale's group separator would split a figure into two fields.
    if (decimalPoint == QLatin1Char('.'))
        text.remove(QLatin1Char(','));
    else if (decimalPoint == QLatin1Char(','))
        text.remove(QLatin1Char('.'));
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

void writeDelimitedTable(QTextStream& out, QAbstractItemModel* model, const QVector<bool>& shownColumns,
                         QChar delimiter, QChar decimalPoint)
{
    fetchAllRows(model);
    const QAbstractItemModel* source = sourceModelOf(model);
    const int columns = source->columnCount();
    const int lastColumn = columns - 1;
    auto shown = [&](int column) { return shownColumns.value(column, true); };

    for (int column = 0; column < columns; ++column) {
        if (!shown(column))
            continue;
        out << source->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        if (column != lastColumn)
            out << delimiter;
    }
    out << '\n';

    // The rows the view shows, in its order.
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        for (int column = 0; column < columns; ++column) {
            if (!shown(column))
                continue;
            out << exportFieldText(model->index(row, column).data(Qt::DisplayRole), decimalPoint);
            if (column != lastColumn)
                out << delimiter;
        }
        out << '\n';
    }
}
