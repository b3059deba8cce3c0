/*
 * Drives the sale screen through its print, preview and email buttons and its key paths, then
 * reads the PDFs it writes with the pdftotext, pdfimages and pdfinfo command-line tools. One
 * PosFixture is built for the whole run. Before each test, init clears the settings, hides five
 * message tips, logs in as anna, restocks, adds the lamp and deletes both output PDFs. A test then
 * sets the settings it needs, opens a SaleScreen, enters L33 and often pays, and clicks a button
 * or posts keys. A UrlRecorder collects the URLs that are handed out to be opened. A
 * ModalResponder's queued answers handle the dialogs that come up, and its seen list keeps their
 * titles and texts for the checks.
 */
#include "foundation/logic/emaildraft.h"
#include "foundation/logic/messagesettings.h"
#include "pos/logic/saleemail.h"
#include "tests/pos/salescreen.h"
#include "tests/support/testsupport.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>

#include <memory>

#include <sys/stat.h>

namespace {

using TestSupport::setSetting;

// Turns a message tip on or off by its settings key. init hides all five tips the tests use so no
// dialog waits unanswered, and a test switches one back on only when it checks that tip.
void showTip(const char* key, bool show)
{
    MessageSettings::instance()->flag(QLatin1String(key)).show = show;
}

// Builds a path in the generic data location, the folder that the printed PDFs are expected in.
// Under XDG rules this location follows XDG_DATA_HOME, which emailNeedsACustomer relies on.
QString dataFile(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + name;
}

// Starts the program and waits at most QProcess's default 30 seconds. Only standard output is
// returned; standard error is dropped, and a program that cannot start gives an empty string.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF, runs of white space made one blank.
QString pdfText(const QString& path)
{
    return run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).simplified();
}

// The pictures in a PDF: pdfimages lists one a line under its two heading lines.
int pdfImages(const QString& path)
{
    // A PDF with no pictures still prints the two heading lines, which gives 2 - 2 = 0. Empty
    // output, as when the tool cannot be run, gives -2, so a check for 0 fails instead of passing.
    return run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()
        - 2;
}

// The expected URL list keeps the order of the names, so QCOMPARE against the recorder checks both
// the count and the order in which files were opened.
QList<QUrl> files(std::initializer_list<const char*> names)
{
    QList<QUrl> urls;
    for (const char* name : names)
        urls << QUrl::fromLocalFile(dataFile(QLatin1String(name)));
    return urls;
}

} // namespace

class CposPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void smallReceiptToItsPdf();
    void smallReceiptPreviewWithSecondCopy();
    void smallReceiptForAMissingPrinter();
    void printedFilesAreTheOwners_data();
    void printedFilesAreTheOwners();
    void receiptWithoutAViewerSaysWhereItIs();
    void templateReceiptWithoutAViewerTellsOverTheScreen();
    void smallReceiptOfAnInvoiceShowsItsTimeStamp();
    void templatePreview_data();
    void templatePreview();
    void templatePrintToThePdfPrinter();
    void paidEnterPrintsOnlyAStoredPayment();
    void enterAfterAPaymentPrints();
    void keysQueuedInOnePassPayAndPrintTheLines();
    void emailNeedsACustomer();
    void emailDraftCarriesTheReceipt();

private:
    // Built once in initTestCase and reused by every test, so the data it holds carries over from
    // test to test, apart from what init restocks.
    std::unique_ptr<PosFixture> m_fixture;
};

void CposPrintTest::initTestCase()
{
    TestSupport::clearSettings();
    // A fixture that fails to build stops the whole run, and its error text is the failure
    // message.
    m_fixture = std::make_unique<PosFixture>();
    QVERIFY2(m_fixture->create(), qPrintable(m_fixture->error()));
}

