/*
 * Tests the engine's text and value logic: splitting field text into token pieces, quoting values
 * as script literals, parsing rgba colours, substituting answered and built-in variables,
 * evaluating angle-bracket expressions, printing conditions and highlighting rules. Most cases
 * build a parentless ReportEngine, attach a ReportAnswers with fixed values and call one engine
 * method directly. fieldElement turns an attribute string into a TContainerField element for the
 * condition and highlighting tests. Only the aggregates test renders a template, printing it twice
 * per run to a PDF and reading back Sum, Avg and Count.
 */
#include "foundation/logic/appcontext.h"
#include "reportengine/reportengine.h"
#include "reportengine/logic/reporttext.h"
#include "tests/reportengine/reportfixture.h"
#include "tests/support/testsupport.h"

#include <QDomDocument>
#include <QPrinter>
#include <QSettings>

namespace {

// Replaces the document's content on each call and returns its root, so the caller keeps document
// alive while the element is in use; attributes are raw XML, so > must be written as &gt;.
QDomElement fieldElement(QDomDocument& document, const QString& attributes)
{
    document.setContent(QStringLiteral("<TContainerField %1/>").arg(attributes));
    return document.documentElement();
}

} // namespace

class ReportValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void splitsValuePieces_data();
    void splitsValuePieces();
    void splitsBracketTokens();
    void quotesScriptValues_data();
    void quotesScriptValues();
    void parsesColours_data();
    void parsesColours();
    void substitutesTokensAndBuiltins_data();
    void substitutesTokensAndBuiltins();
    void builtinsAreNotAsked();
    void evaluatesExpressions_data();
    void evaluatesExpressions();
    void printingConditions_data();
    void printingConditions();
    void highlighting_data();
    void highlighting();
    void aggregates();
};

void ReportValuesTest::splitsValuePieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expression");
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("token and text") << "[Vendor] : " << false << QStringList{"[Vendor]", " : "};
    QTest::newRow("text around a token") << "a[b]c" << false << QStringList{"a", "[b]", "c"};
    QTest::newRow("two tokens") << "[Sent_D_H] : [date]" << false << QStringList{"[Sent_D_H]", " : ", "[date]"};
    QTest::newRow("built-ins") << "Page <Page> of <TotalPages>" << false
                               << QStringList{"Page ", "<Page>", " of ", "<TotalPages>"};
    // Inside angle brackets square tokens are not split out, so an expression stays one piece.
    QTest::newRow("tokens stay inside angles") << "<Sum([a])>x" << false << QStringList{"<Sum([a])>", "x"};
    // A closing angle with no opener is plain text.
    QTest::newRow("lone closing angle") << ">x" << false << QStringList{">", "x"};
    // An unclosed bracket is kept as text.
    QTest::newRow("unclosed token") << "x[a" << false << QStringList{"x", "[a"};
    // With expression true, angles are operators rather than built-in delimiters, so [a]>0 splits
    // into the token and the text >0.
    QTest::newRow("script comparison") << "[a]>0" << true << QStringList{"[a]", ">0"};
    QTest::newRow("script angles are text") << "[a]<[b]" << true << QStringList{"[a]", "<", "[b]"};
    // Empty input gives no pieces, not one empty piece.
    QTest::newRow("empty") << "" << false << QStringList{};
}

void ReportValuesTest::splitsValuePieces()
{
    QFETCH(QString, text);
    QFETCH(bool, expression);
    QFETCH(QStringList, pieces);
    QCOMPARE(ReportText::splitValuePieces(text, expression), pieces);
}

void ReportValuesTest::splitsBracketTokens()
{
    // Unlike splitValuePieces, this splits square tokens even inside angles, so <Sum([a])+[b]>
    // becomes five pieces.
    QCOMPARE(ReportEngine::splitBracketTokens("<Sum([a])+[b]>"), (QStringList{"<Sum(", "[a]", ")+", "[b]", ">"}));
    QCOMPARE(ReportEngine::splitBracketTokens("[a][b]"), (QStringList{"[a]", "[b]"}));
    QCOMPARE(ReportEngine::splitBracketTokens("plain"), QStringList{"plain"});
}

void ReportValuesTest::quotesScriptValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("literal");

    // Values that read as numbers stay bare; all others are single-quoted with apostrophe,
    // backslash and newline escaped, so a value cannot end the string early.
    QTest::newRow("integer") << "12" << "12";
    QTest::newRow("decimal") << "12.5" << "12.5";
    QTest::newRow("negative") << "-3" << "-3";
    QTest::newRow("text") << "abc" << "'abc'";
    QTest::newRow("empty") << "" << "''";
    QTest::newRow("apostrophe") << "O'Brien" << "'O\\'Brien'";
    QTest::newRow("backslash") << "C:\\temp" << "'C:\\\\temp'";
    QTest::newRow("line break") << "a\nb" << "'a\\nb'";
    // nan is quoted, so only finite numbers stay bare.
    QTest::newRow("not finite") << "nan" << "'nan'";
}

