/*
 * Tests the barcode label dialog end to end: its defaults, its two modes, preview redraws, copying
 * the label image, the checks on typed values, and the PDF label sheet made from typed lines or
 * from the inventory screen's stock list. Each test builds a BarcodeSettings, with no stock view
 * or with the inventory screen's table, and drives its widgets by object name through child<>.
 * Modal tips and message boxes are answered by a ModalResponder, and opened files are caught by a
 * UrlRecorder. The sheet at BarcodePrinter::sheetPath() is then read back with the LabelReader
 * helpers. init() runs before every test and resets the shared database, the settings and the
 * sheet file, so each test starts from one product and no sheet.
 */
#include "barcodes/barcodeprinter.h"
#include "barcodes/barcodesettings.h"
#include "foundation/logic/messagesettings.h"
#include "inventory/inventorymanagement.h"
#include "tests/barcodes/labelreader.h"
#include "tests/inventory/childwidget.h"
#include "tests/inventory/inventorytesthelpers.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QHeaderView>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using namespace InventoryTest;
using namespace LabelReader;

namespace {

// Prefix of the message boxes the printing-mode checks show, joined to the message with ": ";
// design-mode boxes carry "Barcode Generator" instead, as copyImageRefusesEmptyLabel shows.
const char kGenerator[] = "Barcode Label Generator";

// A new pixmap on the preview label gives a new cache key, so comparing keys before and after an
// edit tells whether the preview was redrawn, without comparing pixels.
qint64 previewKey(BarcodeSettings& dialog)
{
    return child<QLabel>(dialog, "labelBarcodeImage")->pixmap(Qt::ReturnByValue).cacheKey();
}

// setText emits textChanged but not textEdited, so only dialog handlers tied to textChanged see
// these edits.
void setField(BarcodeSettings& dialog, const char* name, const QString& text)
{
    child<QLineEdit>(dialog, name)->setText(text);
}

// Takes any QWidget because it reads tip windows as well as the dialog.
QString boxText(QWidget& dialog, const char* name)
{
    return child<QTextEdit>(dialog, name)->toPlainText();
}

// The first rows of the stock rows' table as its visible cells joined by '|'.
QStringList shownRows(QWidget& dialog, int count)
{
    // The table is looked up by name on whichever window is passed, so this also works on the
    // dialog opened from the inventory screen.
    auto* table = child<QTableView>(dialog, "tableStockRows");
    QStringList rows;
    // Rows past the model's end give invalid indexes whose data is empty, so they come back as
    // bare separators, such as "||" for three shown columns.
    for (int row = 0; row < count; ++row) {
        QStringList cells;
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            // Hidden columns are left out so the string matches what the user sees, such as
            // "S0001|Organic Oat Milk 1L|0.00".
            if (!table->isColumnHidden(column))
                cells << table->model()->index(row, column).data().toString();
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Keeps the text of the tip that opens next and closes it.
std::function<void(QWidget*)> readTip(QString* text)
{
    // Only the pointer is captured, so the caller's string must outlive the responder; closing the
    // tip ends its modal loop so the next box can open.
    return [text](QWidget* tip) {
        *text = boxText(*tip, "txtMessage");
        tip->close();
    };
}

} // namespace

// Each slot builds its own dialog; the members hold only the shared database, its connection, the
// product that init() adds and the sheet's path.
class BarcodeSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void defaultsOnEveryOpening();
    void modes();
    void previewRedraw_data();
    void previewRedraw();
    void copyImage();
    void copyImageRefusesEmptyLabel();
    void tipComesBeforeEmptyBoxMessage();
    void refusedValues_data();
    void refusedValues();
    void typedLinesStayMatched();
    void printingModeKeepsTypeReadableAndLinesSideBySide();
    void unwritableSheetIsReportedNotOpened();
    void stockListPrintsEveryRow();
    void stockListButtonPrintsSixLabelsInRowOrder();
    void unsortedStockListIsReadInOneStatement_data();
    void unsortedStockListIsReadInOneStatement();

private:
    // The test database is created once in initTestCase and emptied of products before each test.
    TestDatabase db{QStringLiteral("labels")};
    QSqlDatabase conn;
    // Stays -1 until init() has added the product; init() fails the test if the insert did not
    // give a positive id.
    int productId = -1;
    // Every printing test checks this one path, so init() deletes the file and a later exists()
    // check means the current test wrote it.
    QString pdf;
};

void BarcodeSettingsTest::initTestCase()
{
    QString error;
    QVERIFY2(createShopInventory(db, &error), qPrintable(error));
    conn = db.connection();
    // The path is read once, as every test expects the sheet at the same place.
    pdf = BarcodePrinter::sheetPath();
}

void BarcodeSettingsTest::init()
{
    // Products go first, so addProduct below is the only product and every stock row names it.
    QVERIFY(clearProducts(conn));
    // Cleared settings give the dialog its defaults and reset the message flags that tests turn
    // on.
    TestSupport::clearSettings();
    // Tips stay closed unless a test sets a flag's show to true, so most tests see only the
    // message boxes.
    silenceTips();
    QFile::remove(pdf);
    productId = addProduct(conn, addCategory(conn, QStringLiteral("Food")), QStringLiteral("P1"),
                           QStringLiteral("Organic Oat Milk 1L"));
    QVERIFY(productId > 0);
}

// Opens the dialog twice and changes every field in the first run, so the second run proves that
// nothing is kept between openings.
void BarcodeSettingsTest::defaultsOnEveryOpening()
{
    const char* const fields[] = {"lineWidth",    "lineHeight",      "lineSpacing",       "lineFontSize",
                                  "lineQuantity", "lineRowsPerPage", "lineColumnsPerPage"};
    const QStringList defaults{"215", "100", "10", "12", "1", "10", "4"};
    for (int opening = 0; opening < 2; ++opening) {
        BarcodeSettings dialog(nullptr, nullptr);
        QStringList texts;
        for (const char* field : fields)
            texts << child<QLineEdit>(dialog, field)->text();
        QCOMPARE(texts, defaults);
        auto* types = child<QComboBox>(dialog, "comboTypes");
        QCOMPARE(types->currentText(), QStringLiteral("CODE128"));
        // The combo and symbologyNumbers both have 69 entries, and the last combo item is also a
        // key of the map.
        QCOMPARE(types->count(), 69);
        QCOMPARE(types->itemText(68), QStringLiteral("HIBC_AZTEC"));
        QCOMPARE(dialog.symbologyNumbers.size(), 69);
        QCOMPARE(dialog.symbologyNumbers.value(QStringLiteral("QRCODE")), 58);
        QCOMPARE(dialog.symbologyNumbers.value(QStringLiteral("HIBC_AZTEC")), 112);
        QVERIFY(child<QCheckBox>(dialog, "checkPrintProductName")->isChecked());
        QVERIFY(child<QCheckBox>(dialog, "checkPrintProductPrice")->isChecked());
        QVERIFY(child<QRadioButton>(dialog, "radioDesignMode")->isChecked());
        QVERIFY(boxText(dialog, "textEditCodeValues").isEmpty());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Barcode Generator"));

        // Changes made in this run are gone in the next.
        for (const char* field : fields)
            setField(dialog, field, QStringLiteral("7"));
        types->setCurrentText(QStringLiteral("QRCODE"));
        child<QCheckBox>(dialog, "checkPrintProductName")->setChecked(false);
        // The dialog is destroyed at the end of each pass, so these changes must not reach the
        // next one.
        child<QRadioButton>(dialog, "radioPrintingMode")->setChecked(true);
    }
}

void BarcodeSettingsTest::modes()
{
    BarcodeSettings dialog(nullptr, nullptr);
    const char* const printingOnly[] = {"groupPrinting", "groupPrintLayout", "groupQuantity"};
    // Takes an array of exactly three group names and returns, for each, whether it is shown.
    const auto shown = [&dialog](const char* const(&groups)[3]) {
        QList<bool> visible;
        for (const char* group : groups)
            visible << !child<QGroupBox>(dialog, group)->isHidden();
        return visible;
    };
    // Design mode is the default: the printing groups are hidden, the design group is shown, and
    // the button copies instead of generating.
    QCOMPARE(shown(printingOnly), QList<bool>({false, false, false}));
    QVERIFY(!child<QGroupBox>(dialog, "groupDesign")->isHidden());
    QCOMPARE(child<QPushButton>(dialog, "pushOk")->text(), QStringLiteral("Copy Image"));

    child<QRadioButton>(dialog, "radioPrintingMode")->setChecked(true);
    // Both radios are auto-exclusive, so checking printing mode unchecks design mode.
    QVERIFY(!child<QRadioButton>(dialog, "radioDesignMode")->isChecked());
    QCOMPARE(shown(printingOnly), QList<bool>({true, true, true}));
    QVERIFY(child<QGroupBox>(dialog, "groupDesign")->isHidden());
    QCOMPARE(child<QPushButton>(dialog, "pushOk")->text(), QStringLiteral("Generate"));

    // Switching back hides the printing groups again and restores the button's text.
    child<QRadioButton>(dialog, "radioDesignMode")->setChecked(true);
    QCOMPARE(shown(printingOnly), QList<bool>({false, false, false}));
    QCOMPARE(child<QPushButton>(dialog, "pushOk")->text(), QStringLiteral("Copy Image"));
}

// Layout fields and the type redraw the preview only in design mode, name and price are tried in
// design mode only, and the code value redraws it in both modes.
void BarcodeSettingsTest::previewRedraw_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("printingMode");
    QTest::addColumn<bool>("redraws");
    for (const char* field : {"lineWidth", "lineHeight", "lineSpacing", "lineFontSize", "comboTypes"}) {
        // addRow formats the row name with the field's name, giving a design-mode row and a
        // printing-mode row for each of the five fields.
        QTest::addRow("%s in design mode", field) << field << false << true;
        QTest::addRow("%s in printing mode", field) << field << true << false;
    }
    QTest::newRow("name") << "lineProductName" << false << true;
    QTest::newRow("price") << "linePrice" << false << true;
    QTest::newRow("code in design mode") << "lineCodeValue" << false << true;
    QTest::newRow("code in printing mode") << "lineCodeValue" << true << true;
}

