/*
 * Drives each PDF and printer output of ReportEngine with the same receipt and checks the files
 * written, the dialogs shown and the URLs opened. printReceipt builds a fresh engine, loads the
 * receipt template, attaches fixed and per-record answers and passes the engine to one output
 * callback, which printerOutput or an inline lambda supplies. init wipes the settings and the PDF
 * folder before every test, so each case starts from default settings with no leftover files.
 * Tests that expect a modal arm a ModalResponder before printing, because the dialog appears
 * during the output call and must be answered for printing to go on.
 */
#include "foundation/logic/appcontext.h"
#include "foundation/logic/messagesettings.h"
#include "reportengine/reportengine.h"
#include "tests/reportengine/reportfixture.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSettings>
#include <QTextEdit>

#include <sys/stat.h>

namespace {

// Qt resource path of the receipt template that every test in this file prints.
const QString kReceipt = QStringLiteral(":/xml/reports/sales_receipt_no_subitems.xml");

// Prints a receipt of three lines through one output operation.
void printReceipt(const std::function<void(ReportEngine&)>& output, int lines = 3)
{
    // Built on the stack with no parent, so every call starts from a fresh engine and its state
    // ends with the call.
    ReportEngine engine(nullptr);
    // Appends the record count for the receipt; lines is 3 by default, and previewShowsThePages
    // passes 60 so the receipt spills onto a second page.
    engine.recordCounts << lines;
    // QVERIFY returns only from this helper; the failure is still recorded and the output call
    // below is skipped.
    QVERIFY(engine.loadTemplate(kReceipt));
    ReportAnswers answers;
    answers.fixed = {{"receipt_title", "RECEIPT"}};
    // Record indexes count from 0, so three records print Line1, Line2 and Line3; every other
    // field answers with an empty QVariant.
    answers.data = [](int record, const QString& name) {
        return name == "Product" ? QVariant(QStringLiteral("Line%1").arg(record + 1)) : QVariant();
    };
    // Answers are attached before the output runs, since that is when the engine asks for values.
    answers.attach(engine);
    output(engine);
}

// The printer outputs: 0 the receipt printer, 1 the report printer, 2 the secondary printer.
std::function<void(ReportEngine&)> printerOutput(int output)
{
    // Captures output by value because the lambda outlives this call; 2 goes to the secondary
    // printer, and for 0 and 1 the comparison passes true only for the report printer.
    return [output](ReportEngine& engine) {
        if (output == 2)
            engine.printToSecondaryPrinter();
        else
            engine.printToPrinter(output == 1);
    };
}

// An earlier output left in the fixed file's place; 5 bytes long.
bool writeStaleFile(const QString& path)
{
    // init removed the PDF folder, so it is recreated before the stale file can be written into
    // it.
    QDir().mkpath(ReportEngine::pdfFolder());
    QFile stale(path);
    // Succeeds only if all 5 bytes are written; tests later read a size of 5 as proof the stale
    // file is still untouched.
    return stale.open(QIODevice::WriteOnly) && stale.write("stale") == 5;
}

// Makes the file impossible to remove: a folder that holds a file.
void lockFile(const QString& path)
{
    // A directory at the PDF's path cannot be replaced by a file.
    QDir().mkpath(path);
    // The inner file keeps the directory non-empty, so removing the folder fails as well.
    QFile inner(path + "/held");
    QVERIFY(inner.open(QIODevice::WriteOnly));
}

} // namespace

class ReportOutputsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pdfChosenShowsTheTipThenOpens_data();
    void pdfChosenShowsTheTipThenOpens();
    void namedPdfIsWrittenNotOpened();
    void fixedPdfReplacesAndOpens_data();
    void fixedPdfReplacesAndOpens();
    void createsTheDataFolder();
    void lockedFixedFileWarns();
    void printerWithoutNameFallsBackToPdf_data();
    void printerWithoutNameFallsBackToPdf();
    void previewShowsThePages();
    void writtenFilesAreTheOwners_data();
    void writtenFilesAreTheOwners();
};

void ReportOutputsTest::init()
{
    // Each test relies on default settings, including which printers print to PDF and which tips
    // are shown.
    TestSupport::clearSettings();
    // Removing the folder lets createsTheDataFolder find it absent and stops an earlier PDF from
    // passing a content check.
    QDir(ReportEngine::pdfFolder()).removeRecursively();
}

