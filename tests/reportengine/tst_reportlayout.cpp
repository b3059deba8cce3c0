#include "reportengine/reportengine.h"
#include "tests/reportengine/reportfixture.h"
#include "tests/support/testsupport.h"

#include <QDomDocument>
#include <QPrinter>

namespace {

// A band of one label filling it.
QString band(const QString& type, int height, const QString& value, const QString& extra = QString())
{
    return QStringLiteral("<ReportBand type=\"%1\" height=\"%2\"><TContainerField value=\"%3\" left=\"0\" top=\"0\" "
                          "width=\"300\" height=\"%2\" fontSize=\"9\" fontColor=\"rgba(0,0,0,255)\" %4/>"
                          "</ReportBand>")
        .arg(type)
        .arg(height)
        .arg(value, extra);
}

QString page(int width, int height, int margins, int orientation, const QString& bands)
{
    return QStringLiteral("<Report pageWidth=\"%1\" pageHeight=\"%2\" marginsLeft=\"%3\" marginsRight=\"%3\" "
                          "marginsTop=\"%3\" marginsBottom=\"%3\" orientation=\"%4\">%5</Report>")
        .arg(width)
        .arg(height)
        .arg(margins)
        .arg(orientation)
        .arg(bands);
}

// 100 × 100 mm without margins: 400 units of printable height.
const QString kAllBands = band("ReportTitle", 60, "TITLE") + band("PageHeader", 40, "HEAD &lt;Page&gt;")
    + band("MasterHeader", 40, "CAPTION") + band("MasterData", 40, "ROW[row]")
    + band("MasterFooter", 40, "TABLEFOOT") + band("ReportSummary", 60, "SUMMARY")
    + band("PageFooter", 40, "FOOT &lt;Page&gt;/&lt;TotalPages&gt;");

} // namespace

class ReportLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void pageBreaks_data();
    void pageBreaks();
    void reportPagesWithTheirOwnSize();
    void printingConditionsOnPaper();
    void refusesTemplatesItCannotLayOut_data();
    void refusesTemplatesItCannotLayOut();
    void appliesPageSettings();
    void drawsFields();

private:
    QTemporaryDir m_dir;
};

void ReportLayoutTest::pageBreaks_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QStringList>("pages");

    // Page 1 holds the title, the page header, the table header and 4 rows (the
    // rows keep the table and page footers' space free); later pages 6 rows
    // under the repeated headers.
    QTest::newRow("no records") << 0
                                << QStringList{"TITLE HEAD 1 CAPTION TABLEFOOT SUMMARY FOOT 1/1"};
    QTest::newRow("one page") << 4 << QStringList{"TITLE HEAD 1 CAPTION ROW1 ROW2 ROW3 ROW4 TABLEFOOT FOOT 1/2",
                                          "HEAD 2 SUMMARY FOOT 2/2"};
    // The summary would fit once below the table footer (320 + 60 <= 400), but
    // it keeps twice its height free, so it moves to a page of its own.
    QTest::newRow("summary needs twice its height")
        << 9
        << QStringList{"TITLE HEAD 1 CAPTION ROW1 ROW2 ROW3 ROW4 FOOT 1/3",
               "HEAD 2 CAPTION ROW5 ROW6 ROW7 ROW8 ROW9 TABLEFOOT FOOT 2/3", "HEAD 3 SUMMARY FOOT 3/3"};
    QTest::newRow("three table pages")
        << 16
        << QStringList{"TITLE HEAD 1 CAPTION ROW1 ROW2 ROW3 ROW4 FOOT 1/4",
               "HEAD 2 CAPTION ROW5 ROW6 ROW7 ROW8 ROW9 ROW10 FOOT 2/4",
               "HEAD 3 CAPTION ROW11 ROW12 ROW13 ROW14 ROW15 ROW16 TABLEFOOT FOOT 3/4", "HEAD 4 SUMMARY FOOT 4/4"};
}

void ReportLayoutTest::pageBreaks()
{
    QFETCH(int, records);
    QFETCH(QStringList, pages);

    const QString path = writeTemplateFile(m_dir, "breaks.xml", "<Reports>" + page(400, 400, 0, 0, kAllBands) + "</Reports>");
    ReportAnswers answers;
    answers.data = [](int record, const QString& name) {
        return name == "row" ? QVariant(record + 1) : QVariant();
    };
    {
        ReportEngine engine(nullptr);
        engine.recordCounts << records;
        QVERIFY(engine.loadTemplate(path));
        answers.attach(engine);
        engine.printToPdf("breaks.pdf", false, false);
    }
    const QString pdf = dataPdfPath("breaks.pdf");
    QCOMPARE(pdfPages(pdf), pages.size());
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(pdfText(pdf, i + 1, i + 1).simplified(), pages.at(i));
}

