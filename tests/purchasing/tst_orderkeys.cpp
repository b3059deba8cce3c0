#include "purchasing/addeditpurchaseorder.h"
#include "tests/purchasing/purchasingfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSet>

using namespace PurchasingTest;

// The purchase order editor's keys as a keyboard sends them through the window
// system: this test runs on a display of its own with a window manager and
// types real key events (XTEST, through xdotool), as a clerk would.
class OrderKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void enterInTheVendorBoxSavesNothing_data();
    void enterInTheVendorBoxSavesNothing();

private:
    TestDatabase db{QStringLiteral("pokeys")};
    QSqlDatabase conn;
};

namespace {

// Counts the Enter keys the window system delivers: one a time stamp, however
// many widgets the key is offered to on its way up.
class EnterWatch : public QObject
{
public:
    QSet<ulong> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                seen.insert(key->timestamp());
        }
        return false;
    }
};

} // namespace

void OrderKeysTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "the test needs a display");
    QString error;
    QVERIFY2(createShopInventory(db, &error), qPrintable(error));
    conn = db.connection();
}

void OrderKeysTest::init()
{
    QVERIFY(clearAll(conn));
    TestSupport::clearSettings();
    InventoryTest::silenceTips();
    AppContext::instance()->loadDateFormat();
    AppContext::instance()->roleName = QStringLiteral("ADMINISTRATOR");
    QVERIFY(addVendor(conn, QStringLiteral("ACME")) > 0);
    QVERIFY(addVendor(conn, QStringLiteral("Bolt Supplies")) > 0);
}

void OrderKeysTest::enterInTheVendorBoxSavesNothing_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("vendor");
    QTest::newRow("Enter alone") << QStringList{"Return"} << "NONE";
    QTest::newRow("typed name, Enter") << QStringList{"a", "c", "Return"} << "ACME";
    QTest::newRow("typed name, keypad Enter") << QStringList{"b", "KP_Enter"} << "Bolt Supplies";
    QTest::newRow("list opened, Enter") << QStringList{"alt+Down", "Home", "Return", "Return"} << "ACME";
}

// A clerk picks the vendor from the keyboard and presses Enter: the vendor is
// chosen and nothing is stored until Save.
void OrderKeysTest::enterInTheVendorBoxSavesNothing()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, vendor);
    AddEditPurchaseOrder editor(nullptr, nullptr);
    auto* vendors = child<QComboBox>(editor, "comboVendors");
    editor.show();
    editor.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    vendors->setFocus();
    QTRY_VERIFY(vendors->hasFocus());
    EnterWatch watch;
    qApp->installEventFilter(&watch);
    const int enters = keys.filter(QStringLiteral("Enter")).size() + keys.filter(QStringLiteral("Return")).size();
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), QStringList{"key", "--delay", "50"} + keys), 0);
    // Each Enter handled, whatever it did.
    QTRY_COMPARE(watch.seen.size(), enters);
    qApp->removeEventFilter(&watch);
    QCOMPARE(vendors->currentText(), vendor);
    QCOMPARE(rows(conn, QStringLiteral("SELECT ID FROM tblPOrders")), QStringList());
    QCOMPARE(child<QLabel>(editor, "labelStatus")->text(), QString());
    QVERIFY(editor.isVisible());
}

TILLVANE_TEST_MAIN(OrderKeysTest)
#include "tst_orderkeys.moc"
