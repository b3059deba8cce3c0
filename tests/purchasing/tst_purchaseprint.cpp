/*
 * Tests how a purchase order is turned into output: PurchaseOrderAnswers supplies the value for
 * each template token and the logo image, PurchaseOrderOutput renders PDFs and email drafts, and
 * checkStockLevels asks for a threshold and shows low stock. Most tests take the fixed order built
 * by order() and the two-row item model filled in init, then check the token answers, the text
 * pulled from the written PDF, or the URLs caught by UrlRecorder. The AddEditPurchaseOrder tests
 * press the editor's own buttons and also check what was saved in the database. Dialogs are
 * answered in queued order by ModalResponder.
 */
#include "foundation/logic/emaildraft.h"
#include "purchasing/addeditpurchaseorder.h"
#include "purchasing/purchaseorderoutput.h"
#include "reportengine/reportengine.h"
#include "tests/purchasing/purchasingfixture.h"
#include "tests/reportengine/reportfixture.h"
#include "tests/support/urlrecorder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QComboBox>
#include <QTimer>

using namespace PurchasingTest;

namespace {

// The editor's item model as the templates read it: code 2, name 3, quantity 4,
// unit price 6, line total 7, unit name 12, print-unit-name flag 13.
void addItem(QStandardItemModel* items, const QString& code, const QString& name, const QString& quantity,
             const QString& unitPrice, const QString& lineTotal, const QString& unit, bool printUnit)
{
    // Fourteen empty cells are made so that columns up to 13 exist; the cells not set below stay
    // empty.
    QList<QStandardItem*> row;
    for (int column = 0; column < 14; ++column)
        row << new QStandardItem;
    row[2]->setText(code);
    row[3]->setText(name);
    row[4]->setText(quantity);
    row[6]->setText(unitPrice);
    row[7]->setText(lineTotal);
    row[12]->setText(unit);
    // The flag is stored as the text "1" or "0" in column 13.
    row[13]->setText(printUnit ? QStringLiteral("1") : QStringLiteral("0"));
    items->appendRow(row);
}

PurchaseOrderPrintout order(bool taxIncluding)
{
    // Starts from the print settings, then fills in fixed values; the totals are already formatted
    // strings.
    PurchaseOrderPrintout printout;
    readPrintSettings(&printout);
    printout.taxIncluding = taxIncluding;
    printout.orderNumber = QStringLiteral("7");
    printout.timestamp = QDateTime(QDate(2026, 5, 6), QTime(9, 8, 7));
    printout.deliveryDate = QDate(2026, 5, 20);
    printout.vendorName = QStringLiteral("Paper Co");
    printout.vendorAddress = QStringLiteral("1 Mill Road");
    printout.vendorContact = QStringLiteral("555-0101");
    printout.vendorEmail = QStringLiteral("orders@paper.example");
    printout.shipName = QStringLiteral("Back Store");
    printout.shipVia = QStringLiteral("Courier");
    printout.notes = QStringLiteral("Ring the bell");
    printout.subTotal = QStringLiteral("30.00");
    printout.tax = QStringLiteral("3.00");
    printout.total = QStringLiteral("33.00");
    return printout;
}

// Renders to the fixed name "po_test.pdf" and returns its text with whitespace collapsed, so
// phrases broken across PDF lines still match.
QString pdfOf(const PurchaseOrderPrintout& printout, const QAbstractItemModel* items)
{
    const QString name = QStringLiteral("po_test.pdf");
    PurchaseOrderOutput(printout, items).PrintToPDF(name, false);
    return pdfText(dataPdfPath(name)).simplified();
}

} // namespace

class PurchasePrintTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void answers_data();
    void answers();
    void logo();
    void pdfOfEachTemplate_data();
    void pdfOfEachTemplate();
    void companySwitches();
    void emptyNameWritesFixedPdf();
    void emailDraft_data();
    void emailDraft();
    void stockCheck_data();
    void stockCheck();
    void editorOutputs();
    void editorEmailsNewOrderSavedFirst();
    void editorStockCheckOnNewOrder();
    void stockCheckRefusesThreshold_data();
    void stockCheckRefusesThreshold();
    void stockCheckLeftWithoutAValue_data();
    void stockCheckLeftWithoutAValue();