void BarcodeSettingsTest::previewRedraw()
{
    QFETCH(QString, field);
    QFETCH(bool, printingMode);
    BarcodeSettings dialog(nullptr, nullptr);
    // In design rows setChecked(false) leaves an unchecked radio as it is, so the dialog stays in
    // design mode.
    child<QRadioButton>(dialog, "radioPrintingMode")->setChecked(printingMode);
    const qint64 before = previewKey(dialog);
    // The combo gets QRCODE and each line edit gets "20"; both differ from the defaults (CODE128
    // and 215, 100, 10, 12), so each edit is a real change.
    if (auto* combo = qobject_cast<QComboBox*>(dialog.findChild<QWidget*>(field)))
        combo->setCurrentText(QStringLiteral("QRCODE"));
    else
        setField(dialog, field.toLatin1().constData(), QStringLiteral("20"));
    // QTEST compares whether the key changed with the row's "redraws" column.
    QTEST(previewKey(dialog) != before, "redraws");
}

void BarcodeSettingsTest::copyImage()
{
    // Turns this flag on so the copy shows its tip before the confirmation box.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_38")).show = true;
    BarcodeSettings dialog(nullptr, nullptr);
    setField(dialog, "lineCodeValue", QStringLiteral("11"));
    ModalResponder responder;
    QString tip;
    // The tip comes first and is read and closed; then the message box is answered with Ok.
    responder.answerWith(readTip(&tip));
    responder.answer(QMessageBox::Ok);
    child<QPushButton>(dialog, "pushOk")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.first().className, QStringLiteral("ErrorDialog"));
    QCOMPARE(responder.seen.first().title, QStringLiteral("Barcode Generator"));
    QVERIFY(tip.startsWith(QLatin1String("Barcode image has been copied to clipboard. You can paste it")));
    QVERIFY(tip.contains(QLatin1String("If you switch to Printing mode, then you can print to PDF")));
    QCOMPARE(boxesSeen(responder).last(),
             QStringLiteral("BarCode Generator: Barcode image has been copied, and you can paste to other documents "
                            "or work sheets."));

    // The label with 10 white pixels above and below, cut where the preview centred it.
    const QImage copied = QApplication::clipboard()->image();
    // 215 is the default width, and the default height of 100 plus 10 pixels above and below gives
    // 120.
    QCOMPARE(copied.size(), QSize(215, 120));
    const QPixmap preview = child<QLabel>(dialog, "labelBarcodeImage")->pixmap(Qt::ReturnByValue);
    // The copy is cut from the preview at the centre offset: a preview 415 pixels wide would give
    // x = (415 - 215) / 2 = 100.
    QCOMPARE(copied, preview.copy((preview.width() - 215) / 2, 0, 215, 120).toImage());
}