void CposPrintTest::init()
{
    TestSupport::clearSettings();
    // The date format is read again after the settings are cleared, so a format that an earlier
    // test set does not leak into this one.
    AppContext::instance()->loadDateFormat();
    for (const char* key : {"err_msg_1", "err_msg_13", "err_msg_43", "err_msg_46", "err_msg_47"})
        showTip(key, false);
    // The small receipt's "Served By : anna" line comes from this login name.
    AppContext::instance()->loginName = QStringLiteral("anna");
    m_fixture->activate();
    // Restocking and adding the lamp before each test lets every test enter L33 as a 30.00 line
    // with 3.00 tax, 33.00 in all.
    QVERIFY2(m_fixture->restock(), qPrintable(m_fixture->error()));
    QVERIFY2(addLamp(*m_fixture), qPrintable(m_fixture->error()));
    // Old PDFs are removed so that each text check reads a file written by this test, not one left
    // over from an earlier one.
    for (const char* name : {"pdf_print.pdf", "pdf_print_secondary.pdf"})
        QFile::remove(dataFile(QLatin1String(name)));
}

void CposPrintTest::smallReceiptToItsPdf()
{
    setSetting("SMALL_RECEIPT", 1);
    // The receipt's date as the settings show the format.
    setSetting("DATE_FORMAT", "DD/MM/YYYY");
    AppContext::instance()->loadDateFormat();
    // Both tips are switched on here and each is closed by one of the two queued answers, in the
    // order they appear.
    showTip("err_msg_1", true);
    showTip("err_msg_43", true);
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    // Paying 40 for a 33.00 sale leaves 7.00 in change, which the receipt text must show; pay
    // returns 0 here.
    QCOMPARE(screen.pay(QStringLiteral("40")), 0);

    UrlRecorder recorder;
    ModalResponder responder;
    responder.answerWith([](QWidget* tip) { tip->close(); });
    responder.answerWith([](QWidget* tip) { tip->close(); });
    screen.widget<QPushButton>("pushPrint")->click();
    QVERIFY(responder.waitDone());
    // The PDF tip comes first and the print-direction tip second; value(0) and value(1) give empty
    // entries if fewer dialogs came, so the compare fails instead of crashing.
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Print to PDF"));
    QCOMPARE(responder.seen.value(1).title, QStringLiteral("Print Direction"));
    QCOMPARE(recorder.urls, files({"pdf_print.pdf"}));

    const QString text = pdfText(dataFile(QStringLiteral("pdf_print.pdf")));
    for (const QString& expected :
         {QStringLiteral("Receipt Nr. : ") + screen.saleNumber(), QStringLiteral("Served By : anna"),
          QStringLiteral("Lamp"), QStringLiteral("Sub Total: $ 30.00"), QStringLiteral("Total Sales Tax: $ 3.00"),
          QStringLiteral("Grand Total: $ 33.00"), QStringLiteral("Paid: $ 40.00"), QStringLiteral("Amount Due: $ 0.00"),
          QStringLiteral("Change: $ 7.00"),
          QStringLiteral("Payment Method: CASH"),
          QStringLiteral("Date : ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in: ") + text));
    // No discount was given, so the receipt must not print a discount line at all.
    QVERIFY(!text.contains(QStringLiteral("Total Discount")));
    // A shop that set no logo prints none (no sample standing in for it).
    QCOMPARE(pdfImages(dataFile(QStringLiteral("pdf_print.pdf"))), 0);

    // 76 mm wide, 5 mm for each of the line, the 21 fixed rows and the change, and the 15 mm margin.
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
                                             .match(run(QStringLiteral("pdfinfo"), {dataFile("pdf_print.pdf")}));
    QVERIFY(size.hasMatch());
    // 76 mm is 76 / 25.4 * 72, about 215.4 pt; the check allows 1 pt either way.
    QVERIFY(qAbs(size.captured(1).toDouble() - 76 / 25.4 * 72) < 1);
    // 23 rows of 5 mm plus the 15 mm margin is 130 mm, about 368.5 pt.
    QVERIFY(qAbs(size.captured(2).toDouble() - 130 / 25.4 * 72) < 1);
}