void ReportValuesTest::quotesScriptValues()
{
    QFETCH(QString, value);
    QFETCH(QString, literal);
    QCOMPARE(ReportText::scriptLiteral(value), literal);
}

void ReportValuesTest::parsesColours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("rgba") << "rgba(230,232,250,255)" << QColor(230, 232, 250, 255);
    QTest::newRow("no colour") << "rgba(255,255,255,0)" << QColor(255, 255, 255, 0);
    // Empty text gives 0 for all four parts, which is transparent black.
    QTest::newRow("empty reads transparent black") << "" << QColor(0, 0, 0, 0);
    QTest::newRow("without brackets") << "1,2,3,4" << QColor(1, 2, 3, 4);
    QTest::newRow("not closed") << "rgba(1,2,3,4" << QColor(1, 2, 3, 4);
    // x reads 0 and the missing alpha reads 0, giving (10,0,30,0).
    QTest::newRow("missing and bad parts read 0") << "rgba(10,x,30)" << QColor(10, 0, 30, 0);
    QTest::newRow("blanks") << "rgba( 10, 20, 30, 40 )" << QColor(10, 20, 30, 40);
}

void ReportValuesTest::parsesColours()
{
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    const QColor parsed = ReportEngine::parseRgbaColor(text);
    // Comparing rgba() checks all four channels, alpha included, in one value.
    QCOMPARE(parsed.rgba(), colour.rgba());
}

void ReportValuesTest::substitutesTokensAndBuiltins_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The date as the shop's settings print it.
    AppContext::instance()->settings->setValue("DATE_FORMAT", "DD/MM/YYYY");
    // Reloads the format after the setting changes so the date tokens print DD/MM/YYYY, which Qt
    // spells dd/MM/yyyy.
    AppContext::instance()->loadDateFormat();
    const QString today = QDate::currentDate().toString("dd/MM/yyyy");
    QTest::newRow("answered") << "[name]" << "Tea";
    // An unanswered token vanishes, leaving only the text around it.
    QTest::newRow("unanswered between text") << "[Vendor] : " << " : ";
    QTest::newRow("page of pages") << "Page <Page> of <TotalPages>" << "Page 2 of 3";
    QTest::newRow("page tokens") << "[Page]/[TotalPages]" << "2/3";
    // currentRecord 4 counts from 0, so LineNo prints 5 in both forms.
    QTest::newRow("line number") << "#[LineNo] <LineNo>" << "#5 5";
    // A token whose name contains Page prints the page number, 2 here.
    QTest::newRow("containment reads the page") << "[PageTitle]" << "2";
    QTest::newRow("date") << "[Date] <Date>" << today + ' ' + today;
    // A lone < with no closing > stays as text.
    QTest::newRow("unmatched angle stays") << "a < b" << "a < b";
}

void ReportValuesTest::substitutesTokensAndBuiltins()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    ReportEngine engine(nullptr);
    ReportAnswers answers;
    answers.fixed = {{"name", "Tea"}};
    answers.attach(engine);
    engine.pageNumber = 2;
    engine.totalPages = 3;
    engine.currentRecord = 4;
    QCOMPARE(engine.substituteVariables(text, false, false), expected);
}

void ReportValuesTest::builtinsAreNotAsked()
{
    ReportEngine engine(nullptr);
    ReportAnswers answers;
    answers.attach(engine);
    engine.currentRecord = 7;
    engine.currentReport = 1;
    // Only qty reaches the answers; Page, Time and LineNo are filled by the engine itself.
    engine.substituteVariables("[Page][Time][LineNo][qty]", false, false);
    QCOMPARE(answers.names(), QStringList{"qty"});
    // The request's record comes from currentRecord.
    QCOMPARE(answers.requests.first().record, 7);
    QCOMPARE(answers.requests.first().page, 1);
    // Time formats as hh:mm:ss, and a name that is not built in gives a null QVariant.
    QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(engine.builtinVariable("Time").toString()).hasMatch());
    QVERIFY(engine.builtinVariable("qty").isNull());
}