void ReportOutputsTest::pdfChosenShowsTheTipThenOpens_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("silenced");

    const QString receipt = "Please change Point of Sale printer settings from Settings dialog. Currently it is "
                            "configured to print to PDF file.";
    // Each row pairs an output with the message flag key, dialog title and tip text it must show
    // and the fixed file it writes; the receipt output runs a second time with its tip silenced.
    QTest::newRow("receipt printer") << 0 << "err_msg_1" << "Print to PDF" << receipt << "pdf_print.pdf" << false;
    QTest::newRow("receipt tip silenced") << 0 << "err_msg_1" << "Print to PDF" << receipt << "pdf_print.pdf" << true;
    QTest::newRow("report printer") << 1 << "err_msg_2" << "Print to PDF"
                                    << "Please change Report printer settings from Settings dialog. Currently it is "
                                       "configured to print to PDF file."
                                    << "pdf_print.pdf" << false;
    QTest::newRow("secondary printer")
        << 2 << "err_msg_47" << "Secondary Print to PDF"
        << "Please change Secondary Point of Sale printer settings from Settings dialog. Currently it is configured "
           "to print to PDF file."
        << "pdf_print_secondary.pdf" << false;
}

// With the printer set to PDF (the default) the numbered tip comes first; the
// fixed file is then replaced and opened, also when the tip is silenced.
void ReportOutputsTest::pdfChosenShowsTheTipThenOpens()
{
    QFETCH(int, output);
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, file);
    QFETCH(bool, silenced);

    // show is the inverse of silenced, so a silenced row turns the tip off and no dialog may
    // appear.
    MessageSettings::instance()->flag(key).show = !silenced;
    const QString path = dataPdfPath(file);
    // The stale file lets the test show the old content is still in place while the tip is up and
    // is replaced afterwards.
    QVERIFY(writeStaleFile(path));

    ModalResponder responder;
    UrlRecorder recorder;
    QString tipText;
    bool staleWhileTipShown = false;
    // Runs when the modal opens: reads the tip text, checks that nothing has been replaced or
    // opened yet, then clicks Close so printing can continue.
    responder.answerWith([&](QWidget* window) {
        if (auto* edit = window->findChild<QTextEdit*>())
            tipText = edit->toPlainText();
        // Size 5 means the stale file is untouched and an empty URL list means nothing has been
        // opened, so the tip comes before both.
        staleWhileTipShown = QFileInfo(path).size() == 5 && recorder.urls.isEmpty();
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->text() == QLatin1String("Close"))
                button->click();
        }
    });
    printReceipt(printerOutput(output));

    if (silenced) {
        QVERIFY(responder.seen.isEmpty());
    } else {
        // A dialog is awaited only when one is expected; a silenced row instead requires that none
        // was seen.
        QVERIFY(responder.waitDone());
        QCOMPARE(responder.seen.first().className, QStringLiteral("ErrorDialog"));
        QCOMPARE(responder.seen.first().title, title);
        QCOMPARE(tipText, text);
        QVERIFY(staleWhileTipShown);
    }
    // Line2 comes from record 1, showing the fresh receipt replaced the 5-byte stale text.
    QVERIFY(pdfText(path).contains("Line2"));
    // Exactly one URL, the fixed file, so the PDF is opened once whether or not the tip was shown.
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
}

void ReportOutputsTest::namedPdfIsWrittenNotOpened()
{
    UrlRecorder recorder;
    // A named file is written into the PDF folder under that name.
    printReceipt([](ReportEngine& engine) { engine.printToPdf("Receipt_12_x.pdf", false, false); });

    const QString path = ReportEngine::pdfFolder() + "/Receipt_12_x.pdf";
    QVERIFY(pdfText(path).contains("RECEIPT"));
    // The default fixed file must stay absent: a named print does not also write it.
    QVERIFY(!QFile::exists(dataPdfPath()));
    QVERIFY(recorder.urls.isEmpty());
}

void ReportOutputsTest::fixedPdfReplacesAndOpens_data()
{
    QTest::addColumn<bool>("secondary");
    QTest::addColumn<QString>("file");

    QTest::newRow("receipt") << false << "pdf_print.pdf";
    QTest::newRow("secondary") << true << "pdf_print_secondary.pdf";
}

// Without a name the fixed file is replaced and opened with the desktop.
void ReportOutputsTest::fixedPdfReplacesAndOpens()
{
    QFETCH(bool, secondary);
    QFETCH(QString, file);

    const QString path = dataPdfPath(file);
    QVERIFY(writeStaleFile(path));

    UrlRecorder recorder;
    // secondary selects pdf_print_secondary.pdf instead of pdf_print.pdf, as the data rows show.
    printReceipt([secondary](ReportEngine& engine) { engine.printToPdf(QString(), true, secondary); });

    // Line3 is the last record, so the whole receipt replaced the stale bytes.
    QVERIFY(pdfText(path).contains("Line3"));
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
    // A receipt names customers and amounts: its owner's only.
    QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                         | QFileDevice::WriteOther),
             QFileDevice::Permissions());
}

