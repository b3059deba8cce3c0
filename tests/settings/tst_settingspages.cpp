/*
 * Drives the settings dialog's pages and the quick-pay shortcut dialog from a freshly cleared
 * store, then checks what the widgets show and which keys a save writes. Before each test, init
 * clears the store, then sets the date format, an English US locale and the ADMINISTRATOR role.
 * Values read back therefore come only from the defaults or from what the test stored first. Modal
 * boxes and file choosers are answered by a ModalResponder whose answers are queued before the
 * click that opens them; its seen list records each box in order. The pole display tests read the
 * bytes that reach a pseudo-terminal pair.
 */
#include "settings/quickpayshorcuts.h"
#include "settings/securitypage.h"
#include "tests/pos/ptypair.h"
#include "tests/settings/settingsdialogdriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

// Presses the push button that field returns for this object name under window.
void click(QWidget* window, const char* button)
{
    field<QPushButton>(window, button)->click();
}

// Saves and gives the keys the save wrote besides those of the general page.
QStringList savedKeys(SettingsDialog& dialog)
{
    // Removed from the result so the lists the tests compare hold only the keys of the page under
    // test; DATE_FORMAT is among them because init stores it.
    const QStringList general = {"DATE_FORMAT",   "SUB_ITEMS_MODE", "delimiter",
                                 "scaling_factor", "scaling_mode",   "start_with_search_term",
                                 "theme",          "time_format"};
    dialog.on_pushSave_clicked();
    // The expected lists in the tests are alphabetical, so the comparisons depend on storedKeys
    // returning keys in that order.
    QStringList keys = storedKeys();
    for (const QString& key : general)
        keys.removeAll(key);
    return keys;
}

} // namespace

// Each private slot is one QTest case, run in declaration order, with initTestCase once first and
// init before every case.
class SettingsPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void printingFirstUse();
    void printingStoredValues();
    void receiptDefaults();
    void receiptClampingAndDirection();
    void posDefaults();
    void posClampingAndHiddenKeys();
    void quickPayInvalidAmount();
    void quickPayStoredAsTyped();
    void poleDefaults();
    void poleTestsSendToTheDisplay();
    void poleWithoutPort();
    void poleUnknownCommandSet();
    void imagesFolder();
    void launchPagesWriteNothing();
    void settingsModuleAloneIsRefused();
    void rolesDialogThroughTheShell();
};

void SettingsPagesTest::initTestCase()
{
    // The printing tests expect each printer combo to fall back to Print to PDF, so the whole run
    // stops here on a machine that has printers.
    QVERIFY2(QPrinterInfo::availablePrinterNames().isEmpty(), "these tests expect no installed printer");
}

void SettingsPagesTest::init()
{
    TestSupport::clearSettings();
    // Stored before every test, so savedKeys removes it, and a refused save leaves exactly this
    // one key, as the quick-pay tests check.
    settings()->setValue(QStringLiteral("DATE_FORMAT"), QStringLiteral("YYYY/MM/DD"));
    *AppContext::instance()->locale = QLocale(QLocale::English, QLocale::UnitedStates);
    AppContext::instance()->roleName = QStringLiteral("ADMINISTRATOR");
    // An empty permission list with the administrator role; the last two tests replace both with a
    // manager role and their own list.
    AppContext::instance()->setPermissions({});
}