void BarcodeSettingsTest::copyImageRefusesEmptyLabel()
{
    // A cleared clipboard makes the null image at the end show that nothing was copied.
    QApplication::clipboard()->clear();
    BarcodeSettings dialog(nullptr, nullptr);
    // Width 0 is below the allowed range, so the copy stops at the check with the design-mode
    // title.
    setField(dialog, "lineWidth", QStringLiteral("0"));
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    child<QPushButton>(dialog, "pushOk")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(boxesSeen(responder),
             QStringList{"Barcode Generator: Barcode Width must be a whole number from 1 to 909."});
    QVERIFY(QApplication::clipboard()->image().isNull());
}

// With no code values in printing mode, the tip still shows first, then the empty-box message, and
// no sheet is written or opened.
void BarcodeSettingsTest::tipComesBeforeEmptyBoxMessage()
{
    MessageSettings::instance()->flag(QStringLiteral("err_msg_22")).show = true;
    UrlRecorder opened;
    BarcodeSettings dialog(nullptr, nullptr);
    child<QRadioButton>(dialog, "radioPrintingMode")->setChecked(true);
    ModalResponder responder;
    QString tip;
    responder.answerWith(readTip(&tip));
    responder.answer(QMessageBox::Ok);
    child<QPushButton>(dialog, "pushOk")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.size(), 2);
    QCOMPARE(responder.seen.first().className, QStringLiteral("ErrorDialog"));
    QCOMPARE(responder.seen.first().title, QStringLiteral("Barcode Generator"));
    QVERIFY(tip.startsWith(QLatin1String("Barcode generator will generate the barcode labels")));
    QVERIFY(tip.endsWith(QLatin1String("which you can paste to your inventory or stock items.")));
    QCOMPARE(boxesSeen(responder).last(),
             QStringLiteral("Barcode Label Generator: Please enter one or more code values in the box."));
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(opened.urls.isEmpty());
}