void CposPrintTest::receiptWithoutAViewerSaysWhereItIs()
{
    setSetting("SMALL_RECEIPT", 1);
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    QCOMPARE(screen.pay(QStringLiteral("40")), 0);

    // No desktop program can be found to show the file.
    const QByteArray path = qgetenv("PATH");
    // The guard puts PATH back if a check returns early; the normal path restores PATH by hand
    // instead.
    auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
    qputenv("PATH", "/nonexistent");
    ModalResponder responder;
    // The "File Written" notice is answered with Ok so the test is not blocked by it.
    responder.answer(QMessageBox::Ok);
    screen.widget<QPushButton>("pushPrint")->click();
    // PATH is restored as soon as the click returns, because the later checks start pdftotext by
    // name and need PATH to find it.
    restorePath.dismiss();
    qputenv("PATH", path);
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("File Written"));
    // The notice must give the full path of the PDF, so the cashier can find it without a viewer.
    QCOMPARE(responder.seen.value(0).text,
             QStringLiteral("The file was written to:\n%1\n\nNo program could be started to show it; please open it "
                            "from that folder.")
                 .arg(dataFile(QStringLiteral("pdf_print.pdf"))));
    QVERIFY(pdfText(dataFile(QStringLiteral("pdf_print.pdf"))).contains(QStringLiteral("Grand Total: $ 33.00")));
}

void CposPrintTest::templateReceiptWithoutAViewerTellsOverTheScreen()
{
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    // SMALL_RECEIPT is left unset here, so the template receipt is printed, not the small one.
    QCOMPARE(screen.pay(QStringLiteral("33")), 0);

    // The sale screen runs full-screen: a notice owned by any other window
    // stays behind it and takes the cashier's next keys unseen.
    const QByteArray path = qgetenv("PATH");
    auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
    qputenv("PATH", "/nonexistent");
    QWidget* owner = nullptr;
    ModalResponder responder;
    responder.answerWith([&owner](QWidget* box) {
        // A box with no parent leaves owner null, and the compare with the host window then fails.
        owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        box->close();
    });
    screen.widget<QPushButton>("pushPrint")->click();
    restorePath.dismiss();
    qputenv("PATH", path);
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("File Written"));
    // The notice must belong to the full-screen host window, not to some other top-level window.
    QCOMPARE(owner, static_cast<QWidget*>(&screen.host));
    QVERIFY(pdfText(dataFile(QStringLiteral("pdf_print.pdf"))).contains(QStringLiteral("$ 33.00")));
}

void CposPrintTest::smallReceiptPreviewWithSecondCopy()
{
    setSetting("SMALL_RECEIPT", 1);
    // With the second-copy setting on, a preview writes the secondary PDF as well as the main one.
    setSetting("auto_print_to_secondary_printer", true);
    // Printers named and PDF switched off: a preview still makes both PDFs and shows no PDF tip.
    setSetting("ReceiptPrintToPDF", false);
    setSetting("SecondaryPrintToPDF", false);
    setSetting("receiptPrinter", QStringLiteral("Till Printer"));
    showTip("err_msg_1", true);
    showTip("err_msg_47", true);
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));

    UrlRecorder recorder;
    ModalResponder responder;
    responder.answerWith([](QWidget* tip) { tip->close(); });
    screen.widget<QPushButton>("pushPrintPreview")->click();
    // Nothing was paid, yet the preview still writes and opens both files, in this order.
    QCOMPARE(recorder.urls, files({"pdf_print.pdf", "pdf_print_secondary.pdf"}));
    // One close answer is queued, so any dialog that does come up is closed and counted, and the
    // test fails instead of hanging.
    QCOMPARE(responder.seen.size(), 0);
    for (const char* name : {"pdf_print.pdf", "pdf_print_secondary.pdf"})
        QVERIFY(pdfText(dataFile(QLatin1String(name))).contains(QStringLiteral("Grand Total: $ 33.00")));
}