private:
    // Database named for this suite; its connection is kept for all tests.
    TestDatabase db{QStringLiteral("pprint")};
    QSqlDatabase conn;
    // Reused by every test and refilled in init.
    QStandardItemModel items;
};

void PurchasePrintTest::initTestCase()
{
    QString error;
    QVERIFY2(createShopInventory(db, &error), qPrintable(error));
    InventoryTest::silenceTips();
    conn = db.connection();
}

void PurchasePrintTest::init()
{
    QVERIFY(clearAll(conn));
    TestSupport::clearSettings();
    AppContext::instance()->loadDateFormat();
    AppContext::instance()->loadTimeFormat();
    *AppContext::instance()->locale = QLocale(QLocale::English, QLocale::UnitedStates);
    // Both names are read as token answers: "Tax_Name" gives "VAT" and "company_name" gives
    // "Corner Shop".
    AppContext::instance()->settings->setValue(QStringLiteral("SALES_TAX_NAME"), QStringLiteral("VAT"));
    AppContext::instance()->settings->setValue(QStringLiteral("REPORT_COMPANY_NAME"), QStringLiteral("Corner Shop"));
    const int category = InventoryTest::addCategory(conn, QStringLiteral("Paper"));
    InventoryTest::addProduct(conn, category, QStringLiteral("A4"), QStringLiteral("Copy paper")); // tax 10 %
    // clear() drops the previous test's rows before the two items are added again.
    items.clear();
    // In the tax-including mode the stored price carries the product's 10 %.
    addItem(&items, QStringLiteral("A4"), QStringLiteral("Copy paper"), QStringLiteral("3"), QStringLiteral("11.00"),
            QStringLiteral("30.00"), QStringLiteral("Box"), true);
    // "GONE" has no product row and its unit flag is off, so its quantity prints without "Pack".
    addItem(&items, QStringLiteral("GONE"), QStringLiteral("Old pens"), QStringLiteral("2"), QStringLiteral("4.40"),
            QStringLiteral("8.00"), QStringLiteral("Pack"), false);
}

void PurchasePrintTest::answers_data()
{
    QTest::addColumn<bool>("taxIncluding");
    QTest::addColumn<int>("recNo");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QVariant>("answer");
    const QVariant none;
    // recNo picks the item row: 0 is the copy paper, 1 is the old pens.
    QTest::newRow("quantity with unit") << false << 0 << "Qty" << QVariant("3 Box");
    // The unit flag is off, so only the quantity and a space are given.
    QTest::newRow("quantity without unit") << false << 1 << "Qty" << QVariant("2 ");
    // The printed price is the stored line total over the quantity, so that price
    // times quantity is the line total whichever way the order was stored.
    QTest::newRow("price from its line total") << false << 0 << "UnitPrice" << QVariant("10.00");
    // Row 0: 30.00 / 3 = 10.00 in both modes; the stored 11.00 is never printed.
    QTest::newRow("price without its tax") << true << 0 << "UnitPrice" << QVariant("10.00");
    // Row 1 has no product to take a tax from, and 8.00 / 2 gives 4.00.
    QTest::newRow("unknown product") << true << 1 << "UnitPrice" << QVariant("4.00");
    QTest::newRow("code") << false << 1 << "Code" << QVariant("GONE");
    QTest::newRow("line total") << false << 0 << "LineTotal" << QVariant("30.00");
    // The token is matched as spelt; the answer is the correctly spelt caption.
    QTest::newRow("caption misspelt") << false << 0 << "Qunatity" << QVariant("Quantity");
    QTest::newRow("number caption") << false << 0 << "PO_Number" << QVariant("P.Order Nr.");
    QTest::newRow("total") << false << 0 << "total" << QVariant("$ 33.00");
    QTest::newRow("tax name") << false << 0 << "Tax_Name" << QVariant("VAT");
    // The timestamp uses the date and time formats loaded in init.
    QTest::newRow("date") << false << 0 << "date" << QVariant("2026/05/06 09:08:07");
    QTest::newRow("delivery") << false << 0 << "deliver_date" << QVariant("2026/05/20");
    QTest::newRow("company") << false << 0 << "company_name" << QVariant("Corner Shop");
    // A known token without text answers an empty string, while unknown tokens and wrong case
    // answer an invalid QVariant.
    QTest::newRow("message") << false << 0 << "report_message" << QVariant("");
    QTest::newRow("empty") << false << 0 << "empty" << none;
    QTest::newRow("case matters") << false << 0 << "qty" << none;
}