// Each row breaks one field and keeps the others at their defaults; non-numeric, empty and
// negative text get the same message as an out-of-range number.
void BarcodeSettingsTest::refusedValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("rows 0") << "lineRowsPerPage"
                            << "0"
                            << "Rows per Page must be a whole number of 1 or more.";
    QTest::newRow("rows abc") << "lineRowsPerPage"
                              << "abc"
                              << "Rows per Page must be a whole number of 1 or more.";
    QTest::newRow("columns empty") << "lineColumnsPerPage"
                                   << ""
                                   << "Columns per Page must be a whole number of 1 or more.";
    QTest::newRow("width 0") << "lineWidth"
                             << "0"
                             << "Barcode Width must be a whole number from 1 to 909.";
    QTest::newRow("height -5") << "lineHeight"
                               << "-5"
                               << "Barcode Height must be a whole number from 1 to 1286.";
    // A quantity of 0 is allowed, so -1 is the first refused value.
    QTest::newRow("quantity -1") << "lineQuantity"
                                 << "-1"
                                 << "Quantity per Code must be a whole number of 0 or more.";
}

void BarcodeSettingsTest::refusedValues()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    UrlRecorder opened;
    BarcodeSettings dialog(nullptr, nullptr);
    // The dialog is shown so the final isVisible() can prove a refusal leaves it open.
    dialog.show();
    child<QRadioButton>(dialog, "radioPrintingMode")->setChecked(true);
    // Two code values keep the empty-box check from firing, so the only box comes from the broken
    // field.
    child<QTextEdit>(dialog, "textEditCodeValues")->setPlainText(QStringLiteral("11\n12"));
    setField(dialog, field.toLatin1().constData(), value);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    child<QPushButton>(dialog, "pushOk")->click();
    QVERIFY(responder.waitDone());
    // Exactly one box, titled with kGenerator.
    QCOMPARE(boxesSeen(responder), QStringList{QLatin1String(kGenerator) + QStringLiteral(": ") + message});
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(opened.urls.isEmpty());
    QVERIFY(dialog.isVisible());
}

