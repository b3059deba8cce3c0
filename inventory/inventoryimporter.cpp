/*
 * Runs the inventory import dialog. Its help and rule texts are built from the current tax name,
 * delimiter, sub-items mode and number format, and it writes starter files (a header-only template
 * or header plus sample lines) into a folder the user picks. An import opens the chosen file into
 * the importFile member, schedules ImportStockData on a timer and then blocks in a modal busy box.
 * The timer slot runs InventoryImport over the file, reports progress through busyDialog, writes a
 * timestamped log beside the file and shows the result. The Settings button runs a process-wide
 * action installed through setSettingsAction.
 */
#include "inventory/inventoryimporter.h"

#include "foundation/errordialog.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/textdirection.h"
#include "foundation/progress.h"
#include "inventory/logic/inventoryimport.h"
#include "inventory/plainmessage.h"
#include "foundation/logic/moduleids.h"
#include "ui_inventoryimporter.h"
#include "foundation/yesnoquestion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScroller>
#include <QSettings>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

namespace {

// A function-local static, so one action is shared by every importer and exists before any
// importer is built. It stays an empty function until setSettingsAction installs one.
std::function<void()>& settingsAction()
{
    static std::function<void()> action;
    return action;
}

// Falls back to "Sales Tax" when no tax name is set, the same default the export options dialog
// uses.
QString taxName()
{
    return appSettings()->value(QStringLiteral("SALES_TAX_NAME"), QStringLiteral("Sales Tax")).toString();
}

// A folder the user picks, remembered as the recent location; empty on cancel.
QString chooseFolder(QWidget* parent)
{
    // The chooser opens in the context's recent folder. The returned path is absolute, and
    // writeStarterFile is what stores it as RECENT_LOCATION.
    QFileDialog chooser(parent, QString(), AppContext::instance()->recentFolder(), QString());
    chooser.setModal(true);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    // A cancel or an empty selection both give an empty string, which writeStarterFile treats as
    // "do nothing".
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return QString();
    return QDir(chooser.selectedFiles().constFirst()).absolutePath();
}

} // namespace

InventoryImporter::InventoryImporter(QWidget* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::InventoryImporter)
{
    ui->setupUi(this);
    requireModule(INVENTORY_MANAGEMENT);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    resize(930, 600);
}

InventoryImporter::~InventoryImporter()
{
    delete ui;
    // Releases any import file still held open from the last import when the dialog goes away.
    importFile.close();
}

void InventoryImporter::setSettingsAction(const std::function<void()>& action)
{
    // Replaces any earlier action. Installing an empty function makes the Settings button do
    // nothing.
    settingsAction() = action;
}

void InventoryImporter::on_pushClose_clicked()
{
    close();
}

void InventoryImporter::on_pushSettings_clicked()
{
    // The test keeps an empty std::function from being called, which would throw
    // std::bad_function_call.
    if (settingsAction())
        settingsAction()();
}

// The one form the import reads numbers in, with an example in the user's number language.
QString InventoryImporter::numberRuleText() const
{
    // The format is read from settings each time the text is built, so the help and rule texts
    // follow a change of number settings without reopening the dialog.
    const InventoryFile::Format format = InventoryFile::Format::fromSettings();
    return tr("<p>Numbers are written as the export writes them: with <b>%1</b> as the decimal mark and no "
              "thousands marks, for example <b>%2</b>. A line with a number in any other form is refused and "
              "listed in the log. A value that holds the delimiter, a quote or a line break is put between double "
              "quotes, a quote inside it doubled.</p>")
        .arg(QString(format.locale.decimalPoint()).toHtmlEscaped(),
             InventoryFile::numberText(1234.5, format).toHtmlEscaped());
}

void InventoryImporter::on_pushHelp_clicked()
{
    // The tax name is HTML-escaped before it goes into the rich text, so a name holding "<" or "&"
    // shows as typed instead of being read as markup.
    ErrorDialog help(QString(), tr("Import File Format"),
                     tr("<p>This utility is for importing existing data in spread sheet in the <b>CSV</b> format, and "
                        "updating products and inventory data.</p><p>Please enter the data in file according to your "
                        "requirements and whatever is available. Only two fields are required, <b>category</b> and "
                        "<b>product name</b>. If no product code is provided, a new product code will be assigned to "
                        "product automatically, same is the case for stock code. If no stock code is provided a new "
                        "code will be generated and assigned to stock. If the code is provided (both for product and "
                        "stock), and the code already exists in the system, system will update the existing product "
                        "and stock data.</p><p>For the sales and purchase prices two columns are provided. One column "
                        "is for <b>including %1</b> prices and the other <b>with %1</b> prices. You do not need to "
                        "fill both columns. Fill the column with prices either with %1 or without %1, whichever is "
                        "available and suits your requirements and leave the other column empty.</p><p>For "
                        "<b>service item</b> column, enter y, or n and same is the case for <b>print unit name</b> "
                        "column if you want to print the unit name of the product on receipts.</p><p>System will fill "
                        "other information with the default values. You can also generate a sample CSV file with some "
                        "data and experiment with the import utility.</p>")
                             .arg(taxName().toHtmlEscaped())
                         // Said apart, so that a shop which put its EANs in the product code learns why the till
                         // does not find them.
                         + tr("<p>A barcode scanner at the till reads the <b>stock code</b>: put the barcode printed "
                              "on the goods (their EAN or UPC) in the <b>stock code</b> column. A product code "
                              "scanned at the till finds no item.</p>")
                         + numberRuleText(),
                     this, true);
    help.exec();
}