void ReportValuesTest::evaluatesExpressions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // 5 minus 2 evaluates to 3.
    QTest::newRow("difference") << "<[qty]-[returned]>" << "3";
    // qty*2 gives 10, and the text outside the angles is kept.
    QTest::newRow("with text around") << "Net: <[qty]*2> units" << "Net: 10 units";
    QTest::newRow("apostrophe stays a value") << "<[customer]>" << "O'Brien";
    // C:\temp is 7 characters, so the backslash reached the script as one escaped character, not
    // as an escape sequence.
    QTest::newRow("backslash stays a value") << "<[path].length>" << "7";
    // The apostrophes in evil are escaped, so the whole value is compared with 'safe' and the
    // result is false.
    QTest::newRow("value cannot inject") << "<[evil]=='safe'>" << "false";
    // A script error prints the error's text in place of a value.
    QTest::newRow("script error prints its text") << "<nosuch(>" << "SyntaxError: Parse error";
}

void ReportValuesTest::evaluatesExpressions()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    ReportEngine engine(nullptr);
    ReportAnswers answers;
    answers.fixed = {{"qty", "5"}, {"returned", "2"}, {"customer", "O'Brien"}, {"path", "C:\\temp"},
        {"evil", "x'=='x'||'a"}};
    answers.attach(engine);
    engine.pageNumber = 2;
    QCOMPARE(engine.substituteVariables(text, false, false), expected);
}

void ReportValuesTest::printingConditions_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<bool>("printed");

    // A missing printing attribute prints, 1 prints, 0 and empty do not; any other value runs as a
    // script condition with the token quoted.
    QTest::newRow("missing prints") << "" << "1" << true;
    QTest::newRow("one") << "printing=\"1\"" << "1" << true;
    QTest::newRow("zero") << "printing=\"0\"" << "1" << false;
    QTest::newRow("empty") << "printing=\"\"" << "1" << false;
    // &gt; is > in XML, so the condition reads [qty]>0.
    QTest::newRow("condition true") << "printing=\"[qty]&gt;0\"" << "3" << true;
    QTest::newRow("condition false") << "printing=\"[qty]&gt;0\"" << "-1" << false;
    QTest::newRow("decimal value") << "printing=\"[qty]==12.5\"" << "12.5" << true;
    QTest::newRow("text value") << "printing=\"[qty]=='abc'\"" << "abc" << true;
    QTest::newRow("apostrophe value") << "printing=\"[qty]==&quot;O'Brien&quot;\"" << "O'Brien" << true;
    // The quoted value is compared whole, so the injection row does not print.
    QTest::newRow("injection refused") << "printing=\"[qty]=='safe'\"" << "x'=='x'||'a" << false;
    // A condition that fails to run counts as not printed.
    QTest::newRow("script error") << "printing=\"[qty]&gt;&gt;&gt;\"" << "1" << false;
}

void ReportValuesTest::printingConditions()
{
    QFETCH(QString, attributes);
    QFETCH(QString, qty);
    QFETCH(bool, printed);

    ReportEngine engine(nullptr);
    ReportAnswers answers;
    answers.fixed = {{"qty", qty}};
    answers.attach(engine);
    QDomDocument document;
    // document lives in this scope, which keeps the element valid during the call.
    QCOMPARE(engine.isFieldPrinted(fieldElement(document, attributes)), printed);
}

void ReportValuesTest::highlighting_data()
{
    QTest::addColumn<QString>("highlighting");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<int>("property");
    QTest::addColumn<QVariant>("expected");

    // A condition comes first, then ;-separated property=?on:off items; an item without :off, like
    // fontColor here, falls back to the field's own attribute when the condition is false, and the
    // empty item between ;; is tolerated.
    const QString rules = "[qty]&gt;5;bold=?1:0;;fontColor=?rgba(255,0,0,255);backgroundColor=?rgba(1,2,3,4)";
    QTest::newRow("bold on") << rules << "7" << int(ReportEngine::Bold) << QVariant(1);
    QTest::newRow("bold off") << rules << "3" << int(ReportEngine::Bold) << QVariant(0);
    QTest::newRow("colour on") << rules << "7" << int(ReportEngine::FontColor) << QVariant("rgba(255,0,0,255)");
    QTest::newRow("colour off takes the plain colour")
        << rules << "3" << int(ReportEngine::FontColor) << QVariant("rgba(0,0,0,255)");
    QTest::newRow("background") << rules << "9" << int(ReportEngine::BackgroundColor) << QVariant("rgba(1,2,3,4)");
    // Italic has no item, so the field's fontItalic of 1 is returned.
    QTest::newRow("no item takes the plain attribute") << rules << "9" << int(ReportEngine::Italic) << QVariant(1);
    QTest::newRow("no rules") << "" << "9" << int(ReportEngine::FontColor) << QVariant("rgba(0,0,0,255)");
    // With no ; after the condition no item applies, so Bold reads the field's fontBold of 0.
    QTest::newRow("no condition separator") << "[qty]&gt;5" << "9" << int(ReportEngine::Bold) << QVariant(0);
    // The condition escapes the apostrophe inside a script string, so O'Brien matches and
    // underline is 1.
    QTest::newRow("text condition") << "[qty]=='O\\'Brien';underline=?1:0" << "O'Brien"
                                    << int(ReportEngine::Underline) << QVariant(1);
}