void SettingsPagesTest::printingFirstUse()
{
    // With nothing stored, every printer combo shows Print to PDF and the large receipt radio is
    // checked.
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::PRINTING);
    for (const char* combo : {"comboReportPrinter", "comboReceiptPrinter", "combo_scondary_printer"})
        QCOMPARE(field<QComboBox>(&dialog, combo)->currentText(), QStringLiteral("Print to PDF"));
    QVERIFY(field<QRadioButton>(&dialog, "radioLargeReceipt")->isChecked());
    // The secondary printer group is hidden, yet the save below still writes its printer, its PDF
    // flag and its auto-print switch.
    QVERIFY(!field<QGroupBox>(&dialog, "group_scondary_printer")->isVisibleTo(&dialog));
    QCOMPARE(savedKeys(dialog),
             (QStringList{"ReceiptPrintToPDF", "ReportPrintToPDF", "SMALL_RECEIPT", "SecondaryPrintToPDF",
                          "auto_print_to_secondary_printer", "receiptPrinter", "reportPrinter", "secondaryPrinter"}));
    // 0 matches the large receipt radio checked above.
    QCOMPARE(stored("SMALL_RECEIPT").toInt(), 0);
    for (const char* key : {"reportPrinter", "receiptPrinter", "secondaryPrinter"})
        QCOMPARE(stored(key).toString(), QStringLiteral("Print to PDF"));
    for (const char* key : {"ReceiptPrintToPDF", "SecondaryPrintToPDF", "ReportPrintToPDF"})
        QCOMPARE(stored(key).toInt(), 1);
    QCOMPARE(stored("auto_print_to_secondary_printer").toBool(), false);
}

void SettingsPagesTest::printingStoredValues()
{
    // A printer name that no longer exists and a PDF flag of 0 must both come back from the save
    // as Print to PDF with the flag set to 1.
    settings()->setValue(QStringLiteral("receiptPrinter"), QStringLiteral("Gone Printer"));
    settings()->setValue(QStringLiteral("ReceiptPrintToPDF"), 0);
    // Stored as 2, which is neither saved value; the page shows it as small and writes 1.
    settings()->setValue(QStringLiteral("SMALL_RECEIPT"), 2);
    settings()->setValue(QStringLiteral("auto_print_to_secondary_printer"), true);
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::PRINTING);
    QCOMPARE(field<QComboBox>(&dialog, "comboReceiptPrinter")->currentText(), QStringLiteral("Print to PDF"));
    QVERIFY(field<QRadioButton>(&dialog, "radioSmallReceipt")->isChecked());
    dialog.on_pushSave_clicked();
    QCOMPARE(stored("receiptPrinter").toString(), QStringLiteral("Print to PDF"));
    QCOMPARE(stored("ReceiptPrintToPDF").toInt(), 1);
    QCOMPARE(stored("SMALL_RECEIPT").toInt(), 1);
    // The hidden secondary printer's switch passes through unchanged.
    QCOMPARE(stored("auto_print_to_secondary_printer").toBool(), true);
}

void SettingsPagesTest::receiptDefaults()
{
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::SMALL_RECEIPT);
    QVERIFY(field<QCheckBox>(&dialog, "checkPrintLogo")->isChecked());
    QCOMPARE(field<QComboBox>(&dialog, "comboPrintDirection")->currentText(), QStringLiteral("Upside Up Direction"));
    QCOMPARE(savedKeys(dialog), (QStringList{"logoSize", "marginBottom", "marginLeft", "marginRight", "marginTop",
                                             "paperWidth", "printDirection", "printLogo"}));
    // The defaults a fresh save writes, compared as integers; printLogo is checked apart because
    // it is a bool.
    const struct
    {
        const char* key;
        int value;
    } expected[] = {{"logoSize", 10},   {"paperWidth", 76},  {"marginLeft", 5},    {"marginTop", 5},
                    {"marginRight", 5}, {"marginBottom", 15}, {"printDirection", 0}};
    for (const auto& e : expected)
        QCOMPARE(stored(e.key).toInt(), e.value);
    QCOMPARE(stored("printLogo").toBool(), true);
}