void CposPrintTest::smallReceiptForAMissingPrinter()
{
    setSetting("SMALL_RECEIPT", 1);
    setSetting("ReceiptPrintToPDF", false);
    // The named printer does not exist, and PDF output is off. The print still falls back to
    // writing and opening pdf_print.pdf.
    setSetting("receiptPrinter", QStringLiteral("No Such Printer"));
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    UrlRecorder recorder;
    screen.widget<QPushButton>("pushPrint")->click();
    QCOMPARE(recorder.urls, files({"pdf_print.pdf"}));
    QVERIFY(pdfText(dataFile(QStringLiteral("pdf_print.pdf"))).contains(QStringLiteral("Grand Total: $ 33.00")));
}

void CposPrintTest::smallReceiptOfAnInvoiceShowsItsTimeStamp()
{
    setSetting("SMALL_RECEIPT", 1);
    // POS mode 0 is invoice mode, as the invoice row of templatePreview_data also shows.
    setSetting("POS_MODE", 0);
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    auto* stamp = screen.widget<QDateTimeEdit>("dateTimeInvoiceTimeStamp");
    stamp->setDateTime(QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)));
    // The sent date is set to a different day, so the receipt's date can only match if it comes
    // from the time stamp and not from the sent date.
    screen.widget<QDateEdit>("dateSentDate")->setDate(QDate(2026, 5, 6));

    UrlRecorder recorder;
    screen.widget<QPushButton>("pushPrint")->click();
    QCOMPARE(recorder.urls, files({"pdf_print.pdf"}));
    // The expected date uses the edit's own displayed text, so the check follows whatever format
    // the edit shows.
    const QString expected = QStringLiteral("Date : ") + stamp->text();
    const QString text = pdfText(dataFile(QStringLiteral("pdf_print.pdf")));
    QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in: ") + text));
}

void CposPrintTest::printedFilesAreTheOwners_data()
{
    QTest::addColumn<bool>("smallReceipt");
    QTest::addColumn<int>("posMode");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("written");
    // Preview rows expect both files, because the second-copy setting is on. Print rows expect
    // only the main file, as in templatePrintToThePdfPrinter.
    const QStringList both = {"pdf_print.pdf", "pdf_print_secondary.pdf"};
    QTest::newRow("small receipt") << true << 1 << "pushPrint" << QStringList{"pdf_print.pdf"};
    QTest::newRow("small receipt preview") << true << 1 << "pushPrintPreview" << both;
    QTest::newRow("receipt") << false << 1 << "pushPrint" << QStringList{"pdf_print.pdf"};
    QTest::newRow("receipt preview") << false << 1 << "pushPrintPreview" << both;
    QTest::newRow("invoice preview") << false << 0 << "pushPrintPreview" << both;
}

