/*
 * Checks the customer-name lookup built on grams against the sales table itself: the names
 * namesContaining returns must be exactly those a plain LIKE over tblSalesTransactions finds, each
 * kept as stored. initTestCase must run first. It creates the sales database, inserts names that
 * the collation holds equal or that contain LIKE wildcards, and fills the gram table from them.
 * found turns each lookup into a sorted list of bracketed names, and gramCount lets the last test
 * see how many gram rows each remember call adds.
 */
#include "foundation/logic/salecustomergrams.h"
#include "foundation/logic/sqlvalues.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <algorithm>

class SaleCustomerGramsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesFoundAsTheSalesAre_data();
    void namesFoundAsTheSalesAre();
    void foundNamesStopAfterTheLimit();
    void rememberedNameWrittenOnce();

private:
    QStringList found(const QString& text, int atMost = 1000);
    QString gramCount();

    // All tests share this database, so the rows rememberedNameWrittenOnce adds stay in it for the
    // rest of the run.
    TestDatabase sales{QStringLiteral("grams")};
};

void SaleCustomerGramsTest::initTestCase()
{
    QString error;
    QVERIFY2(createShopSales(sales, QStringLiteral("1000"), &error), qPrintable(error));
    // Names that the collation holds equal stay apart as stored; an empty name and none have no grams.
    QVERIFY2(sales.exec(QStringLiteral(
                 "INSERT INTO tblSalesTransactions (USER_ID, TIME_STAMP, CUSTOMER) SELECT 'anna', NOW(), n FROM "
                 "(SELECT 'Anna' n UNION ALL SELECT 'Anna ' UNION ALL SELECT 'anna' UNION ALL SELECT 'Anna' UNION ALL "
                 "SELECT 'Ånna' UNION ALL SELECT 'Straße' UNION ALL SELECT 'Bob 100%' UNION ALL SELECT 'Kim_1' UNION "
                 "ALL SELECT 'Al' UNION ALL SELECT 'O''Neil' UNION ALL SELECT 'Walk-in' UNION ALL SELECT '' UNION ALL "
                 "SELECT NULL) names")),
             qPrintable(sales.lastError()));
    // The gram table is filled only after the inserts above, so it covers every one of those
    // names; later names reach it only through remember, as the last test shows.
    QVERIFY2(sales.exec(SaleCustomerGrams::fillFromSalesStatement()), qPrintable(sales.lastError()));
}

QStringList SaleCustomerGramsTest::found(const QString& text, int atMost)
{
    QVariantList names;
    if (!SaleCustomerGrams::namesContaining(sales.connection(), text, atMost, &names))
        return {QStringLiteral("<failed>")};
    QStringList texts;
    for (const QVariant& name : names)
        texts << QLatin1Char('[') + name.toString() + QLatin1Char(']');
    std::sort(texts.begin(), texts.end());
    return texts;
}

QString SaleCustomerGramsTest::gramCount()
{
    return rows(sales.connection(), QStringLiteral("SELECT COUNT(*) FROM tblSaleCustomerGrams")).value(0);
}

void SaleCustomerGramsTest::namesFoundAsTheSalesAre_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("names");
    // Matches Anna, 'Anna ', anna and Ånna; the second 'Anna' insert collapses under DISTINCT,
    // giving 4.
    QTest::newRow("three characters") << "nna" << 4;
    QTest::newRow("other case") << "NNA" << 4;
    QTest::newRow("ending in a space") << "a " << 1;
    QTest::newRow("two characters") << "an" << 4;
    QTest::newRow("one character") << "A" << 7;
    QTest::newRow("a name of two") << "Al" << 2;
    QTest::newRow("one character standing for two") << "ß" << 1;
    QTest::newRow("not its two") << "ss" << 0;
    QTest::newRow("percent sign") << "0%" << 1;
    // The count of 1 holds only if likeContainsPattern escapes '_'; unescaped it would match every
    // non-empty name.
    QTest::newRow("underscore") << "_" << 1;
    QTest::newRow("quote") << "O'Ne" << 1;
    QTest::newRow("whole name") << "Walk-in" << 1;
    QTest::newRow("every gram known, the text not") << "Bob 100% Kim" << 0;
    QTest::newRow("unknown") << "zzz" << 0;
}

// The names found are those of the sales the sales' own LIKE finds, each as stored.
void SaleCustomerGramsTest::namesFoundAsTheSalesAre()
{
    QFETCH(QString, text);
    QFETCH(int, names);
    QStringList ofSales = rows(sales.connection(),
                               QStringLiteral("SELECT DISTINCT CONCAT('[', CUSTOMER COLLATE utf8mb4_nopad_bin, ']') "
                                              "FROM tblSalesTransactions WHERE CUSTOMER LIKE ?"),
                               {likeContainsPattern(text)});
    std::sort(ofSales.begin(), ofSales.end());
    QCOMPARE(ofSales.size(), names);
    QCOMPARE(found(text), ofSales);
}

void SaleCustomerGramsTest::foundNamesStopAfterTheLimit()
{
    // The lookup returns one name past the limit: a limit of 2 against the four 'nna' names yields
    // 3, and a limit of 1 yields 2.
    QCOMPARE(found(QStringLiteral("nna"), 2).size(), 3);
    QCOMPARE(found(QStringLiteral("n"), 1).size(), 2);
}

void SaleCustomerGramsTest::rememberedNameWrittenOnce()
{
    const QString before = gramCount();
    // An empty name writes no gram rows.
    QVERIFY(SaleCustomerGrams::remember(sales.connection(), QString()));
    QCOMPARE(gramCount(), before);
    QVERIFY(SaleCustomerGrams::remember(sales.connection(), QStringLiteral("Zoë New")));
    const QString once = gramCount();
    QCOMPARE(once.toInt() - before.toInt(), 7);
    QVERIFY(SaleCustomerGrams::remember(sales.connection(), QStringLiteral("Zoë New")));
    // Remembering the same name again adds nothing, so gram rows are unique per gram and name.
    QCOMPARE(gramCount(), once);
    QVERIFY(SaleCustomerGrams::remember(sales.connection(), QStringLiteral("zoë new ")));
    // 'zoë new ' differs from 'Zoë New' only in case and a trailing space, yet it is stored as a
    // separate name with its own 8 rows.
    QCOMPARE(gramCount().toInt() - once.toInt(), 8);
    QCOMPARE(found(QStringLiteral("OË N")), (QStringList{"[Zoë New]", "[zoë new ]"}));
    QCOMPARE(found(QStringLiteral("w ")), QStringList{"[zoë new ]"});
}

TILLVANE_LOGIC_TEST_MAIN(SaleCustomerGramsTest)
#include "tst_salecustomergrams.moc"
