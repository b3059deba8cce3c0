/*
 * Runs table-driven checks of the ProductCodes rules through QTest. Each _data slot adds named
 * rows, and QTest then calls the slot of the same name once per row; that slot fetches the columns
 * and compares the rule's answer with the expected flag. codeRule covers length and which
 * characters are allowed. taxRateRule covers the range, the decimal places and the locale's
 * separator. leadingSeparatorGetsZero checks the text repair that puts a zero before a bare
 * separator.
 */
#include "inventory/logic/productcodes.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QLocale>

// The code rule shared by product and stock codes, and the custom tax-rate rule.
class AddEditProductRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void codeRule_data();
    void codeRule();
    void taxRateRule_data();
    void taxRateRule();
    void leadingSeparatorGetsZero();
};

void AddEditProductRulesTest::codeRule_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("accepted");

    // The length limit sits between these two rows: 50 characters pass and 51 fail.
    QTest::newRow("50 characters") << QString(50, QLatin1Char('x')) << true;
    QTest::newRow("51 characters") << QString(51, QLatin1Char('x')) << false;
    // Only the empty code is refused for emptiness; a code made only of blanks passes.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("one digit") << "7" << true;
    QTest::newRow("blank inside") << "A 1" << true;
    QTest::newRow("only blanks") << "   " << true;
    QTest::newRow("apostrophe") << "O'Hara's" << true;
    QTest::newRow("double quote") << "12\"" << true;
    QTest::newRow("backslash") << "a\\b" << true;
    QTest::newRow("every mark") << "!@#$%^&*()-_=+[]{}|;:'\"?/,.<>~`" << true;
    // Accented and non-Latin letters, line feeds and tabs are all refused, while every printable
    // mark above passes.
    QTest::newRow("accented letter") << QString::fromUtf8("caf\xc3\xa9") << false;
    QTest::newRow("non-latin letter") << QString::fromUtf8("\xd0\x96") << false;
    QTest::newRow("trailing line feed") << "abc\n" << false;
    QTest::newRow("tab") << "a\tb" << false;
}

void AddEditProductRulesTest::codeRule()
{
    QFETCH(QString, code);
    QFETCH(bool, accepted);
    QCOMPARE(ProductCodes::isAcceptedCode(code), accepted);
}

void AddEditProductRulesTest::taxRateRule_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    // places is the number of decimal places allowed; en_US writes a point as its decimal mark.
    QTest::newRow("whole") << "en_US" << 3 << "7" << true;
    QTest::newRow("three places") << "en_US" << 3 << "99.999" << true;
    QTest::newRow("four places") << "en_US" << 3 << "7.1234" << false;
    // The bound is below 100, since 99.999 passes and 100 does not.
    QTest::newRow("hundred") << "en_US" << 3 << "100" << false;
    QTest::newRow("empty") << "en_US" << 3 << "" << false;
    // A separator with no digits after it is refused.
    QTest::newRow("separator without digits") << "en_US" << 3 << "7." << false;
    QTest::newRow("negative") << "en_US" << 3 << "-1" << false;
    // With one place allowed, the two places of "7.55" are too many.
    QTest::newRow("one place allowed") << "en_US" << 1 << "7.55" << false;
    // The separator follows the locale: de_DE takes a comma and refuses a point.
    QTest::newRow("comma locale comma") << "de_DE" << 3 << "7,5" << true;
    QTest::newRow("comma locale point") << "de_DE" << 3 << "7.5" << false;
}

void AddEditProductRulesTest::taxRateRule()
{
    QFETCH(QString, localeName);
    QFETCH(int, places);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(ProductCodes::isAcceptedTaxRate(text, QLocale(localeName), places), accepted);
}

void AddEditProductRulesTest::leadingSeparatorGetsZero()
{
    // Only a text that begins with the locale's separator gains a zero; "5.5" comes back
    // unchanged.
    QCOMPARE(ProductCodes::withLeadingZero(".5", QLocale(QLocale::English)), QStringLiteral("0.5"));
    QCOMPARE(ProductCodes::withLeadingZero(",5", QLocale(QLocale::German)), QStringLiteral("0,5"));
    QCOMPARE(ProductCodes::withLeadingZero("5.5", QLocale(QLocale::English)), QStringLiteral("5.5"));
}

TILLVANE_LOGIC_TEST_MAIN(AddEditProductRulesTest)
#include "tst_addeditproductrules.moc"