// Every file a sale is printed to names the customer and the amounts: in an
// account whose new files others may read, it is still its owner's alone,
// also where an older file of the same name was open to everyone.
void CposPrintTest::printedFilesAreTheOwners()
{
    QFETCH(bool, smallReceipt);
    QFETCH(int, posMode);
    QFETCH(QString, button);
    QFETCH(QStringList, written);
    setSetting("SMALL_RECEIPT", smallReceipt ? 1 : 0);
    setSetting("POS_MODE", posMode);
    setSetting("auto_print_to_secondary_printer", true);
    for (const QString& name : written) {
        // Opening for writing creates the file, or empties it, before the print writes it again.
        QFile old(dataFile(name));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // An old file that group and others can read shows whether the print tightens the
        // permissions of a file that already exists.
        QVERIFY(old.setPermissions(old.permissions() | QFileDevice::ReadOther | QFileDevice::ReadGroup));
    }
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    // Only a print needs a stored payment first; a preview is made from the unpaid sale.
    if (button == QLatin1String("pushPrint"))
        QCOMPARE(screen.pay(QStringLiteral("33")), 0);

    UrlRecorder recorder;
    // A umask of 022 makes a fresh file readable by group and others by default. It is set only
    // around the click, and the old mask is put back straight after.
    const mode_t umaskBefore = ::umask(022);
    screen.widget<QPushButton>(button.toLatin1().constData())->click();
    ::umask(umaskBefore);
    QCOMPARE(recorder.urls.size(), written.size());
    for (const QString& name : written) {
        QVERIFY2(pdfText(dataFile(name)).contains(QStringLiteral("33.00")), qPrintable(name));
        // 0x7077 keeps the owner, group and other bits and drops the 0x0700 user bits, which
        // mirror the owner's for the running user. The result must be exactly 0x6000, owner read
        // and write, with nothing for group or others.
        QCOMPARE(int(QFile::permissions(dataFile(name)) & 0x7077), int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
}

void CposPrintTest::templatePreview_data()
{
    QTest::addColumn<int>("posMode");
    QTest::addColumn<bool>("taxEnabled");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // The lamp's 30.00 plus 3.00 tax gives 33.00. "$ 40" matches the paid amount whatever its
    // decimals, and "$ 0.00" is the amount still due.
    QTest::newRow("receipt") << 1 << true
                             << QStringList{"SALES RECEIPT", "Receipt Number", "Lamp", "30.00", "Sub Total", "$ 30.00",
                                            "$ 3.00", "$ 33.00", "$ 40", "$ 0.00", "Payment Method : CASH"}
                             << QStringList{"SALES INVOICE"};
    // With tax off, neither the sub-total nor a sales-tax line may appear.
    QTest::newRow("receipt without tax") << 1 << false
                                         << QStringList{"SALES RECEIPT", "Lamp", "$ 30.00", "$ 40", "$ 0.00"}
                                         << QStringList{"Sub Total", "SALES TAX"};
    QTest::newRow("invoice") << 0 << true
                             << QStringList{"SALES INVOICE", "Invoice Number", "Due Date", "Lamp", "$ 33.00"}
                             << QStringList{"SALES RECEIPT"};
}

void CposPrintTest::templatePreview()
{
    QFETCH(int, posMode);
    QFETCH(bool, taxEnabled);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    setSetting("POS_MODE", posMode);
    setSetting("enable_tax", taxEnabled);
    setSetting("auto_print_to_secondary_printer", true);
    // Every row also checks that the "Company Address" label is left out when the address is
    // empty.
    setSetting("REPORT_COMPANY_ADDRESS", QString()); // the shop left it empty
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    // The paid amount is only typed, not entered, so the preview shows the field's text even
    // though no payment is stored.
    screen.edit("lineEditPaid")->setText(QStringLiteral("40"));

    UrlRecorder recorder;
    screen.widget<QPushButton>("pushPrintPreview")->click();
    QCOMPARE(recorder.urls, files({"pdf_print.pdf", "pdf_print_secondary.pdf"}));
    const QString text = pdfText(dataFile(QStringLiteral("pdf_print.pdf")));
    // The sale number must appear, whichever template the row uses.
    QVERIFY2(text.contains(screen.saleNumber()), qPrintable(text));
    for (const QString& expected : present)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in: ") + text));
    for (const QString& unexpected : absent + QStringList{QStringLiteral("Company Address")})
        QVERIFY2(!text.contains(unexpected), qPrintable(unexpected + QStringLiteral(" found in: ") + text));
    // The second copy must have the same text as the first.
    QCOMPARE(pdfText(dataFile(QStringLiteral("pdf_print_secondary.pdf"))), text);
}

void CposPrintTest::templatePrintToThePdfPrinter()
{
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    QCOMPARE(screen.pay(QStringLiteral("33")), 0);

    // The receipt printer is the PDF file by default; no second copy.
    setSetting("auto_print_to_secondary_printer", true);
    UrlRecorder recorder;
    screen.widget<QPushButton>("pushPrint")->click();
    QCOMPARE(recorder.urls, files({"pdf_print.pdf"}));
    QVERIFY(pdfText(dataFile(QStringLiteral("pdf_print.pdf"))).contains(QStringLiteral("$ 33.00")));
    QCOMPARE(pdfImages(dataFile(QStringLiteral("pdf_print.pdf"))), 0);

    // In the paid field the first Enter pays, the second prints.
    recorder.urls.clear();
    screen.edit("lineEditPaid")->setFocus();
    QTest::keyClick(screen.edit("lineEditPaid"), Qt::Key_Return);
    // Enter in the paid field with the payment already stored saves nothing new and prints
    // nothing.
    QCOMPARE(screen.status(), QStringLiteral("Nothing changed since last save."));
    QVERIFY(recorder.urls.isEmpty());
    QTest::keyClick(screen.edit("lineEditPaid"), Qt::Key_Return);
    QCOMPARE(recorder.urls, files({"pdf_print.pdf"}));
    // After printing, focus goes back to the scanner field so the next scan starts there.
    QVERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
}

void CposPrintTest::paidEnterPrintsOnlyAStoredPayment()
{
    // The recorder is made outside the block so it still collects after the first screen is
    // destroyed and the second one opens.
    UrlRecorder recorder;
    {
        SaleScreen screen;
        screen.enter(QStringLiteral("L33"));
        const QString sale = screen.saleNumber();
        // Returns the row as "PAID|STATUS" for this sale. A fresh sale reads "0|-1", a part
        // payment of 5 reads "5|1", and the full 33 reads "33|2".
        const auto storedPayment = [&] {
            return m_fixture->salesRow(QStringLiteral("SELECT PAID, STATUS FROM tblSalesTransactions WHERE ID = ") + sale);
        };
        QLineEdit* paid = screen.edit("lineEditPaid");
        paid->setFocus();

        // A refused amount saves nothing, so the next Enter pays again.
        paid->setText(QStringLiteral("abc"));
        QTest::keyClick(paid, Qt::Key_Return);
        QCOMPARE(screen.status(), QStringLiteral("Paid amount is not valid. Example 50.75"));
        QCOMPARE(storedPayment(), QStringLiteral("0|-1"));

        paid->setText(QStringLiteral("5"));
        ModalResponder responder;
        // Paying 5 of 33 raises a question, which is answered Yes so that the part payment is
        // stored.
        responder.answer(QMessageBox::Yes);
        QTest::keyClick(paid, Qt::Key_Return);
        QVERIFY(responder.waitDone());
        QVERIFY(recorder.urls.isEmpty());
        QCOMPARE(storedPayment(), QStringLiteral("5|1"));

        // A changed amount is paid before anything is printed.
        paid->setText(QStringLiteral("33"));
        QTest::keyClick(paid, Qt::Key_Return);
        QVERIFY(recorder.urls.isEmpty());
        QCOMPARE(storedPayment(), QStringLiteral("33|2"));
        // Only the Enter that follows a stored, unchanged payment prints.
        QTest::keyClick(paid, Qt::Key_Return);
        QCOMPARE(recorder.urls, files({"pdf_print.pdf"}));
        QVERIFY(pdfText(dataFile(QStringLiteral("pdf_print.pdf"))).contains(QStringLiteral("33.00")));
    }

    // A new screen's first Enter pays; nothing is printed.
    recorder.urls.clear();
    SaleScreen next;
    // This is a new, empty sale, so Enter in its paid field does not print.
    next.edit("lineEditPaid")->setFocus();
    QTest::keyClick(next.edit("lineEditPaid"), Qt::Key_Return);
    QVERIFY(recorder.urls.isEmpty());
}

// Enter in the empty scanner field right after a payment prints it, as the
// key guide says; the next Enter prints nothing more, and a scan is a line.
void CposPrintTest::enterAfterAPaymentPrints()
{
    SaleScreen screen;
    QLineEdit* scanner = screen.edit("lineBarcodeScannerInput");
    // QTRY waits for the event loop to give the scanner field its focus before keys are sent to
    // it.
    QTRY_VERIFY(scanner->hasFocus());
    Keys::scan(QStringLiteral("L33"));
    Keys::press(Qt::Key_F5);
    // F5 pays the sale, and the status line confirms it was saved.
    QTRY_COMPARE(screen.status(), QStringLiteral("Paid successfully and saved."));
    UrlRecorder recorder;
    Keys::press(Qt::Key_Return);
    QTRY_COMPARE(recorder.urls, files({"pdf_print.pdf"}));
    const QString text = pdfText(dataFile(QStringLiteral("pdf_print.pdf")));
    QVERIFY2(text.contains(QStringLiteral("$ 33.00")), qPrintable(text));

    Keys::press(Qt::Key_Return);
    QCOMPARE(recorder.urls.size(), 1);
    // The second Enter has no payment left to print, so it is handled as an empty scan and sets
    // the no-product status.
    QCOMPARE(screen.status(), QStringLiteral("No product selected. Please select by typing name or entering code."));
    QTRY_VERIFY(scanner->hasFocus());
    const QString paid = screen.saleNumber();
    Keys::scan(QStringLiteral("L33"));
    // A scan after the printed payment starts a new sale instead of adding a line to the paid one.
    QVERIFY(screen.saleNumber() != paid);
    QCOMPARE(recorder.urls.size(), 1);
}

// Keys that pile up while the till is busy are handled in one pass: the second
// scan's line is then not shown yet when Ctrl+1 pays. What is stored and
// printed is the sale's lines all the same.
void CposPrintTest::keysQueuedInOnePassPayAndPrintTheLines()
{
    setSetting("SMALL_RECEIPT", 1);
    // This setting makes Ctrl+1 pay 100.
    setSetting("ctrl_plus_one", "100");
    SaleScreen screen;
    QLineEdit* scanner = screen.edit("lineBarcodeScannerInput");
    QTRY_VERIFY(scanner->hasFocus());
    // Posted events wait in the queue until sendPostedEvents. That is how the keys arrive
    // together, as they would after a busy pause.
    const auto post = [](QWidget* receiver, int key, const QString& text,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    };
    for (const QString code : {QStringLiteral("123"), QStringLiteral("R1005")}) {
        for (const QChar character : code)
            post(scanner, QKeySequence(character).operator[](0), character);
        post(scanner, Qt::Key_Return, QStringLiteral("\r"));
    }
    post(scanner, Qt::Key_1, QStringLiteral("1"), Qt::ControlModifier);
    // F12 and Enter twice in the paid field: the stored payment is printed.
    post(scanner, Qt::Key_F12, QString());
    post(screen.edit("lineEditPaid"), Qt::Key_Return, QStringLiteral("\r"));
    post(screen.edit("lineEditPaid"), Qt::Key_Return, QStringLiteral("\r"));
    // The recorder is made after posting but before any key is handled, so it still sees the
    // print.
    UrlRecorder recorder;
    QCoreApplication::sendPostedEvents();
    QTRY_COMPARE(recorder.urls, files({"pdf_print.pdf"}));

    const QStringList lines = m_fixture->lines(QStringLiteral("BAR_CODE, SUB_TOTAL, SUB_TAX"));
    // Each of the two scans must be stored as its own line.
    QCOMPARE(lines.size(), 2);
    double subTotal = 0;
    double tax = 0;
    for (const QString& line : lines) {
        subTotal += line.section(QLatin1Char('|'), 1, 1).toDouble();
        tax += line.section(QLatin1Char('|'), 2, 2).toDouble();
    }
    const double grandTotal = subTotal + tax;
    // The stored amount due is grandTotal - 100 without a floor. The receipt clamps it at 0. For
    // example, lines worth 80.00 and 8.00 tax give a stored "-12.00" but print "Amount Due: $
    // 0.00".
    const QString figures = QStringLiteral("%1|%2|100|%3|2")
                                .arg(QString::number(grandTotal, 'f', 2), QString::number(tax, 'f', 2),
                                     QString::number(grandTotal - 100, 'f', 2));
    // MySQL's FORMAT rounds to two decimals, so the stored values compare as text with
    // QString::number(..., 'f', 2).
    QCOMPARE(m_fixture->salesRow(QStringLiteral("SELECT FORMAT(GRAND_TOTAL, 2), FORMAT(TOTAL_TAX, 2), PAID, "
                                                "FORMAT(AMOUNT_DUE, 2), STATUS FROM tblSalesTransactions WHERE ID = ")
                                 + screen.saleNumber()),
             figures);

    const QString text = pdfText(dataFile(QStringLiteral("pdf_print.pdf")));
    const auto money = [](double amount) { return QStringLiteral("$ ") + QString::number(amount, 'f', 2); };
    for (const QString& expected :
         {QStringLiteral("Sub Total: ") + money(subTotal), QStringLiteral("Total Sales Tax: ") + money(tax),
          QStringLiteral("Grand Total: ") + money(grandTotal), QStringLiteral("Paid: $ 100.00"),
          QStringLiteral("Amount Due: ") + money(qMax(0.0, grandTotal - 100))})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in: ") + text));
}

void CposPrintTest::emailNeedsACustomer()
{
    showTip("err_msg_46", true);
    // The tip names the folder as it is called, markup characters and all.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const auto restoreDataHome = qScopeGuard([&dataHome] { qputenv("XDG_DATA_HOME", dataHome); });
    QTemporaryDir base;
    const QString folder = base.path() + QStringLiteral("/R&D <shop>");
    QVERIFY(QDir().mkpath(folder));
    // The generic data location, and so the folder the tip names, becomes this folder with the
    // ampersand and angle brackets in its name.
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    // Paid: the tip shows between customers only.
    QCOMPARE(screen.pay(QStringLiteral("33")), 0);
    UrlRecorder recorder;
    ModalResponder responder;
    QString tipText;
    responder.answerWith([&tipText](QWidget* tip) {
        // The plain text of the tip must hold the folder exactly as it is written, not with those
        // characters escaped.
        tipText = tip->findChild<QTextEdit*>(QStringLiteral("txtMessage"))->toPlainText();
        tip->close();
    });
    screen.widget<QPushButton>("pushEmailReceiptToCustomer")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Email"));
    QVERIFY2(tipText.contains(QStringLiteral("Location of Generated PDFs: PDF documents will be generated in following "
                                             "directory by default.\n")
                              + folder),
             qPrintable(tipText));
    // With no customer, no draft is made and no file is opened.
    QCOMPARE(screen.status(), QStringLiteral("No customer selected."));
    QVERIFY(recorder.urls.isEmpty());
    // The draft folder must have no files in it.
    QCOMPARE(QDir(emailDraftFolder()).entryList(QDir::Files), QStringList());
}

void CposPrintTest::emailDraftCarriesTheReceipt()
{
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const SaleEmail email =
        SaleEmail::compose(false, screen.saleNumber(), QDateTime::currentSecsSinceEpoch(), folder);

    // A named PDF is written and not opened.
    UrlRecorder recorder;
    // Giving a file name writes the receipt as an email attachment; the recorder checks that it is
    // not opened.
    screen.pos->printReport(false, email.fileName);
    QVERIFY(recorder.urls.isEmpty());
    QFile pdf(email.attachmentPath);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The raw bytes are kept so the draft's encoded attachment can be compared with them.
    const QByteArray pdfData = pdf.readAll();
    QVERIFY(pdfText(email.attachmentPath).contains(QStringLiteral("Lamp")));

    const QString written = composeEmailDraft(QStringLiteral("bob@example.com"), QString(), email.subject, email.body,
                                              email.attachmentPath);
    // The draft is the one file that gets opened.
    QCOMPARE(recorder.urls, QList<QUrl>({QUrl::fromLocalFile(written)}));
    QFile draft(written);
    QVERIFY(draft.open(QIODevice::ReadOnly));
    const QByteArray message = draft.readAll();
    QVERIFY(message.contains("To: bob@example.com\r\n"));
    // Header lines in the draft end in CRLF, as mail messages need.
    QVERIFY(message.contains("Subject: Receipt No. " + screen.saleNumber().toLatin1() + "\r\n"));
    QVERIFY(message.contains("filename=\"" + email.fileName.toLatin1() + "\""));
    // MIME base64 lines hold at most 76 characters, so the first line of the encoded attachment
    // must match the first 76 characters of the PDF's own encoding.
    QVERIFY(message.contains(pdfData.toBase64().left(76)));
}

TILLVANE_TEST_MAIN(CposPrintTest)
#include "tst_cposprint.moc"