void SettingsPagesTest::receiptClampingAndDirection()
{
    // Each value lies above its spin box maximum: 50 shows as 30 and 120 as 99, and the save
    // writes the clamped numbers, not the stored ones.
    settings()->setValue(QStringLiteral("logoSize"), 50);
    settings()->setValue(QStringLiteral("paperWidth"), 120);
    // 5 is outside the two stored directions; it shows as Upside Down and saves as 1.
    settings()->setValue(QStringLiteral("printDirection"), 5);
    settings()->setValue(QStringLiteral("printLogo"), false);
    {
        // Scoped so this dialog is destroyed before the stored values are read and the second
        // dialog starts from them.
        SettingsDialog dialog(nullptr);
        showPage(dialog, SettingsDialog::SMALL_RECEIPT);
        QCOMPARE(field<QSpinBox>(&dialog, "spinBoxLogoSize")->value(), 30);
        QCOMPARE(field<QSpinBox>(&dialog, "spinWidth")->value(), 99);
        QCOMPARE(field<QComboBox>(&dialog, "comboPrintDirection")->currentText(),
                 QStringLiteral("Upside Down Direction"));
        dialog.on_pushSave_clicked();
    }
    QCOMPARE(stored("logoSize").toInt(), 30);
    QCOMPARE(stored("paperWidth").toInt(), 99);
    QCOMPARE(stored("printDirection").toInt(), 1);
    QCOMPARE(stored("printLogo").toBool(), false);

    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::SMALL_RECEIPT);
    // Index 1 saves 0, the same value the defaults test shows as Upside Up Direction, so the
    // stored number is not the combo index.
    field<QComboBox>(&dialog, "comboPrintDirection")->setCurrentIndex(1);
    dialog.on_pushSave_clicked();
    QCOMPARE(stored("printDirection").toInt(), 0);
}

void SettingsPagesTest::posDefaults()
{
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::POINT_OF_SALE);
    QCOMPARE(field<QSpinBox>(&dialog, "spinRows")->value(), 3);
    QCOMPARE(field<QSpinBox>(&dialog, "spinButtonSize")->value(), 5);
    QCOMPARE(field<QLineEdit>(&dialog, "lineSalesReceiptTitle")->text(), QStringLiteral("SALES RECEIPT"));
    // The default mode group carries the receipt title, while the mode radios, the invoice title
    // and group_porder stay hidden.
    QCOMPARE(field<QGroupBox>(&dialog, "groupDefaultMode")->title(), QStringLiteral("Receipt Title"));
    for (const char* hidden : {"radioInvoiceMode", "lineInvoiceTitle", "radioReceiptMode", "labelInvoiceTitle",
                               "labelReceiptTitle", "group_porder"})
        QVERIFY2(!field(&dialog, hidden)->isVisibleTo(&dialog), hidden);
    // Every check box on the page starts checked when nothing is stored.
    for (QCheckBox* box : field<QWidget>(&dialog, "PosPage")->findChildren<QCheckBox*>())
        QVERIFY2(box->isChecked(), qPrintable(box->objectName()));
    dialog.on_pushSave_clicked();
    QCOMPARE(stored("POS_MODE").toInt(), 1);
    // Written though the invoice title field is hidden, so a fresh save fills in this default.
    QCOMPARE(stored("invoice_title").toString(), QStringLiteral("SALES INVOICE"));
    QCOMPARE(stored("receipt_title").toString(), QStringLiteral("SALES RECEIPT"));
    QCOMPARE(stored("promo").toString(), QString());
    for (const char* key : {"enable_product_selection", "enable_scanner_input", "show_pos_buttons",
                            "force_out_of_stock_item_sale", "show_warning_for_out_of_stock_item", "auto_porder",
                            "reset_qty"})
        QVERIFY2(stored(key).toBool(), key);
}