void ReportOutputsTest::createsTheDataFolder()
{
    // init removed the folder, so this proves printToPdf creates it.
    QVERIFY(!QDir(ReportEngine::pdfFolder()).exists());
    printReceipt([](ReportEngine& engine) { engine.printToPdf(QString(), false, false); });
    // Three receipt lines fit on one page.
    QCOMPARE(pdfPages(dataPdfPath()), 1);
}

// A fixed file that cannot be removed: the warning names it, its permissions
// stay (not opened to other accounts), and the run goes on to open it.
void ReportOutputsTest::lockedFixedFileWarns()
{
    const QString path = dataPdfPath();
    // The fixed path is now a non-empty directory that the engine cannot replace.
    lockFile(path);
    // Read before printing so the test can show the engine did not widen the permissions on the
    // locked path.
    const QFileDevice::Permissions mode = QFile::permissions(path);

    ModalResponder responder;
    // Presses OK on the warning so the run can go on.
    responder.answer(QMessageBox::Ok);
    UrlRecorder recorder;
    printReceipt([](ReportEngine& engine) { engine.printToPdf(QString(), true, false); });

    QVERIFY(responder.waitDone());
    // Exactly one modal, the lock warning.
    QCOMPARE(responder.seen.size(), 1);
    QCOMPARE(responder.seen.first().title, QStringLiteral("PDF Print"));
    QCOMPARE(responder.seen.first().text,
        QStringLiteral("File [%1] is already opened, or locked. Please close this PDF file and print again.")
            .arg(QFileInfo(path).absoluteFilePath()));
    QCOMPARE(QFile::permissions(path), mode);
    // Even after the warning, the fixed path is handed over for opening once.
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
}

void ReportOutputsTest::printerWithoutNameFallsBackToPdf_data()
{
    QTest::addColumn<QString>("printerKey");
    QTest::addColumn<QString>("printToPdfKey");
    QTest::addColumn<QString>("printerName");
    QTest::addColumn<int>("output");
    QTest::addColumn<QString>("file");

    // Each row gives the printer and print-to-PDF settings keys of one output and the printer name
    // to store, empty meaning none is chosen, plus the output index and fixed file.
    QTest::newRow("receipt, none chosen") << "receiptPrinter" << "ReceiptPrintToPDF" << "" << 0 << "pdf_print.pdf";
    QTest::newRow("receipt, not installed")
        << "receiptPrinter" << "ReceiptPrintToPDF" << "No Such Printer" << 0 << "pdf_print.pdf";
    QTest::newRow("report, none chosen") << "reportPrinter" << "ReportPrintToPDF" << "" << 1 << "pdf_print.pdf";
    QTest::newRow("secondary, none chosen")
        << "secondaryPrinter" << "SecondaryPrintToPDF" << "" << 2 << "pdf_print_secondary.pdf";
}

// Paper chosen but no usable printer: a fresh fixed PDF is written and opened,
// never a stale one, and no PDF tip is shown.
void ReportOutputsTest::printerWithoutNameFallsBackToPdf()
{
    QFETCH(QString, printerKey);
    QFETCH(QString, printToPdfKey);
    QFETCH(QString, printerName);
    QFETCH(int, output);
    QFETCH(QString, file);

    QSettings* settings = AppContext::instance()->settings;
    // Turning print-to-PDF off asks for paper; with no usable printer the engine must still write
    // the fixed PDF.
    settings->setValue(printToPdfKey, false);
    // Empty rows leave the printer key unset rather than storing an empty name.
    if (!printerName.isEmpty())
        settings->setValue(printerKey, printerName);
    const QString path = dataPdfPath(file);
    // The stale file checks that the fallback writes fresh content instead of opening the old
    // file.
    QVERIFY(writeStaleFile(path));

    ModalResponder responder;
    responder.answer(QMessageBox::Close); // would close a tip shown by mistake
    UrlRecorder recorder;
    printReceipt(printerOutput(output));

    // No dialog at all: the fallback must not show the PDF tip.
    QVERIFY(responder.seen.isEmpty());
    // Line1 present means the 5-byte stale content was replaced.
    QVERIFY(pdfText(path).contains("Line1"));
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
}