void ReportValuesTest::highlighting()
{
    QFETCH(QString, highlighting);
    QFETCH(QString, qty);
    QFETCH(int, property);
    QFETCH(QVariant, expected);

    ReportEngine engine(nullptr);
    ReportAnswers answers;
    answers.fixed = {{"qty", qty}};
    answers.attach(engine);
    QDomDocument document;
    const QDomElement field = fieldElement(document,
        QStringLiteral("fontBold=\"0\" fontItalic=\"1\" fontColor=\"rgba(0,0,0,255)\" backgroundColor=\"\" "
                       "highlighting=\"%1\"")
            .arg(highlighting));
    const QVariant value = engine.applyHighlighting(field, ReportEngine::HighlightProperty(property));
    // Compared as strings, so 1 matches whatever type applyHighlighting returns.
    QCOMPARE(value.toString(), expected.toString());
}

// Sum, Avg and Count over the values a data row collected in the counting
// pass; a repainted output adds no duplicates and every engine keeps its own.
void ReportValuesTest::aggregates()
{
    // The template lives in a temporary folder that is deleted with dir.
    QTemporaryDir dir;
    const QString path = writeTemplateFile(dir, "aggregates.xml",
        "<Reports><Report pageWidth=\"840\" pageHeight=\"1188\" marginsLeft=\"40\" marginsRight=\"40\" "
        "marginsTop=\"40\" marginsBottom=\"40\">"
        "<ReportBand type=\"MasterData\" height=\"30\">"
        "<TContainerField value=\"[price]\" left=\"0\" top=\"0\" width=\"200\" height=\"30\" fontSize=\"10\" "
        "fontColor=\"rgba(0,0,0,255)\"/>"
        "<TContainerField value=\"[hidden]\" printing=\"0\"/>"
        "</ReportBand>"
        "<ReportBand type=\"ReportSummary\" height=\"30\">"
        "<TContainerField value=\"S=&lt;Sum([price])&gt; A=&lt;Avg([price])&gt; C=&lt;count([price])&gt; "
        "H=&lt;Sum([hidden])&gt;\" left=\"0\" top=\"0\" width=\"700\" height=\"30\" fontSize=\"10\" "
        "fontColor=\"rgba(0,0,0,255)\"/>"
        "</ReportBand></Report></Reports>");

    // 1+2+6 gives 9, average 3, count 3; in the second run abc is not counted, so 10+20+30 gives
    // 60, average 20, count 3; the empty run gives zeros. The unprinted hidden field sums to 0
    // although it answers 5.
    const QList<QList<QString>> runs{{"1", "2", "6"}, {"10", "abc", "20", "30"}, {}};
    const QStringList expected{"S=9 A=3 C=3 H=0", "S=60 A=20 C=3 H=0", "S=0 A=0 C=0 H=0"};
    for (int run = 0; run < runs.size(); ++run) {
        // A fresh engine each run shows that no engine carries values over from another.
        ReportEngine engine(nullptr);
        // The record count matches the run's price list, so every record index is a valid position
        // in prices.
        engine.recordCounts << runs.at(run).size();
        QVERIFY(engine.loadTemplate(path));
        ReportAnswers answers;
        const QList<QString> prices = runs.at(run);
        answers.data = [prices](int record, const QString& name) {
            // Any name other than price answers 5, which includes the hidden field.
            return name == "price" ? QVariant(prices.value(record)) : QVariant("5");
        };
        answers.attach(engine);

        // Prints to a PDF file because an output file name is set.
        QPrinter printer(QPrinter::HighResolution);
        const QString file = dataPdfPath(QStringLiteral("aggregates%1.pdf").arg(run));
        // The PDF folder may not exist, and writing the file needs it.
        QDir().mkpath(QFileInfo(file).absolutePath());
        printer.setOutputFileName(file);
        engine.printPreview(&printer);
        engine.printPreview(&printer); // a preview repaints: nothing is counted twice
        // On failure the message shows the extracted PDF text.
        QVERIFY2(pdfText(file).contains(expected.at(run)), qPrintable(pdfText(file)));
    }
}

TILLVANE_TEST_MAIN(ReportValuesTest)
#include "tst_reportvalues.moc"