void SettingsPagesTest::posClampingAndHiddenKeys()
{
    const QString promo = QStringLiteral("Two for one on Fridays\nThank you!");
    // 12 clamps to 8 and a button size of 0 to 1 on load, and the save writes those clamped
    // values.
    settings()->setValue(QStringLiteral("POS_ROWS"), 12);
    settings()->setValue(QStringLiteral("POS_BUTTON_SIZE"), 0);
    // POS_MODE, invoice_title and auto_porder have no visible control here; the save must carry
    // these stored values through unchanged.
    settings()->setValue(QStringLiteral("POS_MODE"), 0);
    settings()->setValue(QStringLiteral("invoice_title"), QStringLiteral("TAX INVOICE"));
    settings()->setValue(QStringLiteral("auto_porder"), false);
    {
        SettingsDialog dialog(nullptr);
        showPage(dialog, SettingsDialog::POINT_OF_SALE);
        QCOMPARE(field<QSpinBox>(&dialog, "spinRows")->value(), 8);
        QCOMPARE(field<QSpinBox>(&dialog, "spinButtonSize")->value(), 1);
        field<QTextEdit>(&dialog, "text_promotional_message")->setPlainText(promo);
        field<QCheckBox>(&dialog, "checkShowPosButtons")->setChecked(false);
        dialog.on_pushSave_clicked();
    }
    QCOMPARE(stored("POS_ROWS").toInt(), 8);
    QCOMPARE(stored("POS_BUTTON_SIZE").toInt(), 1);
    QCOMPARE(stored("POS_MODE").toInt(), 0);
    QCOMPARE(stored("invoice_title").toString(), QStringLiteral("TAX INVOICE"));
    QCOMPARE(stored("auto_porder").toBool(), false);
    QCOMPARE(stored("show_pos_buttons").toBool(), false);
    QCOMPARE(stored("promo").toString(), promo);

    // A stored 0 for the rows clamps up to 1, the low end of the same range, and the promotional
    // text saved above reads back with its line break.
    settings()->setValue(QStringLiteral("POS_ROWS"), 0);
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::POINT_OF_SALE);
    QCOMPARE(field<QSpinBox>(&dialog, "spinRows")->value(), 1);
    QCOMPARE(field<QTextEdit>(&dialog, "text_promotional_message")->toPlainText(), promo);
}

void SettingsPagesTest::quickPayInvalidAmount()
{
    QuickpayShorcuts dialog(nullptr);
    QCOMPARE(field<QLabel>(&dialog, "lablelAmount")->text(), QStringLiteral("Paid Amount in $"));
    // Each of the nine amount fields starts at 0.00 when nothing is stored.
    for (int i = 1; i <= 9; ++i)
        QCOMPARE(field<QLineEdit>(&dialog, qPrintable(QStringLiteral("lineEdit_%1").arg(i)))->text(),
                 QStringLiteral("0.00"));
    type(&dialog, "lineEdit_1", QStringLiteral("10"));
    // A valid 10 in the first field and 1.2.3 in the fifth: the save must stop at the fifth.
    type(&dialog, "lineEdit_5", QStringLiteral("1.2.3"));
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    responder.answer(QMessageBox::Ok); // left over unless a second box comes
    click(&dialog, "pushSave");
    // One of the two queued answers is left, so exactly one box came up.
    QCOMPARE(responder.pending(), 1);
    QCOMPARE(responder.seen[0].title, QStringLiteral("Error"));
    QCOMPARE(responder.seen[0].text, QStringLiteral("Amount is not valid."));
    // Focus moves to the field that failed the check.
    QCOMPARE(dialog.focusWidget(), field<QWidget>(&dialog, "lineEdit_5"));
    // Only the key init stored, so a failed check writes none of the nine amounts, not even the
    // valid first one.
    QVERIFY(storedKeys() == QStringList{"DATE_FORMAT"});

    // An empty field is refused the same way, and this second box uses up the leftover answer.
    type(&dialog, "lineEdit_5", QString());
    click(&dialog, "pushSave");
    QCOMPARE(responder.pending(), 0);
    QCOMPARE(responder.seen[1].text, QStringLiteral("Amount is not valid."));
    QVERIFY(storedKeys() == QStringList{"DATE_FORMAT"});
}

