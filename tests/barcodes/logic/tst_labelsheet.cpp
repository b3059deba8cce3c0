/*
 * Unit tests for LabelSheet's pure helpers: splitting the code box into lines, reading numbers,
 * padding and expanding codes into labels, counting pages, placing rows, cutting names and the
 * refusal messages for settings. Each data-driven test pairs a _data method that fills a table
 * with a body that fetches one row and compares the helper's result through QTEST. The refusal
 * rows start from the generator's defaults and change one setting each.
 */
#include "barcodes/logic/labelsheet.h"
#include "tests/barcodes/labelreader.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

// Registers LabelSettings with the meta-type system so QTest can carry it as a table column.
Q_DECLARE_METATYPE(LabelSettings)

namespace {

// Flattens each label to code/name/price, so one comparison checks all three fields and their
// order.
QStringList codesOf(const QVector<Label>& labels)
{
    QStringList codes;
    for (const Label& label : labels)
        codes << label.code + QLatin1Char('/') + label.name + QLatin1Char('/') + label.price;
    return codes;
}

} // namespace

class LabelSheetTest : public QObject
{
    Q_OBJECT

private slots:
    void splitLines_data();
    void splitLines();
    void readNumber_data();
    void readNumber();
    void expandKeepsCopiesTogether();
    void pageCount_data();
    void pageCount();
    void rowTops();
    void cutName_data();
    void cutName();
    void refusal_data();
    void refusal();
};

void LabelSheetTest::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("one code") << "11" << QStringList{"11"};
    // Only the final line break is dropped; the two-breaks row shows that an empty line before it
    // still counts as a code.
    QTest::newRow("break at the end adds no code") << "11\n12\n" << QStringList{"11", "12"};
    QTest::newRow("empty middle line is a code") << "11\n\n12" << QStringList{"11", "", "12"};
    QTest::newRow("two breaks at the end keep one empty code") << "11\n\n" << QStringList{"11", ""};
    // Even empty text yields one empty code rather than an empty list.
    QTest::newRow("empty box") << "" << QStringList{""};
    QTest::newRow("blanks are kept") << " 11 \n12" << QStringList{" 11 ", "12"};
}

void LabelSheetTest::splitLines()
{
    QFETCH(QString, text);
    QTEST(LabelSheet::splitLines(text), "lines");
}

void LabelSheetTest::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("integer") << "215" << 215;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("letters") << "abc" << 0;
    // Only whole numbers parse; empty, lettered or fractional text reads as 0, the same as a
    // literal zero.
    QTest::newRow("decimal") << "2.5" << 0;
    // Parsing is decimal, so a leading zero is not read as octal, which would give 8.
    QTest::newRow("leading zero is base 10") << "010" << 10;
}

void LabelSheetTest::readNumber()
{
    QFETCH(QString, text);
    QTEST(LabelSheet::readNumber(text), "number");
}

void LabelSheetTest::expandKeepsCopiesTogether()
{
    const QStringList codes{"11", "12"};
    // names is padded to two entries, so the second code gets an empty name. The third price has
    // no code, and no label carries it.
    const QStringList names = LabelSheet::padded({"Oats"}, codes.size());
    const QStringList prices = LabelSheet::padded({"2.50", "3.00", "unused"}, codes.size());
    // Copies stay adjacent: quantity 3 gives 2 x 3 = 6 labels, with all of 11 before any of 12.
    QCOMPARE(codesOf(LabelSheet::expand(codes, names, prices, 3)),
             QStringList({"11/Oats/2.50", "11/Oats/2.50", "11/Oats/2.50", "12//3.00", "12//3.00", "12//3.00"}));
    // Quantity 0 produces no labels at all.
    QVERIFY(LabelSheet::expand(codes, names, prices, 0).isEmpty());
}

void LabelSheetTest::pageCount_data()
{
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("pages");
    // Pages are labels over rows times columns, rounded up: 41 labels on 10 x 4 = 40 slots give 2
    // pages, and 0 labels give 0.
    QTest::newRow("none") << 0 << 10 << 4 << 0;
    QTest::newRow("one") << 1 << 10 << 4 << 1;
    QTest::newRow("a full page") << 40 << 10 << 4 << 1;
    QTest::newRow("one more") << 41 << 10 << 4 << 2;
    QTest::newRow("one per page") << 3 << 1 << 1 << 3;
}

void LabelSheetTest::pageCount()
{
    QFETCH(int, labels);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QTEST(LabelSheet::pageCount(labels, rows, columns), "pages");
}

void LabelSheetTest::rowTops()
{
    QList<qint64> tops;
    for (int row = 0; row < 5; ++row)
        tops << LabelSheet::rowTop(row, 100);
    // The tops are not a fixed step: 10 to 130 is 120 and later steps are 130. labelBox in the
    // reader places labels with these same values.
    QCOMPARE(tops, QList<qint64>({10, 130, 260, 390, 520}));
}

void LabelSheetTest::cutName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("printed");
    QTest::newRow("15 characters print whole") << "Organic Oat 1 L"
                                               << "Organic Oat 1 L";
    // A 16-character name prints as 13 characters plus '..', which is 15 in all, the length that
    // still prints whole.
    QTest::newRow("16 are cut to 13 and two dots") << "Organic Oat 1 Lt"
                                                   << "Organic Oat 1..";
    QTest::newRow("empty") << ""
                           << "";
}

