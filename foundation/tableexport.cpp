/*
 * Writes a table view's visible data as delimited text, either into a given stream or as a full
 * export to a file. shownColumnsOf builds the column mask, and writeTableToStream adds the
 * delimiter from the settings and hands both to writeDelimitedTable. exportTableToCsv wraps that
 * with a tip box, a folder chooser, the file open and a progress box. The export keeps the file
 * only when every row was written and the stream and file report no error.
 */
#include "foundation/tableexport.h"

#include "foundation/errordialog.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/textdirection.h"
#include "foundation/progress.h"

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

// One flag per model column, true unless the view hides it: with four columns and column 2 hidden,
// the mask is true, true, false, true.
QVector<bool> shownColumnsOf(const QTableView* view)
{
    const int columns = view->model()->columnCount();
    QVector<bool> shown(columns);
    for (int column = 0; column < columns; ++column)
        shown[column] = !view->isColumnHidden(column);
    return shown;
}

bool writeTableToStream(QTextStream& stream, QTableView* view, const RowProgress& progress)
{
    const AppContext* context = AppContext::instance();
    // The stored delimiter setting is an integer, 0 when absent, which exportDelimiter turns into
    // the character.
    const QChar delimiter = exportDelimiter(context->settings->value(QStringLiteral("delimiter"), 0).toInt());
    return writeDelimitedTable(stream, view->model(), shownColumnsOf(view), delimiter, progress);
}

void exportTableToCsv(const QString& baseName, QTableView* view, QWidget* parent)
{
    QSettings* settings = AppContext::instance()->settings;
    QWidget* mainWindow = AppContext::instance()->mainWindow;
    ErrorDialog tip(QStringLiteral("err_msg_20"), QCoreApplication::translate("AppContext", "Data Export"),
                    QCoreApplication::translate(
                        "AppContext",
                        "Data will be exported to a text file with CSV extension. Data will be delimited either "
                        "by comma or tab, depending upon the selection from the settings dialog. After export, "
                        "you can open this exported file in Excel or some other program of your choice for "
                        "viewing, printing or other desired functions. "),
                    mainWindow);
    tip.exec();

    QFileDialog chooser(parent, QString(), AppContext::instance()->recentFolder(), QString());
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    // A cancelled chooser or an empty selection returns before any file is opened or the folder is
    // stored.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;

    const QString folder = QDir(chooser.selectedFiles().constFirst()).absolutePath();
    // Stored under RECENT_LOCATION before the export runs, so it stays even if the export fails.
    settings->setValue(QStringLiteral("RECENT_LOCATION"), folder);

    const QString fileName = exportFileName(folder, baseName, QDateTime::currentDateTime());
    QFile file(fileName);
    // An open failure only goes to the debug log; the user sees no box.
    if (!openExportFile(&file)) {
        qDebug() << "Export file cannot be opened:" << fileName << file.errorString();
        return;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8"); // every text as shown, whatever the machine's locale
    bool complete = false;
    bool cancelled = false;
    {
        RowProgressBox progress(mainWindow, QCoreApplication::translate("Progress", "Please wait..."));
        complete = writeTableToStream(stream, view, progress.progress());
        cancelled = progress.cancelled();
    }
    stream.flush();
    file.close();
    if (!complete) {
        // Cancelled, or the rows broke off: no half a file.
        file.remove();
        // A cancel removes the file silently; only a read failure warns.
        if (!cancelled) {
            QMessageBox::warning(mainWindow, QCoreApplication::translate("AppContext", "Export"),
                                 QCoreApplication::translate("AppContext",
                                                             "The rows could not all be read from the database "
                                                             "server, so no file was written. Please try again."),
                                 QMessageBox::Ok);
        }
        return;
    }
    // A full disk fails the writes, not the open: then no success is claimed.
    if (stream.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
        qDebug() << "Export file could not be written:" << fileName << file.errorString();
        return;
    }

    QMessageBox::information(
        mainWindow, QCoreApplication::translate("AppContext", "Export"),
        QCoreApplication::translate("AppContext", "Data exported successfully to file %1").arg(asWritten(fileName)),
        QMessageBox::Ok);
}