void SettingsPagesTest::quickPayStoredAsTyped()
{
    {
        QuickpayShorcuts dialog(nullptr);
        // 12.5 and -5 are saved as typed, not reformatted, and a negative amount passes the check.
        type(&dialog, "lineEdit_2", QStringLiteral("12.5"));
        type(&dialog, "lineEdit_9", QStringLiteral("-5"));
        ModalResponder responder;
        responder.answer(QMessageBox::Ok);
        click(&dialog, "pushSave");
        QVERIFY(responder.waitDone());
        QCOMPARE(responder.seen[0].title, QStringLiteral("Save"));
        QCOMPARE(responder.seen[0].text, QStringLiteral("Shortcuts saved successfully."));
    }
    QCOMPARE(stored("ctrl_plus_two").toString(), QStringLiteral("12.5"));
    QCOMPARE(stored("ctrl_plus_nine").toString(), QStringLiteral("-5"));
    // Untouched fields are saved too, with the 0.00 they show.
    QCOMPARE(stored("ctrl_plus_one").toString(), QStringLiteral("0.00"));

    // A stored non-number shows as 0.00, while the stored 12.5 is shown padded to two decimals.
    settings()->setValue(QStringLiteral("ctrl_plus_three"), QStringLiteral("abc"));
    {
        QuickpayShorcuts dialog(nullptr);
        QCOMPARE(field<QLineEdit>(&dialog, "lineEdit_2")->text(), QStringLiteral("12.50"));
        QCOMPARE(field<QLineEdit>(&dialog, "lineEdit_3")->text(), QStringLiteral("0.00"));
    }
    // With decimal_places set to 3 the same 12.5 shows with three decimals, so the padding follows
    // that setting.
    settings()->setValue(QStringLiteral("decimal_places"), QStringLiteral("3"));
    QuickpayShorcuts dialog(nullptr);
    QCOMPARE(field<QLineEdit>(&dialog, "lineEdit_2")->text(), QStringLiteral("12.500"));
}

void SettingsPagesTest::poleDefaults()
{
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::POLE_DISPLAY);
    QCOMPARE(savedKeys(dialog), (QStringList{"enable_pole_display", "pole_char_count", "pole_command_set",
                                             "pole_data_bits", "pole_flow_control", "pole_line_count", "pole_parity",
                                             "pole_port", "pole_port_speed", "pole_stop_bits", "welcome_msg"}));
    // Compared as strings, so the numbers and the false switch are checked in their text form.
    const struct
    {
        const char* key;
        const char* value;
    } expected[] = {{"pole_port", "NONE"},         {"pole_port_speed", "9600"}, {"pole_data_bits", "8"},
                    {"pole_parity", "NONE"},       {"pole_stop_bits", "1"},     {"pole_flow_control", "NONE"},
                    {"pole_command_set", "0"},     {"pole_line_count", "2"},    {"pole_char_count", "20"},
                    {"welcome_msg", "WELCOME"},    {"enable_pole_display", "false"}};
    for (const auto& e : expected)
        QCOMPARE(stored(e.key).toString(), QLatin1String(e.value));
}

void SettingsPagesTest::poleTestsSendToTheDisplay()
{
    // The dialog is pointed at displayEnd, and pty.read returns the bytes that reach the other
    // side.
    PtyPair pty;
    QVERIFY(pty.start());
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::POLE_DISPLAY);
    // The pseudo-terminal is not among the machine's serial ports: chosen as if it were.
    auto* port = field<QComboBox>(&dialog, "comboPortName");
    port->addItem(pty.displayEnd());
    port->setCurrentText(pty.displayEnd());

    // Logic Controls, the first set: the sample lines as the page shows them.
    const QByteArray lines = QByteArray::fromHex("1f1411") + "Paid:          60.50" + QByteArray::fromHex("0d0a")
        + "Due:           39.50";
    click(&dialog, "pushTest");
    // Reading exactly lines.size() bytes means a stray extra byte would appear at the front of the
    // next read and fail it.
    QCOMPARE(pty.read(lines.size()), lines);
    // The second test closes the first driver's port and opens it again.
    click(&dialog, "pushTest");
    QCOMPARE(pty.read(lines.size()), lines);
    click(&dialog, "pushClearDisplay");
    // Clearing sends only the three leading bytes of the test output above.
    QCOMPARE(pty.read(3), QByteArray::fromHex("1f1411"));

    // The set shown on the page, not the stored one.
    field<QComboBox>(&dialog, "comboCommandSet")->setCurrentIndex(3);
    type(&dialog, "line_welcome", QStringLiteral("HELLO"));
    click(&dialog, "pushTestWelcome");
    // Index 3 gives a different leading sequence from the first set, and the typed HELLO follows
    // it unchanged.
    const QByteArray welcome = QByteArray::fromHex("140c0e") + QByteArray("HELLO");
    QCOMPARE(pty.read(welcome.size()), welcome);
    // Testing writes nothing to the store, so the set used can only have come from the combo.
    QVERIFY(!settings()->contains(QStringLiteral("pole_command_set")));
}

