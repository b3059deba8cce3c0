/*
 * Runs the inventory export as a fixed sequence of modal steps. The options dialog decides whether
 * sale and purchase prices go out with tax, a tip explains the CSV file, and a folder chooser
 * picks the destination, which is remembered as the recent location. writeFile then produces the
 * file, and one message box reports its outcome. writeFile keeps three failures apart: the file
 * not opening, the inventory not being read (the partial file is deleted), and the writes failing.
 */
#include "inventory/exportinventory.h"

#include "foundation/errordialog.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/delimitedtable.h"
#include "foundation/logic/textdirection.h"
#include "foundation/progress.h"
#include "inventory/inventoryexportoptions.h"
#include "inventory/logic/inventoryexport.h"
#include "inventory/plainmessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QTextStream>

namespace {

// Writes the file; the text of the box that tells the outcome, and whether it is a success.
bool writeFile(const QString& fileName, bool saleWithTax, bool purchaseWithTax, QString* message)
{
    QFile file(fileName);
    if (!openExportFile(&file)) {
        *message = QObject::tr("The file %1 could not be created: %2").arg(asWritten(fileName), file.errorString());
        return false;
    }
    QTextStream stream(&file);
    // The codec is set explicitly so the file is UTF-8 whatever the system locale's codec is.
    stream.setCodec("UTF-8");
    const InventoryExportResult result = writeInventoryCsv(stream, saleWithTax, purchaseWithTax);
    // Flushing and closing before the checks pushes buffered text to the file, so write errors
    // show up in the stream and file status below.
    stream.flush();
    file.close();
    if (!result.complete) {
        // An incomplete read deletes what was already written, so no partial export is left in the
        // folder.
        file.remove();
        *message = QObject::tr("The inventory could not be read, so no file was written: %1").arg(result.error);
        return false;
    }
    // A full disk fails the writes, not the open.
    if (stream.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
        *message = QObject::tr("The file %1 could not be written completely: %2")
                       .arg(asWritten(fileName), file.errorString());
        return false;
    }
    *message = QObject::tr("Data exported successfully to file %1").arg(asWritten(fileName));
    return true;
}

} // namespace

void exportInventory(const QString& baseName, QWidget* parent)
{
    AppContext* context = AppContext::instance();
    InventoryExportOptions options(context->mainWindow);
    options.setModal(true);
    options.exec();

    ErrorDialog tip(QStringLiteral("err_msg_31"), QObject::tr("Inventory Export"),
                    QObject::tr("Complete inventory and products data will be exported to a text file with CSV "
                                "extension. Data will be delimited either by comma, semicolon, or tab depending upon "
                                "the selection from the settings dialog. After export, you can open this exported file "
                                "in Excel or some other program of your choice for viewing, printing or other desired "
                                "functions. After making changes in the file you can update the inventory again using "
                                "this file by importing from import inventory tool."),
                    context->mainWindow);
    tip.exec();

    // The chooser opens in the recent folder, and directory mode with ShowDirsOnly makes
    // selectedFiles hold the chosen folder itself.
    QFileDialog chooser(parent, QString(), context->recentFolder(), QString());
    chooser.setModal(true);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    // A cancelled or empty choice ends the export before anything is written or remembered.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;

    Progress busy(context->mainWindow);
    busy.show();
    // This lets the progress window paint before the blocking export starts, without handling user
    // input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const QString folder = QDir(chooser.selectedFiles().constFirst()).absolutePath();
    // The folder is stored before writing, so it is remembered even when the write then fails.
    context->settings->setValue(QStringLiteral("RECENT_LOCATION"), folder);
    const QString fileName = exportFileName(folder, baseName, QDateTime::currentDateTime());
    QString message;
    const bool written = writeFile(fileName, options.saleWithTax, options.purchaseWithTax, &message);
    // The icon is Information on success and Warning otherwise, and the text is whatever writeFile
    // reported.
    plainMessage(context->mainWindow, written ? QMessageBox::Information : QMessageBox::Warning, QObject::tr("Export"),
                 message);
}