// The three boxes are matched line by line, with a missing line counting as empty: codes "11", "",
// "12", names "Oats", "Tea" and price "2.50" give labels "Oats $2.50", "Tea $" and "$".
void BarcodeSettingsTest::typedLinesStayMatched()
{
    UrlRecorder opened;
    BarcodeSettings dialog(nullptr, nullptr);
    child<QRadioButton>(dialog, "radioPrintingMode")->setChecked(true);
    child<QTextEdit>(dialog, "textEditCodeValues")->setPlainText(QStringLiteral("11\n\n12"));
    child<QTextEdit>(dialog, "textProductNames")->setPlainText(QStringLiteral("Oats\nTea"));
    child<QTextEdit>(dialog, "textPricesValues")->setPlainText(QStringLiteral("2.50"));
    child<QPushButton>(dialog, "pushOk")->click();
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(pdf)});

    const LabelSettings settings = generatorDefaults();
    QStringList lines;
    for (int label = 0; label < 3; ++label) {
        const QRect box = labelBox(label, settings);
        // Reads only the top 45 pixels of each label, where the name and price are printed.
        lines << textIn(pdf, 1, QRect(box.x(), box.y(), box.width(), 45)).simplified();
    }
    QCOMPARE(lines, QStringList({"Oats $2.50", "Tea $", "$"}));
    // The blank code line still gets a label; its barcode area shows the renderer's error text
    // instead of being skipped.
    QCOMPARE(textIn(pdf, 1, labelBox(1, settings).adjusted(0, 50, 0, 0)), QStringLiteral("Error 778: No input data"));
    // The second label decodes to nothing, so the codes keep their places 11, blank, 12.
    QCOMPARE(decodeLabels(pdf, 1, 3, settings), QStringList({"11", "", "12"}));
}