void SettingsPagesTest::poleWithoutPort()
{
    settings()->setValue(QStringLiteral("pole_port"), QStringLiteral("/dev/ttyGone"));
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::POLE_DISPLAY);
    // A stored port that is not present falls back to NONE, and the save below writes NONE over
    // the old path.
    QCOMPARE(field<QComboBox>(&dialog, "comboPortName")->currentText(), QStringLiteral("NONE"));
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    // With port NONE nothing can be opened, so clearing ends in the error box instead of writing.
    click(&dialog, "pushClearDisplay");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen[0].title, QStringLiteral("Test"));
    QCOMPARE(responder.seen[0].text,
             QStringLiteral("Error occurred while opening serial port. Please check all parameters and try again."));
    dialog.on_pushSave_clicked();
    QCOMPARE(stored("pole_port").toString(), QStringLiteral("NONE"));
}

void SettingsPagesTest::poleUnknownCommandSet()
{
    PtyPair pty;
    QVERIFY(pty.start());
    settings()->setValue(QStringLiteral("pole_command_set"), 7);
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::POLE_DISPLAY);
    auto* port = field<QComboBox>(&dialog, "comboPortName");
    port->addItem(pty.displayEnd());
    port->setCurrentText(pty.displayEnd());
    // A stored 7 matches no combo entry, so nothing is selected.
    QCOMPARE(field<QComboBox>(&dialog, "comboCommandSet")->currentIndex(), -1);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    click(&dialog, "pushTest");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen[0].title, QStringLiteral("Test"));
    QCOMPARE(responder.seen[0].text,
             QStringLiteral("The command set of the pole display is unknown. Please choose a command set."));
    // Empty means no byte reached the display once the set was found unknown.
    QCOMPARE(pty.readRest(200), QByteArray());
    dialog.on_pushSave_clicked();
    // The unknown value survives the save because no entry was chosen to replace it.
    QCOMPARE(stored("pole_command_set").toInt(), 7);
}

void SettingsPagesTest::imagesFolder()
{
    // Gives the chooser a real folder to accept; QTemporaryDir removes it when the test ends.
    QTemporaryDir chosen;
    settings()->setValue(QStringLiteral("IMAGES_FOLDER"), QStringLiteral("/srv/images"));
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::PRODUCT_IMAGES);
    QCOMPARE(field<QLineEdit>(&dialog, "lineImagesFolder")->text(), QStringLiteral("/srv/images"));
    QCOMPARE(field<QLineEdit>(&dialog, "lineImagesFolder")->placeholderText(),
             QStringLiteral("Set path to product images folder"));
    {
        ModalResponder responder;
        responder.answer(QMessageBox::Ok); // the tip
        responder.answer(QMessageBox::Cancel);
        // This click shows the tip box, then the folder chooser, which the second answer cancels;
        // the cancel leaves the field and RECENT_LOCATION untouched.
        click(&dialog, "pushSelectImagesFolder");
        QVERIFY(responder.waitDone());
        QCOMPARE(responder.seen[0].title, QStringLiteral("Product Images"));
        QCOMPARE(responder.seen[1].className, QStringLiteral("QFileDialog"));
        QCOMPARE(field<QLineEdit>(&dialog, "lineImagesFolder")->text(), QStringLiteral("/srv/images"));
        QVERIFY(!settings()->contains(QStringLiteral("RECENT_LOCATION")));
    }
    {
        // The tip was shown once, and is not shown again.
        ModalResponder responder;
        // Runs on the next modal window, here the chooser itself, since no tip comes the second
        // time.
        responder.answerWith([&chosen](QWidget* window) {
            auto* chooser = qobject_cast<QFileDialog*>(window);
            chooser->setDirectory(chosen.path());
            // Accepting after setDirectory makes the temporary folder the chosen one.
            static_cast<QDialog*>(chooser)->accept();
        });
        click(&dialog, "pushSelectImagesFolder");
        QVERIFY(responder.waitDone());
    }
    QCOMPARE(field<QLineEdit>(&dialog, "lineImagesFolder")->text(), chosen.path());
    // Closing without saving leaves IMAGES_FOLDER at its old path, while RECENT_LOCATION holds the
    // chosen folder.
    dialog.on_pushClose_clicked();
    QCOMPARE(stored("IMAGES_FOLDER").toString(), QStringLiteral("/srv/images"));
    QCOMPARE(stored("RECENT_LOCATION").toString(), chosen.path());
}

