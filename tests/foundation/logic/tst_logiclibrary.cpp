// A program that links only the code without widgets (an import job, a
// service) has everything that code reads: it creates the shop's databases
// and finds its document templates, and loads no widget library.
#include "tests/support/shopdatabases.h"
#include "tests/support/testenvironment.h"

#include <QFile>
#include <QSqlQuery>

class LogicLibraryTest : public QObject
{
    Q_OBJECT

private slots:
    void loadsNoWidgets();
    void createsBothDatabases();
    void readsItsResources_data();
    void readsItsResources();
};

// /proc/self/maps lists every file this process has mapped, so the test checks the libraries
// actually loaded: the logic library must be there, the Qt widgets library and the full program
// library must not. It needs Linux's /proc to open.
void LogicLibraryTest::loadsNoWidgets()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("libtillvane_logic"));
    QVERIFY(!mapped.contains("libQt5Widgets"));
    // The .so suffix keeps this from matching libtillvane_logic, which must be mapped.
    QVERIFY(!mapped.contains("libtillvane.so"));
}

void LogicLibraryTest::createsBothDatabases()
{
    ShopDatabases shop(QStringLiteral("logic"));
    QString error;
    QVERIFY2(shop.create(&error), qPrintable(error));
    // Both databases must carry a non-empty DB_VERSION in tblTillvane; a failure message names the
    // database.
    for (TestDatabase* db : {&shop.inventory, &shop.sales}) {
        QSqlQuery version(db->connection());
        QVERIFY(version.exec(QStringLiteral("SELECT DB_VERSION FROM tblTillvane")));
        QVERIFY2(version.next() && !version.value(0).toString().isEmpty(), qPrintable(db->name()));
    }
}

void LogicLibraryTest::readsItsResources_data()
{
    QTest::addColumn<QString>("path");
    // Paths beginning with ":/" are Qt resources, so each file must be compiled into what this
    // program links; each path also serves as its row's name.
    for (const char* path : {":/resources/docs/pro_mysql_inventory_db_script.sql",
                             ":/resources/docs/pro_mysql_sales_db_script.sql", ":/resources/docs/pos_shortcut_keys.pdf",
                             ":/xml/reports/sales_invoice.xml", ":/xml/reports/sales_receipt_no_subitems_no_tax.xml",
                             ":/xml/reports/purchase_order.xml", ":/resources/images/NoImageAvailable.jpg",
                             ":/resources/images/logos/sample_logo.png"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void LogicLibraryTest::readsItsResources()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // An empty resource fails as well as a missing one.
    QVERIFY(file.size() > 0);
}

// The moc include below compiles the meta-object code for LogicLibraryTest, declared with Q_OBJECT
// in this .cpp file.
TILLVANE_LOGIC_TEST_MAIN(LogicLibraryTest)
#include "tst_logiclibrary.moc"