void InventoryImporter::on_pushGenerateTemplate_clicked()
{
    // No lines are passed, so the template holds only the header line.
    writeStarterFile(QStringLiteral("import_template"), {}, QObject::tr("Import Template"),
                     QObject::tr("Import template generated successfully and saved to file %1"));
}

void InventoryImporter::on_pushGenerateSampleImport_clicked()
{
    // The sample lines and the header written by writeStarterFile both use the format from
    // settings, so their columns and numbers agree.
    writeStarterFile(QStringLiteral("sample_import_file"),
                     InventoryFile::sampleLines(InventoryFile::Format::fromSettings()),
                     QObject::tr("Sample Import File"),
                     QObject::tr("Sample Import file generated successfully and saved to file %1"));
}

void InventoryImporter::writeStarterFile(const QString& fileName, const QStringList& lines, const QString& title,
                                         const QString& doneText)
{
    // A cancelled folder choice returns before the busy box appears or any setting changes.
    const QString folder = chooseFolder(this);
    if (folder.isEmpty())
        return;
    QWidget* mainWindow = AppContext::instance()->mainWindow;
    // The busy box lives on the stack, so it disappears on every return path, the early ones
    // included.
    Progress busy(mainWindow);
    busy.show();
    // Lets the busy box paint. User input is excluded so a second click cannot start another write
    // while this one runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The folder is remembered even when the user later declines the overwrite or the write fails.
    appSettings()->setValue(QStringLiteral("RECENT_LOCATION"), folder);

    // The name is fixed, so a second generation into the same folder hits the same file, which is
    // why the overwrite question follows.
    QFile file(folder + QLatin1Char('/') + fileName + QStringLiteral(".csv"));
    if (file.exists()
        && !askYesNo(this, QObject::tr("File overwrite"), QObject::tr("File already exists. Do you want to overwrite this?"),
                     QMessageBox::Question, Qt::PlainText))
        return;
    const QString path = QFileInfo(file).absoluteFilePath();
    // Truncate drops any longer old content. Text mode turns each '\n' into the platform's line
    // ending.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        plainMessage(mainWindow, QMessageBox::Warning, title,
                     QObject::tr("The file %1 could not be created: %2").arg(asWritten(path), file.errorString()));
        return;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << InventoryFile::headerLine(InventoryFile::Format::fromSettings()) << '\n';
    for (const QString& line : lines)
        out << line << '\n';
    // The stream is flushed and the file closed before the check, so errors in buffered writes (a
    // full disk, say) show up in the status instead of passing as success.
    out.flush();
    file.close();
    if (out.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
        plainMessage(mainWindow, QMessageBox::Warning, title,
                     QObject::tr("The file %1 could not be written completely: %2")
                         .arg(asWritten(path), file.errorString()));
        return;
    }
    plainMessage(mainWindow, QMessageBox::Information, title, doneText.arg(asWritten(path)));
}

void InventoryImporter::on_pushImport_clicked()
{
    // Only 1 and 2 name other delimiters: 1 gives ";", 2 gives "Tab", and 0 or any other stored
    // value is shown as ",".
    const int delimiter = appSettings()->value(QStringLiteral("delimiter"), 0).toInt();
    const QString delimiterName = delimiter == 1 ? QStringLiteral(";")
        : delimiter == 2                         ? QStringLiteral("Tab")
                                                 : QStringLiteral(",");
    // Any SUB_ITEMS_MODE other than "n" counts as on. For example, "y" makes the text ask for 26
    // columns and mention 25 as also accepted; "n" gives the reverse.
    const bool subItems
        = appSettings()->value(QStringLiteral("SUB_ITEMS_MODE"), QStringLiteral("n")).toString() != QLatin1String("n");
    QWidget* mainWindow = AppContext::instance()->mainWindow;
    ErrorDialog rules(
        QString(), tr("Import Inventory"),
        tr("<p>CSV file stands for <b>comma separate values</b>, and normally comma(,) acts as data delimiter. In "
           "Tillvane you can choose comma(,) or semicolon (;) or (Tab) character as  data delimiters. This can be "
           "changed from Settings dialog under general settings. </p> <p>According to your current settings your "
           "delimiter is set to <b>%1</b> . This means your import file should have values separated by <b>%2</b> "
           "delimiter.</p> <p>Number of columns in the CSV file depend on whether you have selected <b>Sub Items "
           "Mode</b> under general settings page of Settings dialog. According to your current selection, there  "
           "should be <b>%3</b> columns in the CSV file; a file of %4 columns, written by a till with the other "
           "setting, is read too. Please make sure your import file conforms to these rules, otherwise the lines "
           "that do not are refused and listed in the log. </p>")
            .arg(delimiterName, delimiterName, subItems ? QStringLiteral("26") : QStringLiteral("25"),
                 subItems ? QStringLiteral("25") : QStringLiteral("26"))
            + numberRuleText(),
        mainWindow, true, true);
    // The rules are shown before every file choice and block until dismissed.
    rules.exec();

    QFileDialog chooser(this, tr("Open File"), appSettings()->value(QStringLiteral("RECENT_LOCATION")).toString(),
                        tr("Data Files (*.txt *.csv)"));
    chooser.setModal(true);
    chooser.setFileMode(QFileDialog::ExistingFile);
    // A cancelled choice ends here with no setting changed and no file opened.
    if (chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty())
        importFrom(chooser.selectedFiles().constFirst());
}