// In printing mode the three boxes share the width: a long name must not wrap
// onto the next code's line, and the type box must still show its whole name.
void BarcodeSettingsTest::printingModeKeepsTypeReadableAndLinesSideBySide()
{
    // The dialog opens over the main window, whose theme styles it from the start.
    QWidget mainWindow;
    // The theme comes from the program's resources; the dialog inherits it as a child of
    // mainWindow.
    QFile theme(QStringLiteral(":/resources/stylesheets/WindowsStyleSheetLight.txt"));
    QVERIFY(theme.open(QIODevice::ReadOnly | QIODevice::Text));
    mainWindow.setStyleSheet(QString::fromUtf8(theme.readAll()));
    BarcodeSettings dialog(&mainWindow, nullptr);
    child<QRadioButton>(dialog, "radioPrintingMode")->setChecked(true);
    auto* codes = child<QTextEdit>(dialog, "textEditCodeValues");
    auto* names = child<QTextEdit>(dialog, "textProductNames");
    codes->setPlainText(QStringLiteral("S1\nS2"));
    // A name of 101 characters with one space in it, followed by a second line, so a wrapped first
    // line would push "Tea" below "S2".
    names->setPlainText(QString(50, QLatin1Char('W')) + QStringLiteral(" ") + QString(50, QLatin1Char('W'))
                        + QStringLiteral("\nTea"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The top of block 1 is where the second typed line starts in each box.
    const auto secondLineTop = [](QTextEdit* box) {
        QTextCursor cursor(box->document()->findBlockByNumber(1));
        return box->cursorRect(cursor).top();
    };
    QCOMPARE(secondLineTop(names), secondLineTop(codes));

    auto* types = child<QComboBox>(dialog, "comboTypes");
    int widest = 0;
    // The widest item text in the combo's own font is the smallest width that shows every type
    // name whole.
    for (int i = 0; i < types->count(); ++i)
        widest = qMax(widest, types->fontMetrics().horizontalAdvance(types->itemText(i)));
    // On failure the message gives the combo's actual width.
    QVERIFY2(types->width() > widest, qPrintable(QString::number(types->width())));
}

void BarcodeSettingsTest::unwritableSheetIsReportedNotOpened()
{
    // A folder where the sheet goes can be neither removed nor written.
    QVERIFY(QDir().mkpath(pdf));
    UrlRecorder opened;
    BarcodeSettings dialog(nullptr, nullptr);
    child<QRadioButton>(dialog, "radioPrintingMode")->setChecked(true);
    child<QTextEdit>(dialog, "textEditCodeValues")->setPlainText(QStringLiteral("11"));
    ModalResponder responder;
    // Two Oks: one for the PDF printer's box and one for the generator's.
    responder.answer(QMessageBox::Ok);
    responder.answer(QMessageBox::Ok);
    child<QPushButton>(dialog, "pushOk")->click();
    QVERIFY(responder.waitDone());
    // Removed before the checks, because a failed QCOMPARE returns at once and would leave the
    // folder to block later tests' sheets.
    QDir(pdf).removeRecursively();
    // The printer's box comes first, then the generator's own report; both name the path.
    QCOMPARE(
        boxesSeen(responder),
        QStringList({QStringLiteral("PDF Print: File [%1] is already opened, or locked. Please close this PDF file "
                                    "and print again.")
                         .arg(pdf),
                     QStringLiteral("Barcode Label Generator: The label sheet could not be written to %1.").arg(pdf)}));
    QVERIFY(opened.urls.isEmpty());
}

void BarcodeSettingsTest::stockListPrintsEveryRow()
{
    // More rows than the stock list's first fetch: the sheet still takes them all.
    QVERIFY(addManyStock(conn, productId, 300));
    InventoryManagement screen(nullptr, false);
    auto* view = child<QTableView>(screen, "tableViewItems");
    // Only the first row is selected, yet every row goes on the sheet.
    view->selectRow(0);
    UrlRecorder opened;
    // Passing the view makes the dialog list that view's stock rows in its table.
    BarcodeSettings dialog(nullptr, view);
    child<QRadioButton>(dialog, "radioPrintingMode")->setChecked(true);
    QCOMPARE(shownRows(dialog, 2), QStringList({"S0001|Organic Oat Milk 1L|0.00", "S0002|Organic Oat Milk 1L|0.00"}));
    // Each shown column is wide enough for its whole title and its first rows' codes and names.
    auto* rows = child<QTableView>(dialog, "tableStockRows");
    // A hidden column is skipped; a shown one must fit both its header and the first row's
    // content.
    for (int column = 0; column < rows->model()->columnCount(); ++column) {
        if (!rows->isColumnHidden(column))
            QVERIFY2(rows->columnWidth(column) >= qMax(rows->horizontalHeader()->sectionSizeHint(column),
                                                       rows->sizeHintForIndex(rows->model()->index(0, column)).width()),
                     qPrintable(rows->model()->headerData(column, Qt::Horizontal).toString()));
    }
    child<QPushButton>(dialog, "pushOk")->click();
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(pdf)});
    // 300 labels at 40 per page fill 7 pages and 20 labels of an eighth.
    QCOMPARE(pageCount(pdf), 8); // 40 labels a page
    // Reads 21 labels on page 8 and keeps the last two: label 20 is S0300, and slot 21 is empty.
    QCOMPARE(decodeLabels(pdf, 8, 21, generatorDefaults()).mid(19), QStringList({"S0300", ""}));
}