void SettingsPagesTest::launchPagesWriteNothing()
{
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::SECURITY);
    showPage(dialog, SettingsDialog::MYSQL_SERVER);
    // Showing the security and server pages and saving adds no key beyond the general page's.
    QCOMPARE(savedKeys(dialog), QStringList());
}

void SettingsPagesTest::settingsModuleAloneIsRefused()
{
    AppContext::instance()->roleName = QStringLiteral("MANAGER");
    // A manager holding only permission 13.
    AppContext::instance()->setPermissions({13});
    int rolesDialogs = 0;
    // The hook counts calls, so a count of zero at the end shows the roles dialog never opened.
    SecurityPage::setRolesDialog([&rolesDialogs](QWidget*) { ++rolesDialogs; });
    SettingsDialog dialog(nullptr);
    ModalResponder responder;
    // One answer for each refused button: roles, databases and configure.
    for (int i = 0; i < 3; ++i)
        responder.answer(QMessageBox::Ok);
    showPage(dialog, SettingsDialog::SECURITY);
    click(&dialog, "pushUserRoles");
    showPage(dialog, SettingsDialog::MYSQL_SERVER);
    click(&dialog, "pushDatabases");
    // The server login opens every database as well.
    click(&dialog, "pushConfigure");
    QVERIFY(responder.waitDone());
    // Exactly three boxes, all carrying the same refusal checked below.
    QCOMPARE(responder.seen.size(), 3);
    for (const ModalResponder::Seen& seen : responder.seen) {
        QCOMPARE(seen.title, QStringLiteral("Module Permission"));
        QCOMPARE(seen.text, QStringLiteral("You are not allowed to access this function. Please contact ADMINISTRATOR "
                                           "user of Tillvane and request desired permissions."));
    }
    QCOMPARE(rolesDialogs, 0);
    // Cleared so the hook, which holds a reference to a local, is not called after this test
    // returns.
    SecurityPage::setRolesDialog({});
}

void SettingsPagesTest::rolesDialogThroughTheShell()
{
    AppContext::instance()->roleName = QStringLiteral("MANAGER");
    // Adding permission 6 to 13 lets the roles button through to the hook.
    AppContext::instance()->setPermissions({6, 13});
    QWidget mainWindow;
    // The dialog has no parent, yet the hook must receive this widget, so the parent comes from
    // the context's main window.
    AppContext::instance()->mainWindow = &mainWindow;
    QWidget* parentSeen = nullptr;
    SecurityPage::setRolesDialog([&parentSeen](QWidget* parent) { parentSeen = parent; });
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::SECURITY);
    click(&dialog, "pushUserRoles");
    QCOMPARE(parentSeen, &mainWindow);
    SecurityPage::setRolesDialog({});
    // Both reset, since the hook captures a local and mainWindow points at a widget that is
    // destroyed when this test returns.
    AppContext::instance()->mainWindow = nullptr;
}

// The moc output included after this gives QTest the private slots it runs as tests.
TILLVANE_TEST_MAIN(SettingsPagesTest)
#include "tst_settingspages.moc"
