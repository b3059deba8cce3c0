/*
 * Qt Test cases for the sales-database creation dialog and the name check it relies on.
 * Table-driven rows first call isValidDatabaseName directly. They then drive a real dialog: fields
 * and buttons are found by object name, the fields are filled and OK is clicked while a
 * ModalResponder answers any message box. The test then compares the accepted flag, whether the
 * dialog is still visible, the box's title and text, and the serial field. Cancel and initial
 * focus are each checked on a fresh dialog.
 */
#include "foundation/createsalesdatabasedialog.h"
#include "foundation/logic/databaseadministration.h"
#include "tests/support/testsupport.h"

#include <QLineEdit>
#include <QPushButton>

class CreateSalesDatabaseDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void databaseNames_data();
    void databaseNames();
    void okChecksInput_data();
    void okChecksInput();
    void cancel();
    void nameFieldHasFocus();
};

void CreateSalesDatabaseDialogTest::databaseNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("letters digits underscore") << "Shop_2024_sales" << true;
    QTest::newRow("one character") << "s" << true;
    // 64 characters pass and 65 fail, so these two rows pin the length limit exactly at 64.
    QTest::newRow("64 characters") << QString(64, QLatin1Char('a')) << true;
    QTest::newRow("65 characters") << QString(65, QLatin1Char('a')) << false;
    QTest::newRow("empty") << "" << false;
    // Surrounding blanks are refused, not trimmed, so the name check works on the raw text.
    QTest::newRow("blanks around") << " sales " << false;
    QTest::newRow("hyphen") << "shop-sales" << false;
    // The backtick, quote, non-ASCII and newline rows together require that only ASCII letters,
    // digits and underscore are accepted, with nothing after the last of them.
    QTest::newRow("backtick") << "x`; DROP DATABASE mysql; --" << false;
    QTest::newRow("quote") << "shop's" << false;
    QTest::newRow("non-ASCII letter") << "bäckerei" << false;
    QTest::newRow("trailing newline") << "sales\n" << false;
}

void CreateSalesDatabaseDialogTest::databaseNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(isValidDatabaseName(name), valid);
}

void CreateSalesDatabaseDialogTest::okChecksInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("serialAfter");
    // This shared text is expected for any serial that is not plain decimal digits of at most ten
    // characters with a value up to 2147483647. For example, "2147483647" passes but "2147483648"
    // fails, and "00000000001" fails on length even though its value is 1.
    const QString invalid = QStringLiteral("Please enter valid numeric value greater than zero for the serial number.");
    QTest::newRow("valid") << "shop_sales" << "1000" << "" << "" << "1000";
    QTest::newRow("leading zeros") << "s" << "0000000001" << "" << "" << "0000000001";
    QTest::newRow("double zero") << "s" << "00" << "" << "" << "00";
    QTest::newRow("largest id") << "s" << "2147483647" << "" << "" << "2147483647";
    QTest::newRow("above largest id") << "s" << "2147483648" << "Serial" << invalid << "2147483648";
    QTest::newRow("ten nines") << "s" << "9999999999" << "Serial" << invalid << "9999999999";
    QTest::newRow("eleven digits") << "s" << "00000000001" << "Serial" << invalid << "00000000001";
    QTest::newRow("plus sign") << "s" << "+5" << "Serial" << invalid << "+5";
    QTest::newRow("minus sign") << "s" << "-1" << "Serial" << invalid << "-1";
    QTest::newRow("empty serial") << "s" << "" << "Serial" << invalid << "";
    QTest::newRow("blank after digits") << "s" << "12 " << "Serial" << invalid << "12 ";
    QTest::newRow("newline after digits") << "s" << "12\n" << "Serial" << invalid << "12\n";
    // Zero gets its own message, and the field afterwards reads "1" instead of "0", so a zero
    // serial is replaced by the default.
    QTest::newRow("zero") << "s" << "0" << "Serial"
                          << "Please enter numeric value greater than zero for the serial number." << "1";
    // A name of blanks only counts as empty. " sales " (two rows down) instead gets the
    // invalid-name text, so blanks are stripped only for the emptiness check.
    QTest::newRow("blank name") << "   " << "1" << "Database Name"
                                << "Database name is empty. Please enter name for sales database." << "1";
    QTest::newRow("name with blanks around") << " sales " << "1" << "Database Name" << invalidDatabaseNameText() << "1";
    QTest::newRow("name with backtick") << "a`b" << "1" << "Database Name" << invalidDatabaseNameText() << "1";
}

void CreateSalesDatabaseDialogTest::okChecksInput()
{
    QFETCH(QString, name);
    QFETCH(QString, serial);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, serialAfter);
    CreateSalesDatabaseDialog dialog(nullptr);
    auto* serialField = dialog.findChild<QLineEdit*>(QStringLiteral("lineInvoiceSerial"));
    // A new dialog starts with serial "1", which is why rows that fail on the name expect "1"
    // afterwards.
    QCOMPARE(serialField->text(), QStringLiteral("1"));
    dialog.findChild<QLineEdit*>(QStringLiteral("lineSalesDBName"))->setText(name);
    serialField->setText(serial);
    dialog.show();

    ModalResponder responder;
    // An answer is queued only when a box is expected. A row that should pass queues none, so an
    // unexpected box is left unanswered.
    if (!message.isEmpty())
        responder.answer(QMessageBox::Ok);
    dialog.findChild<QPushButton*>(QStringLiteral("pushOk"))->click();
    QVERIFY(responder.waitDone());

    // A refused input leaves the dialog shown and not accepted, while a valid one closes it as
    // accepted.
    QCOMPARE(dialog.isAccepted(), message.isEmpty());
    QCOMPARE(dialog.isVisible(), !message.isEmpty());
    if (!message.isEmpty()) {
        QCOMPARE(responder.seen.size(), 1);
        QCOMPARE(responder.seen.at(0).title, title);
        QCOMPARE(responder.seen.at(0).text, message);
    }
    QCOMPARE(serialField->text(), serialAfter);
    // Both getters return the field text as typed, even after a refusal, so they do no normalising
    // of their own.
    QCOMPARE(dialog.databaseName(), name);
    QCOMPARE(dialog.startingSerial(), serialAfter);
}

void CreateSalesDatabaseDialogTest::cancel()
{
    CreateSalesDatabaseDialog dialog(nullptr);
    dialog.findChild<QLineEdit*>(QStringLiteral("lineSalesDBName"))->setText(QStringLiteral("sales"));
    dialog.show();
    dialog.findChild<QPushButton*>(QStringLiteral("pushCancel"))->click();
    QVERIFY(!dialog.isAccepted());
    QVERIFY(!dialog.isVisible());
}

void CreateSalesDatabaseDialogTest::nameFieldHasFocus()
{
    CreateSalesDatabaseDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.focusWidget(), dialog.findChild<QLineEdit*>(QStringLiteral("lineSalesDBName")));
}

TILLVANE_TEST_MAIN(CreateSalesDatabaseDialogTest)
#include "tst_createsalesdatabasedialog.moc"