void BarcodeSettingsTest::stockListButtonPrintsSixLabelsInRowOrder()
{
    // Inserted out of order so the sorted list's order can be told apart from insertion order.
    for (const char* code : {"C-3", "A-1", "B-2"})
        QVERIFY(addStock(conn, productId, QLatin1String(code)) > 0);
    InventoryManagement screen(nullptr, false);
    // Selects the third row; the dialog still takes all three.
    child<QTableView>(screen, "tableViewItems")->selectRow(2);
    UrlRecorder opened;
    ModalResponder responder;
    QStringList boxes;
    // The dialog opened by the button is modal, so it is checked and driven here: it must open in
    // printing mode, its rows are kept, quantity 2 is set, then it generates and closes.
    responder.answerWith([&boxes](QWidget* window) {
        QVERIFY(child<QRadioButton>(window, "radioPrintingMode")->isChecked());
        boxes = shownRows(*window, 3);
        child<QLineEdit>(window, "lineQuantity")->setText(QStringLiteral("2"));
        child<QPushButton>(window, "pushOk")->click();
        window->close();
    });
    child<QPushButton>(screen, "pushBarcodes")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.first().className, QStringLiteral("BarcodeSettings"));
    // The stock list sorts by stock code; all rows are taken, not only the selected one.
    QCOMPARE(boxes, QStringList({"A-1|Organic Oat Milk 1L|2.25", "B-2|Organic Oat Milk 1L|2.25",
                                 "C-3|Organic Oat Milk 1L|2.25"}));
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(pdf)});
    // Quantity 2 repeats each row in turn, giving six labels, and the seventh slot is empty.
    QCOMPARE(decodeLabels(pdf, 1, 7, generatorDefaults()), QStringList({"A-1", "A-1", "B-2", "B-2", "C-3", "C-3", ""}));
    // The long product name is shortened to fit the label, followed by the price.
    QCOMPARE(textIn(pdf, 1, QRect(0, 10, 215, 45)), QStringLiteral("Organic Oat M.. $2.25"));
}

void BarcodeSettingsTest::unsortedStockListIsReadInOneStatement_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("labels");
    QTest::addColumn<QStringList>("firstCodes");
    QTest::addColumn<QString>("lastCode");
    QTest::addColumn<int>("strays");

    // The list shows its 1,200 batches unsorted, in the order they were stored: S1200 first.
    QTest::newRow("every batch") << "" << 1200 << QStringList({"S1200", "S1199", "S1198"}) << "S0001" << 0;
    // Searching "S0" matches S0001 to S0999, so 999 labels, still in stored order.
    QTest::newRow("searched by stock code") << "S0" << 999 << QStringList({"S0999", "S0998", "S0997"}) << "S0001" << 0;
    // Batches whose vendor is gone are no rows of the list, though the batches alone count them.
    QTest::newRow("batches without their vendor") << "" << 1200 << QStringList({"S1200", "S1199", "S1198"}) << "S0001"
                                                  << 30;
}