void InventoryImporter::importFrom(const QString& fileName)
{
    // The chosen file's full path is stored here, whereas writeStarterFile stores a folder.
    appSettings()->setValue(QStringLiteral("RECENT_LOCATION"), fileName);

    // Closing first matters because QFile must not be renamed while open, and a file from an
    // earlier import may still be held.
    importFile.close();
    importFile.setFileName(fileName);
    if (!importFile.open(QIODevice::ReadOnly)) {
        plainMessage(this, QMessageBox::Warning, tr("Import Inventory"),
                     tr("The file %1 could not be opened: %2").arg(asWritten(fileName), importFile.errorString()));
        return;
    }
    // The timer is set before the modal box's exec(), which blocks. The 10 ms shot then fires
    // inside that box's event loop, so the import runs while the box is up. Scheduled after
    // exec(), it would only start once the box had closed.
    QTimer::singleShot(10, this, &InventoryImporter::ImportStockData);
    // busyDialog is created here and closed and deleted by ImportStockData, which also resets the
    // pointer.
    busyDialog = new Progress(AppContext::instance()->mainWindow, tr("Import operation started. Please wait...   "));
    busyDialog->setModal(true);
    busyDialog->exec();
}

void InventoryImporter::ImportStockData()
{
    // The log sits in the import file's folder, with a timestamp to the second, so imports started
    // in different seconds never share a log.
    const QString logName = QFileInfo(importFile).absolutePath() + QStringLiteral("/import_log_")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss")) + QStringLiteral(".txt");
    QFile logFile(logName);
    // A log that cannot be opened does not stop the import; run() is then given a null log.
    const bool logOpen = logFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    QTextStream log(&logFile);
    log.setCodec("UTF-8");

    InventoryImport import(inventory(), InventoryImport::Options::fromSettings());
    // Called with progress text during the run. processEvents keeps the box repainting, but user
    // input is excluded so the modal box cannot be dismissed mid-import.
    const InventoryImport::Result result = import.run(importFile, logOpen ? &log : nullptr, [this](const QString& text) {
        if (busyDialog)
            busyDialog->setText(text);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });

    // Closing the box ends the exec() that importFrom is blocked in. Resetting the pointer means
    // the progress callback's check sees no box, and the next import starts with a new one.
    if (busyDialog)
        busyDialog->close();
    delete busyDialog;
    busyDialog = nullptr;
    log.flush();
    // The log counts as written only if it opened and, after the flush, both the stream and the
    // file report no error.
    const bool logWritten = logOpen && log.status() == QTextStream::Ok && logFile.error() == QFileDevice::NoError;
    logFile.close();
    showImportResult(result.processed, result.success, logName, logWritten, result.readError);
}

void InventoryImporter::showImportResult(int processed, bool success, const QString& logName, bool logWritten,
                                         const QString& readError)
{
    QWidget* mainWindow = AppContext::instance()->mainWindow;
    // Formatted with the application locale, so 1234 records may read "1,234" under an English
    // locale.
    const QString count = AppContext::instance()->locale->toString(processed);
    const QString title = QObject::tr("Import/Update");
    // A fully successful run offers no log.
    if (success) {
        plainMessage(mainWindow, QMessageBox::Information, title,
                     QObject::tr("Import/Update operation completed, and %1 records processed.").arg(count));
        return;
    }
    // Without a usable log there is nothing to open, so only a warning is shown.
    if (!logWritten) {
        plainMessage(mainWindow, QMessageBox::Warning, title,
                     QObject::tr("%1 records processed. Some errors occurred during processing. The import log %2 "
                                 "could not be written, so the lines in error are not listed.")
                         .arg(count, asWritten(logName)));
        return;
    }
    QString text = QObject::tr("%1 records processed. Some errors occurred during processing. Errors have been logged "
                               "in a log file, so please review the import log file %2.\r\n\r\nDo you want to open the "
                               "log file now?")
                       .arg(count, asWritten(logName));
    // A read error is put first, so a file that stopped partway is the first thing the user reads.
    if (!readError.isEmpty())
        text.prepend(QObject::tr("The file could not be read to its end: %1").arg(readError)
                     + QStringLiteral("\r\n\r\n"));
    // On yes, the log opens in whatever program the desktop uses for local text files.
    if (askYesNo(mainWindow, title, text, QMessageBox::Question, Qt::PlainText))
        QDesktopServices::openUrl(QUrl::fromLocalFile(logName));
}