// The second report page starts a printed page of its own size and
// orientation; page numbers run on across report pages, and each report page
// has its own record count and is asked for with its own index.
void ReportLayoutTest::reportPagesWithTheirOwnSize()
{
    const QString firstBands = band("ReportTitle", 40, "FIRST [title] &lt;Page&gt; of &lt;TotalPages&gt;")
        + band("MasterData", 40, "A[row]");
    const QString secondBands = band("ReportTitle", 40, "SECOND [title] &lt;Page&gt; of &lt;TotalPages&gt;")
        + band("MasterData", 40, "B[row]");
    const QString path = writeTemplateFile(m_dir, "two.xml",
        "<Reports>" + page(840, 1188, 40, 0, firstBands) + page(592, 840, 40, 1, secondBands) + "</Reports>");

    ReportAnswers answers;
    answers.data = [](int record, const QString& name) {
        return name == "row" ? QVariant(record) : QVariant(name);
    };
    {
        ReportEngine engine(nullptr);
        engine.recordCounts << 2 << 3;
        QVERIFY(engine.loadTemplate(path));
        answers.attach(engine);
        engine.printToPdf("two.pdf", false, false);
    }
    const QString pdf = dataPdfPath("two.pdf");
    QCOMPARE(pdfPages(pdf), 2);
    QVERIFY(pdfInfo(pdf, "Page 1 size", 1, 2).contains("(A4)"));
    QCOMPARE(pdfInfo(pdf, "Page 2 size", 1, 2).section(' ', 0, 2), QStringLiteral("595 x 420"));
    QCOMPARE(pdfText(pdf, 1, 1).simplified(), QStringLiteral("FIRST title 1 of 2 A0 A1"));
    QCOMPARE(pdfText(pdf, 2, 2).simplified(), QStringLiteral("SECOND title 2 of 2 B0 B1 B2"));

    QList<int> pagesAsked;
    for (const ReportAnswers::Request& request : answers.requests) {
        if (request.name == "row")
            pagesAsked << request.page * 10 + request.record;
    }
    // Counting pass, then drawing pass: report page 0 records 0-1, page 1 records 0-2.
    QCOMPARE(pagesAsked, (QList<int>{0, 1, 10, 11, 12, 0, 1, 10, 11, 12}));
}

// Fields that do not print are neither drawn nor asked for.
void ReportLayoutTest::printingConditionsOnPaper()
{
    const QString bands = "<ReportBand type=\"MasterData\" height=\"40\">"
                          "<TContainerField value=\"SHOWN[qty]\" left=\"0\" top=\"0\" width=\"100\" height=\"40\" "
                          "fontSize=\"9\" fontColor=\"rgba(0,0,0,255)\"/>"
                          "<TContainerField value=\"ZERO[zero]\" printing=\"0\" left=\"100\" width=\"100\" "
                          "height=\"40\" fontSize=\"9\" fontColor=\"rgba(0,0,0,255)\"/>"
                          "<TContainerField value=\"EMPTY[empty]\" printing=\"\" left=\"200\" width=\"100\" "
                          "height=\"40\" fontSize=\"9\" fontColor=\"rgba(0,0,0,255)\"/>"
                          "<TContainerField value=\"POSITIVE[qty]\" printing=\"[qty]&gt;0\" left=\"300\" "
                          "width=\"200\" height=\"40\" fontSize=\"9\" fontColor=\"rgba(0,0,0,255)\"/>"
                          "</ReportBand>";
    const QString path = writeTemplateFile(m_dir, "printing.xml", "<Reports>" + page(840, 1188, 40, 0, bands) + "</Reports>");
    ReportAnswers answers;
    answers.data = [](int record, const QString& name) {
        return name == "qty" ? QVariant(record == 0 ? 3 : -2) : QVariant();
    };
    {
        ReportEngine engine(nullptr);
        engine.recordCounts << 2;
        QVERIFY(engine.loadTemplate(path));
        answers.attach(engine);
        engine.printToPdf("printing.pdf", false, false);
    }
    QCOMPARE(pdfText(dataPdfPath("printing.pdf")).simplified(), QStringLiteral("SHOWN3 POSITIVE3 SHOWN-2"));
    QCOMPARE(answers.names(), QStringList{"qty"});
}

void ReportLayoutTest::refusesTemplatesItCannotLayOut_data()
{
    QTest::addColumn<QString>("xml");

    QTest::newRow("not XML") << "<Reports><Report>";
    QTest::newRow("comment between pages") << "<Reports>" + page(840, 1188, 40, 0, "") + "<!-- x --></Reports>";
    QTest::newRow("no printable height") << "<Reports>" + page(840, 80, 40, 0, "") + "</Reports>";
    QTest::newRow("no printable width") << "<Reports><Report pageWidth=\"100\" pageHeight=\"1188\" "
                                           "marginsLeft=\"50\" marginsRight=\"50\"/></Reports>";
}

// A template that cannot be laid out is refused; the output then writes
// nothing rather than a blank sheet.
void ReportLayoutTest::refusesTemplatesItCannotLayOut()
{
    QFETCH(QString, xml);
    ReportEngine engine(nullptr);
    engine.recordCounts << 1;
    QVERIFY(!engine.loadTemplate(writeTemplateFile(m_dir, "bad.xml", xml)));
    QVERIFY(!engine.loadTemplate(m_dir.filePath("missing.xml")));
    engine.printToPdf("bad.pdf", false, false);
    QVERIFY(!QFile::exists(dataPdfPath("bad.pdf")));
}

