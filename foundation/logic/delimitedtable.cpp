/*
 * Writes a model's shown columns as delimited text, unwrapping one proxy level to reach the source
 * model. The header line takes its titles from the source model. Rows then come from one of two
 * paths. A PagedQueryModel source streams its rows through readEach(), one at a time. Any other
 * model is first fetched whole, then read cell by cell through the model's display role. Every
 * field goes through delimitedField(), so quoting matches the shared readers.
 */
#include "foundation/logic/delimitedtable.h"

#include "foundation/logic/delimitedreader.h"
#include "foundation/logic/pagedquerymodel.h"

#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

QAbstractItemModel* sourceModelOf(QAbstractItemModel* model)
{
    // Only one proxy level is unwrapped: a proxy over a proxy returns the inner proxy.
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
    // Each fetchMore() may add only a page, so the loop runs until the source reports no more.
    while (source->canFetchMore(QModelIndex()))
        source->fetchMore(QModelIndex());
}

bool openExportFile(QFile* file)
{
    return file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)
        && file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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
    // "Day (net)" becomes "Day__net_", giving
    // "<folder>/Day__net__data_export_<yyMMdd_hh_mm_ss>.csv".
    base.replace(QLatin1Char(' '), QLatin1Char('_'))
        .replace(QLatin1Char('('), QLatin1Char('_'))
        .replace(QLatin1Char(')'), QLatin1Char('_'));
    return folder + QLatin1Char('/') + base + QStringLiteral("_data_export_")
        + when.toString(QStringLiteral("yyMMdd_hh_mm_ss")) + QStringLiteral(".csv");
}

QString exportFieldText(const QVariant& value, QChar delimiter)
{
    return delimitedField(value.toString(), delimiter);
}

bool forEachShownRow(QAbstractItemModel* model, const QVector<int>& columns, const RowProgress& progress,
                     const std::function<void(const QVariantList& shown)>& take)
{
    QAbstractItemModel* source = sourceModelOf(model);
    // The proxy over a paged model keeps its order: the model sorts on the server.
    if (auto* paged = dynamic_cast<PagedQueryModel*>(source)) {
        // The bound is asked of the server only when someone listens to progress; otherwise -1 is
        // passed.
        const qint64 rows = progress ? paged->countBound() : -1;
        qint64 row = 0;
        bool stopped = false;
        const bool read = paged->readEach(columns, [&](const QVariantList& shown) {
            // The row index counts only rows handed over, so progress sees 0, 1, 2 in streaming
            // order.
            stopped = progress && !progress(row++, rows);
            if (!stopped)
                take(shown);
            return !stopped;
        });
        // A stop asked by progress reports false even though readEach() itself succeeded.
        return read && !stopped;
    }
    fetchAllRows(model);
    // Rows are counted and read on the given model, not its source, so a proxy's filtering and
    // order hold.
    const int rows = model->rowCount();
    QVariantList shown;
    for (int row = 0; row < rows; ++row) {
        if (progress && !progress(row, rows))
            return false;
        shown.clear();
        for (int column : columns)
            shown << model->index(row, column).data(Qt::DisplayRole);
        take(shown);
    }
    return true;
}

bool writeDelimitedTable(QTextStream& out, QAbstractItemModel* model, const QVector<bool>& shownColumns,
                         QChar delimiter, const RowProgress& progress)
{
    // Columns are enumerated on the source model; a column missing from shownColumns counts as
    // shown.
    const QAbstractItemModel* source = sourceModelOf(model);
    const int columnCount = source->columnCount();
    QVector<int> columns;
    for (int column = 0; column < columnCount; ++column) {
        if (shownColumns.value(column, true))
            columns << column;
    }
    // The last column ends its line with no delimiter, shown or not.
    const bool lastShown = !columns.isEmpty() && columns.constLast() == columnCount - 1;
    auto writeLine = [&](const std::function<QString(int i)>& field) {
        for (int i = 0; i < columns.size(); ++i) {
            out << field(i);
            if (i < columns.size() - 1 || !lastShown)
                out << delimiter;
        }
        // A file opened by openExportFile() is in Text mode, so this '\n' becomes the platform's
        // line end.
        out << '\n';
    };
    writeLine([&](int i) {
        return exportFieldText(source->headerData(columns.at(i), Qt::Horizontal, Qt::DisplayRole), delimiter);
    });
    return forEachShownRow(model, columns, progress, [&](const QVariantList& shown) {
        writeLine([&](int i) { return exportFieldText(shown.at(i), delimiter); });
    });
}