void PurchasePrintTest::answers()
{
    QFETCH(bool, taxIncluding);
    QFETCH(int, recNo);
    QFETCH(QString, token);
    QFETCH(QVariant, answer);
    const PurchaseOrderPrintout printout = order(taxIncluding);
    // A fresh answer object is built for each row, with the test connection for product lookups.
    QCOMPARE(PurchaseOrderAnswers(printout, &items, conn).value(recNo, token), answer);
}

void PurchasePrintTest::logo()
{
    PurchaseOrderPrintout printout = order(false);
    // A shop that set no logo prints none (no sample standing in for it).
    QVERIFY(printout.logo.isNull());
    // With no logo set, the "image" token yields a null image.
    QVERIFY(PurchaseOrderAnswers(printout, &items, conn).image(QStringLiteral("image")).isNull());
    printout.logo = QImage(200, 100, QImage::Format_RGB32);
    // A 200x100 logo comes back as 120x60 by default and as 60x30 with logoSize 10, keeping its
    // 2:1 shape.
    QCOMPARE(PurchaseOrderAnswers(printout, &items, conn).image(QStringLiteral("image")).size(), QSize(120, 60));
    printout.logoSize = 10;
    QCOMPARE(PurchaseOrderAnswers(printout, &items, conn).image(QStringLiteral("image")).size(), QSize(60, 30));
    // Turning the switch off gives no image even though a logo is set.
    printout.printCompanyLogo = false;
    QVERIFY(PurchaseOrderAnswers(printout, &items, conn).image(QStringLiteral("image")).isNull());
}

void PurchasePrintTest::pdfOfEachTemplate_data()
{
    QTest::addColumn<bool>("taxIncluding");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("absent");
    // The tax-including template prints the sub total, the tax line and the total.
    QTest::newRow("with tax") << true
                              << QStringList{"Sub Total", "$ 30.00", "VAT", "$ 3.00", "Total", "$ 33.00", "10.00"}
                              << QStringList{"11.00"};
    // The plain template prints only the total: no tax name, tax amount or stored prices.
    QTest::newRow("without tax") << false << QStringList{"Total", "$ 33.00", "10.00", "4.00"}
                                 << QStringList{"Sub Total", "VAT", "$ 3.00", "11.00", "4.40"};
}

void PurchasePrintTest::pdfOfEachTemplate()
{
    QFETCH(bool, taxIncluding);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, absent);
    const QString text = pdfOf(order(taxIncluding), &items);
    // Text both templates must print, including vendor, shipping, captions, items and notes.
    for (const QString& common :
         {"PURCHASE ORDER", "Corner Shop", "Sent Date : 2026/05/06 09:08:07", "Vendor :", "Paper Co", "1 Mill Road",
          "555-0101", "Ship To :", "Back Store", "Delivery Date", "2026/05/20", "Ship Via", "Courier", "P.Order Nr.",
          "Quantity", "Product Code", "Unit Price", "Line Total", "3 Box", "Copy paper", "Old pens", "Notes",
          "Ring the bell"})
        QVERIFY2(text.contains(common), qPrintable(QStringLiteral("%1 in: %2").arg(common, text)));
    // The unit of the old pens is never printed, since its flag is off.
    QVERIFY2(!text.contains(QLatin1String("2 Pack")), qPrintable(text));
    for (const QString& expected : shown)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in: ") + text));
    for (const QString& unexpected : absent)
        QVERIFY2(!text.contains(unexpected), qPrintable(unexpected + QStringLiteral(" in: ") + text));
}

