/*
 * Checks the test server end to end with one test: a TestDatabase is created, given a table and
 * one row whose text holds a quote, a backslash and a non-ASCII letter, and the row reads back
 * unchanged; once the TestDatabase has gone out of scope, the server's schema list no longer names
 * it.
 */
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QSqlError>
#include <QSqlQuery>

// Proves the private server the suite runs against works: a database is
// created, written, read back and dropped.
class TestDatabaseTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
};

void TestDatabaseTest::roundTrip()
{
    // Kept outside the block so the name is still known after the database is gone.
    QString name;
    {
        TestDatabase db("support");
        QVERIFY2(db.create(), qPrintable(db.lastError()));
        name = db.name();
        QVERIFY2(db.exec("CREATE TABLE tblProbe (ID INT AUTO_INCREMENT PRIMARY KEY, NAME VARCHAR(50))"),
                 qPrintable(db.lastError()));
        QSqlQuery insert(db.connection());
        insert.prepare("INSERT INTO tblProbe (NAME) VALUES (:name)");
        insert.bindValue(":name", QString("O'Brien \\ Ünal"));
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        QSqlQuery select(db.connection());
        QVERIFY(select.exec("SELECT NAME FROM tblProbe"));
        QVERIFY(select.next());
        QCOMPARE(select.value(0).toString(), QString("O'Brien \\ Ünal"));
    }
    // Asked through the server connection, since the test database no longer exists.
    QSqlQuery check(TestDatabase::serverConnection());
    check.prepare("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = :name");
    check.bindValue(":name", name);
    QVERIFY(check.exec() && check.next());
    // A count of 0 shows that leaving the block dropped the database.
    QCOMPARE(check.value(0).toInt(), 0);
}

TILLVANE_LOGIC_TEST_MAIN(TestDatabaseTest)
#include "tst_testdatabase.moc"