// The preview lays the report out on its own printer, opens on the first page
// and closes through its own action.
void ReportOutputsTest::previewShowsThePages()
{
    ModalResponder responder;
    int pages = 0;
    int current = 0;
    // Reads the page count and current page from the dialog's preview widget, -1 when none is
    // found, then triggers the Close action so showPrintPreview can return.
    responder.answerWith([&pages, &current](QWidget* window) {
        auto* preview = window->findChild<QPrintPreviewWidget*>();
        pages = preview ? preview->pageCount() : -1;
        current = preview ? preview->currentPage() : -1;
        for (QAction* action : window->findChildren<QAction*>()) {
            if (action->text() == QLatin1String("&Close..."))
                action->trigger();
        }
    });
    UrlRecorder recorder;
    // The 60 records passed below make the receipt two pages long, which the page check expects.
    printReceipt(
        [](ReportEngine& engine) {
            engine.showPrintPreview(nullptr);
            // Once the modal preview returns, the engine holds no preview dialog.
            QVERIFY(!engine.previewDialog);
        },
        60);

    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.first().className, QStringLiteral("QPrintPreviewDialog"));
    QCOMPARE(pages, 2);
    // currentPage counts from 1, so 1 is the first page.
    QCOMPARE(current, 1);
    QVERIFY(recorder.urls.isEmpty());
    // Previewing writes no fixed PDF and opens nothing.
    QVERIFY(!QFile::exists(dataPdfPath()));
}

void ReportOutputsTest::writtenFilesAreTheOwners_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("file");
    // Each row names an output for the branch chain below and the file it should produce.
    QTest::newRow("named file") << "named" << "Receipt_12_x.pdf";
    QTest::newRow("fixed file") << "fixed" << "pdf_print.pdf";
    QTest::newRow("report printer's file") << "report printer" << "pdf_print.pdf";
    QTest::newRow("secondary printer's file") << "secondary printer" << "pdf_print_secondary.pdf";
    // The preview's Print to a file the user named (the print dialog's, the PDF export's).
    QTest::newRow("preview printed to a file") << "preview" << "chosen.pdf";
}

// A receipt or invoice names customers and amounts: whatever the output, the
// file is its owner's alone in an account whose new files others may read, also
// where an older file of the name was open to everyone.
void ReportOutputsTest::writtenFilesAreTheOwners()
{
    QFETCH(QString, output);
    QFETCH(QString, file);
    const QString path = dataPdfPath(file);
    // The stale file is made group- and world-readable, so the engine must narrow permissions on
    // an existing file, not only on new ones.
    QVERIFY(writeStaleFile(path));
    QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOther | QFileDevice::ReadGroup));
    // All three tips are turned off so that only the preview row shows a dialog.
    for (const char* key : {"err_msg_1", "err_msg_2", "err_msg_47"})
        MessageSettings::instance()->flag(QLatin1String(key)).show = false;

    ModalResponder responder;
    // Stands in for a user who prints from the preview to a named file; path is captured by value.
    responder.answerWith([path](QWidget* window) {
        // What the preview's Print does once the user named the file.
        auto* preview = qobject_cast<QPrintPreviewDialog*>(window);
        // Any modal other than the preview dialog fails the test here.
        QVERIFY(preview);
        preview->printer()->setOutputFileName(path);
        // Prints through the dialog's own printer, which now points at path.
        window->findChild<QPrintPreviewWidget*>()->print();
        window->close();
    });
    UrlRecorder recorder;
    // umask 022 lets new files be group- and world-readable, so an owner-only result proves the
    // engine sets permissions itself; the old mask is restored after printing.
    const mode_t umaskBefore = ::umask(022);
    printReceipt([output, file](ReportEngine& engine) {
        if (output == QLatin1String("named"))
            engine.printToPdf(file, false, false);
        else if (output == QLatin1String("fixed"))
            engine.printToPdf(QString(), true, false);
        else if (output == QLatin1String("report printer"))
            engine.printToPrinter(true);
        else if (output == QLatin1String("secondary printer"))
            engine.printToSecondaryPrinter();
        else
            engine.showPrintPreview(nullptr);
    });
    ::umask(umaskBefore);
    // Only the preview output opens a dialog, since the tips are off for all the others.
    QCOMPARE(responder.seen.size(), output == QLatin1String("preview") ? 1 : 0);
    QVERIFY(pdfText(path).contains("Line3"));
    // 0x7077 keeps Qt's owner, group and other permission bits and drops the current-user bits;
    // only owner read and write may remain.
    QCOMPARE(int(QFile::permissions(path) & 0x7077), int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

TILLVANE_TEST_MAIN(ReportOutputsTest)
#include "tst_reportoutputs.moc"