// Paper size and margins come from the report page; the scale factors map its
// printable area onto the printer's.
void ReportLayoutTest::appliesPageSettings()
{
    QDomDocument document;
    QVERIFY(document.setContent(page(842, 1190, 83, 0, band("MasterData", 25, "x"))));
    ReportEngine engine(nullptr);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(dataPdfPath("settings.pdf"));
    engine.applyPageSettings(&printer, document.documentElement());

    const QPageLayout layout = printer.pageLayout();
    QCOMPARE(layout.pageSize().size(QPageSize::Millimeter), QSizeF(210, 297));
    QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(20.01, 20.01, 20.01, 20.01));
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);
    const QRect rect = layout.paintRectPixels(printer.resolution());
    QCOMPARE(engine.scaleX, float(double(rect.width()) / (842 - 166)));
    QCOMPARE(engine.scaleY, float(double(rect.height()) / (1190 - 166)));
    QVERIFY(!engine.masterDataBand.isNull());
    QVERIFY(engine.reportTitleBand.isNull());
}

// Fields painted one to one on an image: fills, borders, images in their own
// size and pictures; the "no colour" value draws nothing.
void ReportLayoutTest::drawsFields()
{
    QImage picture(10, 10, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    const QString picturePath = m_dir.filePath("picture.png");
    QVERIFY(picture.save(picturePath));

    const QString none = "rgba(255,255,255,0)";
    QDomDocument document;
    QVERIFY(document.setContent(QStringLiteral(
        "<ReportBand>"
        "<TContainerField type=\"labelImage\" value=\"[image]\" left=\"10\" top=\"10\" width=\"-1\" height=\"-1\"/>"
        "<TContainerField value=\"\" left=\"100\" top=\"100\" width=\"101\" height=\"50\" "
        "backgroundColor=\"rgba(0,0,255,255)\" borderTop=\"%1\" borderBottom=\"%1\" borderLeft=\"%1\" "
        "borderRight=\"%1\"/>"
        "<TContainerField value=\"\" left=\"100\" top=\"200\" width=\"101\" height=\"50\" "
        "backgroundColor=\"%1\" borderTop=\"%1\" borderBottom=\"%1\" borderLeft=\"%1\" borderRight=\"%1\"/>"
        "<TContainerField value=\"\" left=\"200\" top=\"300\" width=\"101\" height=\"50\" backgroundColor=\"%1\" "
        "borderTop=\"rgba(0,255,0,255)\" borderWidth=\"2px\" borderBottom=\"%1\" borderLeft=\"%1\" "
        "borderRight=\"%1\"/>"
        "<TContainerField type=\"image\" picture=\"%2\" left=\"300\" top=\"10\" width=\"1\" height=\"1\" "
        "backgroundColor=\"%1\" borderTop=\"%1\" borderBottom=\"%1\" borderLeft=\"%1\" borderRight=\"%1\"/>"
        "</ReportBand>")
            .arg(none, picturePath)));

    ReportEngine engine(nullptr);
    ReportAnswers answers;
    answers.logo = QImage(50, 20, QImage::Format_ARGB32);
    answers.logo.fill(Qt::red);
    answers.attach(engine);

    QImage canvas(400, 400, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    engine.scaleX = 1;
    engine.scaleY = 1;
    QVERIFY(engine.painter.begin(&canvas));
    engine.drawBandFields(document.documentElement(), 0);
    engine.painter.end();

    const auto colourAt = [&canvas](int x, int y) { return QColor(canvas.pixel(x, y)); };
    // The logo in its own size: (50 - 1) x (20 - 1) from (10, 10).
    QCOMPARE(colourAt(50, 25), QColor(Qt::red));
    QCOMPARE(colourAt(62, 25), QColor(Qt::white));
    QCOMPARE(colourAt(50, 31), QColor(Qt::white));
    // The fill keeps one pixel free inside the rectangle (100, 100, 100, 50).
    QCOMPARE(colourAt(150, 125), QColor(Qt::blue));
    QCOMPARE(colourAt(100, 125), QColor(Qt::white));
    QCOMPARE(colourAt(198, 148), QColor(Qt::blue));
    QCOMPARE(colourAt(199, 148), QColor(Qt::white));
    // "No colour" everywhere: nothing at all.
    for (int x = 95; x < 210; x += 5) {
        for (int y = 195; y < 255; y += 5)
            QCOMPARE(colourAt(x, y), QColor(Qt::white));
    }
    // "2px" gives a 10-pixel border line along the top edge only.
    QCOMPARE(colourAt(250, 296), QColor(Qt::green));
    QCOMPARE(colourAt(250, 304), QColor(Qt::green));
    QCOMPARE(colourAt(250, 307), QColor(Qt::white));
    QCOMPARE(colourAt(205, 330), QColor(Qt::white));
    // A picture file in its own pixel size.
    QCOMPARE(colourAt(305, 15), QColor(Qt::black));
    QCOMPARE(colourAt(312, 15), QColor(Qt::white));
}

TILLVANE_TEST_MAIN(ReportLayoutTest)
#include "tst_reportlayout.moc"