void PurchasePrintTest::companySwitches()
{
    // With this setting off, the company name is left off the PDF while the vendor still prints.
    AppContext::instance()->settings->setValue(QStringLiteral("printCompanyInfoLarge"), false);
    const QString text = pdfOf(order(false), &items);
    QVERIFY2(!text.contains(QLatin1String("Corner Shop")), qPrintable(text));
    QVERIFY(text.contains(QLatin1String("Paper Co")));
}

// "Save as PDF" writes the engine's fixed file and opens it.
void PurchasePrintTest::emptyNameWritesFixedPdf()
{
    // Removed first, so the later read cannot pass on a file left by an earlier run.
    QFile::remove(dataPdfPath());
    UrlRecorder recorder;
    PurchaseOrderOutput(order(true), &items).PrintToPDF(QString());
    // Exactly one URL is recorded: the local file just written.
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(dataPdfPath())});
    QVERIFY(pdfText(dataPdfPath()).contains(QLatin1String("Copy paper")));
}

void PurchasePrintTest::emailDraft_data()
{
    QTest::addColumn<QString>("number");
    QTest::newRow("saved order") << "7";
    QTest::newRow("no number") << "";
}

void PurchasePrintTest::emailDraft()
{
    QFETCH(QString, number);
    PurchaseOrderPrintout printout = order(false);
    printout.orderNumber = number;
    // Taken before sending, so the seconds in the attachment's name must be at least this value.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    UrlRecorder recorder;
    PurchaseOrderOutput(printout, &items).sendEmail(nullptr);
    QCOMPARE(recorder.urls.size(), 1);
    QFile file(recorder.urls.value(0).toLocalFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The draft is read as Latin-1, and its header lines end in CRLF.
    const QString draft = QString::fromLatin1(file.readAll());
    QVERIFY(draft.contains(QLatin1String("To: orders@paper.example\r\n")));
    QVERIFY(draft.contains(QStringLiteral("Subject: POrder No. %1\r\n").arg(number)));
    QVERIFY(draft.contains(QLatin1String("Please find attached the purchase order.")));
    // The name is "POrder_<number>_<seconds>.pdf"; for an order without a number this reads
    // "POrder__<seconds>.pdf".
    const QRegularExpression attached(QStringLiteral("filename=\"POrder_%1_(\\d+)\\.pdf\"").arg(number));
    const QRegularExpressionMatch match = attached.match(draft);
    QVERIFY2(match.hasMatch(), qPrintable(draft.left(800)));
    QVERIFY(match.captured(1).toLongLong() >= before);
    // The attachment's path is rebuilt from the PDF folder and the matched seconds to prove the
    // file was really written there.
    const QString path = ReportEngine::pdfFolder() + QStringLiteral("/POrder_%1_%2.pdf").arg(number, match.captured(1));
    QVERIFY(draft.contains(QLatin1String("ATTACHED FILE PATH: ")));
    QVERIFY(pdfText(path).contains(QLatin1String("Copy paper")));
}

void PurchasePrintTest::stockCheck_data()
{
    QTest::addColumn<QString>("orderNumber");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("buttonShown");
    QTest::addColumn<bool>("buttonEnabled");
    // An open order with a number shows an enabled add button; a closed order hides it; number
    // "-1" shows it disabled.
    QTest::newRow("open order") << "7" << false << true << true;
    QTest::newRow("closed order") << "7" << true << false << true;
    QTest::newRow("order without number") << "-1" << false << true << false;
}

void PurchasePrintTest::stockCheck()
{
    QFETCH(QString, orderNumber);
    QFETCH(bool, closed);
    QFETCH(bool, buttonShown);
    QFETCH(bool, buttonEnabled);
    const int category = InventoryTest::addCategory(conn, QStringLiteral("Ink"));
    const int low = InventoryTest::addProduct(conn, category, QStringLiteral("INK1"), QStringLiteral("Black ink"));
    const int full = InventoryTest::addProduct(conn, category, QStringLiteral("INK2"), QStringLiteral("Red ink"));
    InventoryTest::addStock(conn, low, QStringLiteral("S1"));
    InventoryTest::addStock(conn, full, QStringLiteral("S2"));
    // S1 is lowered to 4, so a threshold of 5 lists only INK1; S2 keeps the quantity addStock gave
    // it.
    QVERIFY(QSqlQuery(conn).exec(QStringLiteral("UPDATE tblInventory SET QUANTITY = 4 WHERE BAR_CODE = 'S1'")));

    ModalResponder responder;
    // The first queued handler answers the threshold question with 5.
    responder.answerWith([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEditValue"))->setText(QStringLiteral("5"));
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
    QString heading;
    QStringList codes;
    bool shown = false;
    bool enabled = false;
    // The second handler inspects the viewer, then closes it so that checkStockLevels can return.
    responder.answerWith([&](QWidget* viewer) {
        heading = viewer->findChild<QLabel*>(QStringLiteral("labelHeading"))->text();
        const QAbstractItemModel* list = viewer->findChild<QTableView*>(QStringLiteral("tableViewItems"))->model();
        for (int row = 0; row < list->rowCount(); ++row)
            codes << list->index(row, 0).data().toString();
        const QPushButton* add = viewer->findChild<QPushButton*>(QStringLiteral("pushAddToPurchaseOrder"));
        shown = !add->isHidden();
        enabled = add->isEnabled();
        viewer->close();
    });
    // Returns true once the check has run through to the viewer.
    QVERIFY(checkStockLevels(orderNumber, closed));
    QVERIFY(responder.waitDone());
    QCOMPARE(heading, QStringLiteral("STOCK LEVEL LESS THAN (5)"));
    QCOMPARE(codes, QStringList{"INK1"});
    QCOMPARE(shown, buttonShown);
    QCOMPARE(enabled, buttonEnabled);
}

void PurchasePrintTest::stockCheckRefusesThreshold_data()
{
    QTest::addColumn<QString>("typed");
    // Neither text is a whole number, so both are refused before any check runs.
    QTest::newRow("injection") << "5 OR 1=1";
    QTest::newRow("fraction") << "2.5";
}

void PurchasePrintTest::stockCheckRefusesThreshold()
{
    QFETCH(QString, typed);
    ModalResponder responder;
    responder.answerWith([typed](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEditValue"))->setText(typed);
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
    // The Ok answers the box explaining the refusal.
    responder.answer(QMessageBox::Ok);
    QVERIFY(!checkStockLevels(QStringLiteral("7"), false));
    QVERIFY(responder.waitDone());
    // Two dialogs are seen: the question and the refusal box.
    QCOMPARE(responder.seen.size(), 2);
    QCOMPARE(responder.seen.last().title, QStringLiteral("Check Stock Levels"));
    QCOMPARE(responder.seen.last().text, QStringLiteral("The low stock value must be a whole number, such as 5."));
}

// The editor's print and PDF buttons print the form as shown, unsaved.
void PurchasePrintTest::editorOutputs()
{
    // Removed first, so that the check below reads only the file this click writes.
    QFile::remove(dataPdfPath());
    AddEditPurchaseOrder editor(nullptr, nullptr);
    child<QLineEdit>(editor, "lineEditShipVia")->setText(QStringLiteral("Night train"));
    UrlRecorder recorder;
    // The editor's PDF button is labelled "Save as PDF".
    QCOMPARE(child<QPushButton>(editor, "pushPrintToPDF")->text(), QStringLiteral("Save as PDF"));
    child<QPushButton>(editor, "pushPrintToPDF")->click();
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(dataPdfPath())});
    const QString text = pdfText(dataPdfPath()).simplified();
    QVERIFY2(text.contains(QLatin1String("PURCHASE ORDER")) && text.contains(QLatin1String("Night train")),
             qPrintable(text));
    QFile::remove(dataPdfPath());
    child<QPushButton>(editor, "pushPrint")->click(); // the report printer prints to PDF by default
    QVERIFY(pdfText(dataPdfPath()).contains(QLatin1String("Night train")));
    ModalResponder responder;
    responder.answer(QMessageBox::Cancel);
    child<QPushButton>(editor, "pushPreview")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.first().className, QStringLiteral("QPrintPreviewDialog"));
    // Printing, saving as PDF and previewing leave the order unsaved: the table is still empty.
    QCOMPARE(rows(conn, QStringLiteral("SELECT COUNT(*) FROM tblPOrders")), QStringList{"0"});
}

void PurchasePrintTest::editorEmailsNewOrderSavedFirst()
{
    addVendor(conn, QStringLiteral("Paper Co"), QStringLiteral("orders@paper.example"));
    AddEditPurchaseOrder editor(nullptr, nullptr);
    // The vendor carries the e-mail address the draft is sent to.
    child<QComboBox>(editor, "comboVendors")->setCurrentText(QStringLiteral("Paper Co"));
    UrlRecorder recorder;
    child<QPushButton>(editor, "pusSendEmail")->click();
    const QString number = child<QLineEdit>(editor, "linePoNumber")->text();
    // Sending from a new order saves it first, so the number field then holds the new id.
    QVERIFY(number.toInt() > 0);
    // That id is the only order row, and it appears in both the subject and the attachment name.
    QCOMPARE(rows(conn, QStringLiteral("SELECT ID FROM tblPOrders")), QStringList{number});
    QCOMPARE(recorder.urls.size(), 1);
    QFile file(recorder.urls.value(0).toLocalFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString draft = QString::fromLatin1(file.readAll());
    QVERIFY(draft.contains(QLatin1String("To: orders@paper.example\r\n")));
    QVERIFY(draft.contains(QStringLiteral("Subject: POrder No. %1\r\n").arg(number)));
    QVERIFY(draft.contains(QStringLiteral("filename=\"POrder_%1_").arg(number)));
}

// Check Stock Levels on a new order saves it first; the listed stock is added to its number.
void PurchasePrintTest::editorStockCheckOnNewOrder()
{
    const int category = InventoryTest::addCategory(conn, QStringLiteral("Ink"));
    const int low = InventoryTest::addProduct(conn, category, QStringLiteral("INK1"), QStringLiteral("Black ink"));
    InventoryTest::addStock(conn, low, QStringLiteral("S1"));
    AddEditPurchaseOrder editor(nullptr, nullptr);
    ModalResponder responder;
    // The threshold question is answered with 11.
    responder.answerWith([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEditValue"))->setText(QStringLiteral("11"));
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
    responder.answerWith([](QWidget* viewer) {
        QPushButton* add = viewer->findChild<QPushButton*>(QStringLiteral("pushAddToPurchaseOrder"));
        // The click is deferred with a zero-delay timer so it runs from the event loop after this
        // handler returns.
        QTimer::singleShot(0, add, &QPushButton::click);
    });
    // Ok confirms the "Items added" box; the fourth queued handler then closes the viewer.
    responder.answer(QMessageBox::Ok);
    responder.answerWith([](QWidget* viewer) { viewer->close(); });
    child<QPushButton>(editor, "pushButton")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(2).text, QStringLiteral("Items added to purchase order."));
    const QString number = child<QLineEdit>(editor, "linePoNumber")->text();
    QVERIFY(number.toInt() > 0);
    // The single detail row links the just-saved order to the low-stock product.
    QCOMPARE(rows(conn, QStringLiteral("SELECT PORDER_ID, PRODUCT_ID FROM tblPODetails")),
             QStringList{QStringLiteral("%1|%2").arg(number).arg(low)});
    // The editor's own item table shows the added line.
    QCOMPARE(child<QTableView>(editor, "tableView")->model()->rowCount(), 1);
}

void PurchasePrintTest::stockCheckLeftWithoutAValue_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("escape") << true;
    QTest::newRow("OK with nothing typed") << false;
}

// Leaving the question without a value checks nothing and says nothing.
void PurchasePrintTest::stockCheckLeftWithoutAValue()
{
    QFETCH(bool, escape);
    ModalResponder responder;
    // Either way, the question is left with no value typed.
    responder.answerWith([escape](QWidget* dialog) {
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
    responder.answer(QMessageBox::Ok); // for a box that must not come
    QVERIFY(!checkStockLevels(QStringLiteral("7"), false));
    // The Ok answer is still pending and only the question was seen, so no message box came.
    QCOMPARE(responder.pending(), 1);
    QCOMPARE(responder.seen.size(), 1);
}

TILLVANE_TEST_MAIN(PurchasePrintTest)
#include "tst_purchaseprint.moc"
