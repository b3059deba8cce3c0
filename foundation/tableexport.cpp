#include "foundation/tableexport.h"

#include "foundation/appcontext.h"
#include "foundation/errordialog.h"
#include "foundation/progress.h"

#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QTableView>
#include <QTextStream>

namespace {

QString translate(const char* text)
{
    return QCoreApplication::translate("AppContext", text);
}

} // namespace

QAbstractItemModel* sourceModelOf(QAbstractItemModel* model)
{
    if (auto* proxy = qobject_cast<QAbstractProxyModel*>(model))
        return proxy->sourceModel();
    return model;
}

void fetchAllRows(QAbstractItemModel* model)
{
    QAbstractItemModel* source = sourceModelOf(model);
    while (source->canFetchMore(QModelIndex()))
        source->fetchMore(QModelIndex());
}

QVector<bool> shownColumnsOf(const QTableView* view)
{
    const int columns = view->model()->columnCount();
    QVector<bool> shown(columns);
    for (int column = 0; column < columns; ++column)
        shown[column] = !view->isColumnHidden(column);
    return shown;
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

void AppContext::writeTableToStream(QTextStream& stream, QTableView* view)
{
    const QChar delimiter = exportDelimiter(settings->value(QStringLiteral("delimiter"), 0).toInt());
    writeDelimitedTable(stream, view->model(), shownColumnsOf(view), delimiter, locale->decimalPoint());
}

void AppContext::exportTableToCsv(const QString& baseName, QTableView* view, QWidget* parent)
{
    ErrorDialog tip(QStringLiteral("err_msg_20"), translate("Data Export"),
                    translate("Data will be exported to a text file with CSV extension. Data will be delimited either "
                              "by comma or tab, depending upon the selection from the settings dialog. After export, "
                              "you can open this exported file in Excel or some other program of your choice for "
                              "viewing, printing or other desired functions. "),
                    mainWindow);
    tip.exec();

    QFileDialog chooser(parent, QString(), settings->value(QStringLiteral("RECENT_LOCATION")).toString(), QString());
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;

    Progress progress(mainWindow);
    progress.show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const QString folder = QDir(chooser.selectedFiles().constFirst()).absolutePath();
    settings->setValue(QStringLiteral("RECENT_LOCATION"), folder);

    const QString fileName = exportFileName(folder, baseName, QDateTime::currentDateTime());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qDebug() << "Export file cannot be opened:" << fileName << file.errorString();
        return;
    }
    QTextStream stream(&file);
    writeTableToStream(stream, view);
    stream.flush();
    file.close();
    // A full disk fails the writes, not the open: then no success is claimed.
    if (stream.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
        qDebug() << "Export file could not be written:" << fileName << file.errorString();
        return;
    }

    QMessageBox::information(mainWindow, translate("Export"), translate("Data exported successfully to file %1").arg(fileName),
                             QMessageBox::Ok);
}