void LabelSheetTest::cutName()
{
    QFETCH(QString, name);
    QTEST(LabelSheet::cutName(name), "printed");
}

void LabelSheetTest::refusal_data()
{
    QTest::addColumn<LabelSettings>("settings");
    QTest::addColumn<int>("codes");
    QTest::addColumn<QString>("refused");
    // Two codes with the defaults form the valid base case; every other row changes one setting of
    // it.
    QTest::newRow("defaults print") << LabelReader::generatorDefaults() << 2 << QString();

    // Copies the defaults and applies one change, so each row differs from the valid case in a
    // single field.
    const auto with = [](auto change) {
        LabelSettings settings = LabelReader::generatorDefaults();
        change(settings);
        return settings;
    };
    // The row name covers text that is not a number because readNumber turns such text into 0.
    QTest::newRow("rows 0 or not a number")
        << with([](LabelSettings& s) { s.rows = 0; }) << 2 << "Rows per Page must be a whole number of 1 or more.";
    QTest::newRow("rows negative") << with([](LabelSettings& s) { s.rows = -2; }) << 2
                                   << "Rows per Page must be a whole number of 1 or more.";
    QTest::newRow("columns 0") << with([](LabelSettings& s) { s.columns = 0; }) << 2
                               << "Columns per Page must be a whole number of 1 or more.";
    QTest::newRow("width 0") << with([](LabelSettings& s) { s.width = 0; }) << 2
                             << "Barcode Width must be a whole number from 1 to 909.";
    QTest::newRow("height negative") << with([](LabelSettings& s) { s.height = -100; }) << 2
                                     << "Barcode Height must be a whole number from 1 to 1286.";
    QTest::newRow("quantity -1") << with([](LabelSettings& s) { s.quantity = -1; }) << 2
                                 << "Quantity per Code must be a whole number of 0 or more.";
    // 200 codes x 5000 = 1000000 labels is exactly the limit and still prints.
    QTest::newRow("a million labels print") << with([](LabelSettings& s) { s.quantity = 5000; }) << 200 << QString();
    // 200000 x 2000000000 = 400000000000000 appears in full, so the product is formed without int
    // overflow.
    QTest::newRow("more than a million labels") << with([](LabelSettings& s) { s.quantity = 2000000000; }) << 200000
                                                << "200000 codes of 2000000000 labels each make 400000000000000 "
                                                   "labels; at most 1000000 can be printed at once.";
    QTest::newRow("quantity 0 gives an empty sheet")
        << with([](LabelSettings& s) { s.quantity = 0; }) << 2 << QString();
    QTest::newRow("spacing beyond zint's range") << with([](LabelSettings& s) { s.spacing = 101; }) << 2
                                                 << "Barcode Spacing must be a whole number from 0 to 100.";
    QTest::newRow("font size 0") << with([](LabelSettings& s) { s.fontSize = 0; }) << 2
                                 << "Font Size must be a whole number from 1 to 72.";
    // With both text lines shown, height 50 is refused and the message asks for more than 50.
    QTest::newRow("no room for the symbol under two lines")
        << with([](LabelSettings& s) { s.height = 50; }) << 2
        << "Barcode Height must be more than 50 to leave room for the symbol under the name and price lines.";
    // With only the price line, height 26 passes, matching the printer test's symbol tops of 50
    // for two lines and 25 for one.
    QTest::newRow("one line leaves room") << with([](LabelSettings& s) {
        s.height = 26;
        s.printName = false;
    }) << 2 << QString();
    // 5 x 215 = 1075 exceeds the 909-pixel page width.
    QTest::newRow("five columns do not fit across")
        << with([](LabelSettings& s) { s.columns = 5; }) << 2
        << "The labels do not fit across the page: 5 columns of 215 pixels need 1075 pixels, the page is 909 pixels "
           "wide.";
    // 2000000000 x 215 = 430000000000 is reported exactly, so the width product does not overflow.
    QTest::newRow("huge columns do not overflow") << with([](LabelSettings& s) { s.columns = 2000000000; }) << 2
                                                  << "The labels do not fit across the page: 2000000000 columns of 215 "
                                                     "pixels need 430000000000 pixels, the page is 909 pixels wide.";
    // The 1400 is rowTop(10, 100) = 1300 plus one height of 100, which exceeds the 1286-pixel
    // page.
    QTest::newRow("eleven rows do not fit down")
        << with([](LabelSettings& s) { s.rows = 11; }) << 2
        << "The labels do not fit down the page: 11 rows of 100 pixels need 1400 pixels, the page is 1286 pixels high.";
    // One row of height 1276 passes, 10 short of the 1286-pixel page height.
    QTest::newRow("one tall row fits") << with([](LabelSettings& s) {
        s.rows = 1;
        s.height = 1276;
    }) << 2 << QString();
}

void LabelSheetTest::refusal()
{
    QFETCH(LabelSettings, settings);
    QFETCH(int, codes);
    QTEST(LabelSheet::refusal(settings, codes), "refused");
}

TILLVANE_LOGIC_TEST_MAIN(LabelSheetTest)
#include "tst_labelsheet.moc"