// A list too long to sort gives the sheet its rows in its own order, read by
// its statement; a sheet beyond the labels' limit is refused after a count,
// before a row is read.
void BarcodeSettingsTest::unsortedStockListIsReadInOneStatement()
{
    QFETCH(QString, search);
    QFETCH(int, labels);
    QFETCH(QStringList, firstCodes);
    QFETCH(QString, lastCode);
    QFETCH(int, strays);
    // Batches S0001 to S1200 are stored in that order, and the unsorted list shows them newest
    // first.
    QVERIFY(addManyStock(conn, productId, 1200));
    QSqlQuery query(conn);
    // Foreign key checks are turned off only long enough to store batches that name a vendor which
    // does not exist.
    QVERIFY(query.exec(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0")));
    for (int stray = 1; stray <= strays; ++stray) {
        QVERIFY(query.exec(QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, "
                                          "PURCHASE_PRICE) VALUES (%1, 999999, 'X%2', 'B', 1)")
                               .arg(productId)
                               .arg(stray)));
    }
    QVERIFY(query.exec(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1")));
    InventoryManagement screen(nullptr, false);
    auto* view = child<QTableView>(screen, "tableViewItems");
    // The test needs the list unsorted, so the sheet must follow the list's own statement order.
    QVERIFY(!view->isSortingEnabled());
    if (!search.isEmpty()) {
        child<QLineEdit>(screen, "editCode")->setText(search);
        child<QPushButton>(screen, "buttonSearch")->click();
    }
    // rowsSent on the program's inventory connection counts the rows the server sent, which shows
    // how many stock rows the dialog read.
    const QSqlDatabase program = *DatabaseManager::instance()->inventoryDatabase();
    UrlRecorder opened;
    BarcodeSettings dialog(nullptr, view);
    child<QRadioButton>(dialog, "radioPrintingMode")->setChecked(true);

    // One more than the limit allows per code: 1200 codes give 1000000 / 1200 + 1 = 834 and
    // 1,000,800 labels; 999 codes give 1002 and 1,000,998, both over 1000000.
    const int quantity = 1000000 / labels + 1;
    setField(dialog, "lineQuantity", QString::number(quantity));
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    qint64 sent = rowsSent(program);
    child<QPushButton>(dialog, "pushOk")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(boxesSeen(responder),
             QStringList(QLatin1String(kGenerator)
                         + QStringLiteral(": %1 codes of %2 labels each make %3 labels; at most 1000000 can be printed "
                                          "at once.")
                               .arg(labels)
                               .arg(quantity)
                               .arg(qint64(labels) * quantity)));
    // The counts' rows and the status questions' own, not a stock row.
    QVERIFY2(rowsSent(program) - sent <= 3, qPrintable(QString::number(rowsSent(program) - sent)));
    QVERIFY(opened.urls.isEmpty());

    // Quantity 1 keeps the sheet within the limit, so this run writes and opens it.
    setField(dialog, "lineQuantity", QStringLiteral("1"));
    sent = rowsSent(program);
    child<QPushButton>(dialog, "pushOk")->click();
    // Each stock row may be sent once, plus a couple of count rows; reading the list twice would
    // exceed this bound.
    QVERIFY2(rowsSent(program) - sent <= labels + 2, qPrintable(QString::number(rowsSent(program) - sent)));
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(pdf)});
    // Rounds up to whole pages: 1200 labels give 30 pages and 999 give 25.
    const int pages = (labels + 39) / 40;
    QCOMPARE(pageCount(pdf), pages);
    QCOMPARE(decodeLabels(pdf, 1, 3, generatorDefaults()), firstCodes);
    // Labels on the last page: 1200 - 29 * 40 = 40, and 999 - 24 * 40 = 39.
    const int onLastPage = labels - (pages - 1) * 40;
    // The last label is S0001, the first stored batch, since the list runs newest first.
    QCOMPARE(decodeLabels(pdf, pages, onLastPage, generatorDefaults()).constLast(), lastCode);
}

TILLVANE_TEST_MAIN(BarcodeSettingsTest)
#include "tst_barcodesettings.moc"
