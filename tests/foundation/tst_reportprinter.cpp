/*
 * Tests the report printer: the HTML a table report is written as, the size its logo gets, and
 * which columns fit a page and whether the page is turned. It also runs full prints to a PDF in
 * the data folder and reads them back with the pdftotext, pdftoppm and pdfinfo command-line tools.
 * Each case starts from cleared settings, freshly loaded message settings and no report left from
 * an earlier case. Table data comes from ListTable fixtures whose model, proxy and view the
 * printer reads. A UrlRecorder collects the files handed to the desktop, and a ModalResponder
 * answers and records the boxes and dialogs the printer shows.
 */
#include "foundation/logic/appcontext.h"
#include "foundation/logic/messagesettings.h"
#include "foundation/reportprinter.h"
#include "foundation/logic/tablereport.h"
#include "tests/foundation/listtable.h"
#include "tests/pos/mirroredprint.h"
#include "tests/support/testsupport.h"

#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>

#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace {

// Products with a text that needs escaping, blanks to simplify and an empty cell.
struct ProductTable : ListTable
{
    // The rows are out of ID order (7, 3, 5), so a sort on the proxy shows up in the output.
    ProductTable()
        : ListTable({"ID", "PRODUCT NAME", "PRICE", "STOCK CODE"},
                    {{"7", "Fish & Chips <large>", "4.50", "FC-01"},
                     {"3", "Apple   Pie", "  ", "AP-02"},
                     {"5", "Bread Loaf", "2.10", "BL-03"}})
    {
    }
};

// -layout keeps the words of a line together in page order, and "-" sends the text to standard
// output. A run that could not start, or did not finish within twenty seconds, gives an empty
// string.
QString pdfText(const QString& path)
{
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    if (!process.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Every print to PDF in these cases is expected to land here. init removes the file so each case
// sees only its own output.
QString reportPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/report.pdf";
}

// A list as wide as the sales list: 22 columns of short values, each value
// naming its row and column ("r3c7").
ListTable* wideList(int rows)
{
    // Titles run from Column0 to Column21, and each value carries the same column number, so a
    // title's digits (mid(6)) find that column's value on a row. The caller owns the new table;
    // wideListFitsItsPage holds it in a unique_ptr.
    QStringList titles;
    for (int column = 0; column < 22; ++column)
        titles << QStringLiteral("Column%1").arg(column);
    QList<QStringList> cells;
    for (int row = 0; row < rows; ++row) {
        QStringList line;
        for (int column = 0; column < 22; ++column)
            line << QStringLiteral("r%1c%2-value").arg(row).arg(column);
        cells << line;
    }
    return new ListTable(titles, cells);
}

} // namespace

// Each private slot is one case, and a _data slot supplies rows to the slot whose name it extends.
class ReportPrinterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void logoSize_data();
    void logoSize();
    void htmlDocument();
    void htmlFromView();
    void emptyTable();
    void pdfToFreshDataFolder();
    void arabicReportIsMirrored();
    void printToPdfSettingShowsTip();
    void chosenColumns();
    void cancelledChooserPrintsNothing();
    void lockedPdfWarns();
    void namedPrinterOpensNothing();
    void fitTableColumns_data();
    void fitTableColumns();
    void wideListFitsItsPage();
    void manyPagesAskFirst();
};

void ReportPrinterTest::init()
{
    // Message settings are reloaded after the clear so flags from an earlier case do not carry
    // over.
    TestSupport::clearSettings();
    MessageSettings::instance()->load();
    QFile::remove(reportPath());
}

void ReportPrinterTest::logoSize_data()
{
    // The rows expect the logo to be six times the factor wide (20 gives 120, 10 gives 60, 3 gives
    // 18) and the height to follow the image's shape. So 200 by 100 at factor 20 gives 120 by 60,
    // and 50 by 100 gives 120 by 240. No image, or a factor of 0, gives a zero size.
    QTest::addColumn<QSize>("image");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QSize>("size");
    QTest::newRow("default factor") << QSize(200, 100) << 20 << QSize(120, 60);
    QTest::newRow("factor 10") << QSize(200, 100) << 10 << QSize(60, 30);
    QTest::newRow("factor 3") << QSize(300, 100) << 3 << QSize(18, 6); // 60 / 3.3333333f in single precision
    QTest::newRow("tall") << QSize(50, 100) << 20 << QSize(120, 240);
    QTest::newRow("no image") << QSize() << 20 << QSize(0, 0);
    QTest::newRow("factor 0") << QSize(200, 100) << 0 << QSize(0, 0);
}

void ReportPrinterTest::logoSize()
{
    QFETCH(QSize, image);
    QFETCH(int, factor);
    QFETCH(QSize, size);
    // A row without a valid size builds a null image.
    const QImage logo = image.isValid() ? QImage(image, QImage::Format_RGB32) : QImage();
    QCOMPARE(reportLogoSize(logo, factor), size);
}

void ReportPrinterTest::htmlDocument()
{
    ProductTable table;
    // Sorting the proxy by ID ascending orders the rows Apple Pie (3), Bread Loaf (5), Fish &
    // Chips (7), as the expected text reads.
    table.proxy.sort(0, Qt::AscendingOrder);
    TableReportHeader header;
    header.title = "Products & Stock";
    header.logoPath = "/logos/shop%2.png"; // a file name with a placeholder-like part
    header.logoSize = QSize(120, 60);
    header.companyName = "Tom & Jerry's";
    header.companyAddress = "1 High St\nTown <North>";
    header.phoneNumber = "555-0100";
    header.dateLabel = "Date";
    header.date = "05-03-2024";
    QString html;
    QTextStream out(&html);
    QStringList progress;
    // The visibility flags leave out the ID column. The callback gets each row's index and the row
    // count and returns true every time, so three rows give 0/3, 1/3 and 2/3.
    writeTableReportHtml(out, header, &table.proxy, {false, true, true, true},
                         [&progress](qint64 row, qint64 count) {
                             progress << QStringLiteral("%1/%2").arg(row).arg(count);
                             return true;
                         });
    out.flush();

    // &, < and > become entities in the title, company lines and cells, and the address's line
    // break becomes <br>. Runs of blanks in a cell collapse to one, and an all-blank cell prints
    // &nbsp;. The logo path is written as given, with its %2 not replaced.
    const QString expected = QStringLiteral(
        "<html>\n<head>\n<meta Content=\"Text/html; charset=Windows-1251\">\n"
        "<title>Products &amp; Stock</title>\n"
        "</head>\n<body bgcolor=#ffffff link=#5000A0>\n"
        "<img src=\"/logos/shop%2.png\" alt=\"Logo\" align=\"left\" width=\"120\" height=\"60\">"
        "<H1 align=\"right\">Products &amp; Stock</H1>"
        "<br><br>"
        "<div align=\"left\"><H3>Tom &amp; Jerry's</H3></div>"
        "<div align=\"left\"><H3>1 High St<br>Town &lt;North&gt;</H3></div>"
        "<div align=\"left\"><H3>555-0100</H3></div>"
        "<div align=\"right\">Date: 05-03-2024</div><br>"
        "<table width=100% border=1 cellspacing=0 cellpadding=3>\n"
        "<thead><tr bgcolor=#ffff7f><th>PRODUCT NAME</th><th>PRICE</th><th>STOCK CODE</th></tr></thead>\n"
        "<tr><td bkcolor=0>Apple Pie</td><td bkcolor=0>&nbsp;</td><td bkcolor=0>AP-02</td></tr>\n"
        "<tr><td bkcolor=0>Bread Loaf</td><td bkcolor=0>2.10</td><td bkcolor=0>BL-03</td></tr>\n"
        "<tr><td bkcolor=0>Fish &amp; Chips &lt;large&gt;</td><td bkcolor=0>4.50</td><td bkcolor=0>FC-01</td></tr>\n"
        "</table>\n</body>\n</html>\n");
    QCOMPARE(html, expected);
    QCOMPARE(progress, QStringList({"0/3", "1/3", "2/3"}));
}

void ReportPrinterTest::htmlFromView()
{
    QSettings* settings = AppContext::instance()->settings;
    // When a report is built from a view, its company lines come from these three settings.
    settings->setValue("REPORT_COMPANY_NAME", "Corner Shop");
    settings->setValue("REPORT_COMPANY_ADDRESS", "Main Road 1\nSpringfield");
    settings->setValue("REPORT_PHONE_NUMBER", "0123");
    ProductTable table;
    table.view.setColumnHidden(0, true);

    // Ticked in the chosen list but hidden in the view: not printed; unticked: not printed.
    ColumnVisibilityList columns = {{"ID", true}, {"PRODUCT NAME", true}, {"PRICE", true}, {"STOCK CODE", false}};
    QString html;
    QTextStream out(&html);
    ReportPrinter(nullptr).writeHtml("Products", &out, &table.view, &columns);
    out.flush();
    QVERIFY(html.contains("<thead><tr bgcolor=#ffff7f><th>PRODUCT NAME</th><th>PRICE</th></tr></thead>"));
    QVERIFY(html.contains("<tr><td bkcolor=0>Fish &amp; Chips &lt;large&gt;</td><td bkcolor=0>4.50</td></tr>"));
    // A shop that set no logo prints none (no sample standing in for it).
    QVERIFY2(!html.contains("<img"), qPrintable(html));
    QVERIFY(html.contains("<div align=\"left\"><H3>Main Road 1<br>Springfield</H3></div>"));
    // The date line uses today's date in the application's date format.
    QVERIFY(html.contains(QStringLiteral("<div align=\"right\">Date: %1</div>")
                              .arg(QDate::currentDate().toString(AppContext::instance()->dateFormat()))));

    // An empty list prints every shown column; a logo that cannot be loaded prints nothing.
    settings->setValue("REPORT_COMPANY_LOGO", "/no/such/logo.png");
    ColumnVisibilityList none;
    html.clear();
    ReportPrinter(nullptr).writeHtml("Products", &out, &table.view, &none);
    out.flush();
    QVERIFY(html.contains("<th>PRODUCT NAME</th><th>PRICE</th><th>STOCK CODE</th></tr>"));
    QVERIFY(!html.contains("<img"));

    // A loadable logo is sized by "logoSizeLarge".
    QTemporaryDir dir;
    const QString logoPath = dir.filePath("logo.png");
    // A 100 by 40 logo at factor 10 is 60 wide (six times the factor) and 40 × 60 / 100 = 24 high,
    // matching the img tag checked below.
    QImage logo(100, 40, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(logoPath));
    settings->setValue("REPORT_COMPANY_LOGO", logoPath);
    settings->setValue("logoSizeLarge", 10);
    html.clear();
    ReportPrinter(nullptr).writeHtml("Products", &out, &table.view, &none);
    out.flush();
    QVERIFY(html.contains(QStringLiteral("<img src=\"%1\" alt=\"Logo\" align=\"left\" width=\"60\" height=\"24\">").arg(logoPath)));
}

void ReportPrinterTest::emptyTable()
{
    // The model has columns but no rows: the header row is still written and the progress callback
    // is never called.
    QStandardItemModel model(0, 2);
    model.setHorizontalHeaderLabels({"ID", "NAME"});
    TableReportHeader header;
    QString html;
    QTextStream out(&html);
    bool rowSeen = false;
    // Had it been called, the lambda would set rowSeen and return its new value, true.
    writeTableReportHtml(out, header, &model, {true, true}, [&rowSeen](qint64, qint64) { return rowSeen = true; });
    out.flush();
    QVERIFY(!rowSeen);
    QVERIFY(html.endsWith("<thead><tr bgcolor=#ffff7f><th>ID</th><th>NAME</th></tr></thead>\n</table>\n</body>\n</html>\n"));
    QCOMPARE(html.count("<div align=\"left\"><H3></H3></div>"), 3); // empty company lines still written
}

void ReportPrinterTest::pdfToFreshDataFolder()
{
    // A new account has no data folder yet.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The whole data folder is removed, so the printer must create it before writing the report.
    QVERIFY(QDir(dataFolder).removeRecursively());
    // A mask of 022 lets new files be read by group and others; the old mask is restored right
    // after printing so later cases are not affected.
    const mode_t umaskBefore = ::umask(022);
    AppContext::instance()->settings->setValue("REPORT_COMPANY_NAME", "Corner Shop");
    ProductTable table;
    table.view.setColumnHidden(0, true);
    // ID is hidden and names are sorted descending, so the PDF must follow the view: Fish & Chips,
    // then Bread Loaf, then Apple Pie.
    table.proxy.sort(1, Qt::DescendingOrder);

    UrlRecorder recorder;
    ModalResponder responder;
    // The third argument asks for the column chooser, as chosenColumns shows. With the fourth
    // argument true no Print to PDF tip appears, while printToPdfSettingShowsTip shows the tip
    // with it false.
    ReportPrinter(nullptr).printTable("Product List", &table.view, false, true);
    ::umask(umaskBefore);
    QVERIFY(responder.seen.isEmpty()); // no tip for "save as PDF"
    // The file is handed to the desktop exactly once, by its local path.
    QCOMPARE(recorder.urls, QList<QUrl>({QUrl::fromLocalFile(reportPath())}));

    const QString text = pdfText(reportPath());
    QVERIFY2(text.contains("Product List"), qPrintable(text));
    QVERIFY(text.contains("Corner Shop"));
    QVERIFY(text.contains("Fish & Chips <large>"));
    QVERIFY(text.contains("PRODUCT NAME"));
    // ID is hidden in the view, so the word appears nowhere in the text.
    QVERIFY(!text.contains("ID"));
    // Rows in the view's order.
    QVERIFY(text.indexOf("Fish & Chips") < text.indexOf("Bread Loaf"));
    QVERIFY(text.indexOf("Bread Loaf") < text.indexOf("Apple Pie"));
    // Written for its owner only, in an account whose new files others may read.
    QCOMPARE(int(QFileInfo(reportPath()).permissions() & 0x7077), int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

// On a right-to-left screen the report runs from the right: the company lines
// and the first column on the right, the date on the left; an amount, a date and
// a tax line's name and amount still read as written.
void ReportPrinterTest::arabicReportIsMirrored()
{
    AppContext::instance()->settings->setValue("REPORT_COMPANY_NAME", "Corner Shop");
    AppContext::instance()->settings->setValue("REPORT_COMPANY_LOGO", ":/resources/images/logos/sample_logo.png");
    // The date format is reloaded after the setting, so the printed date can be searched for as
    // dd/MM/yyyy.
    AppContext::instance()->settings->setValue("DATE_FORMAT", "DD/MM/YYYY");
    AppContext::instance()->loadDateFormat();
    // The third cell holds a tax line whose name and amount must keep their written order inside
    // the mirrored row.
    ListTable table({"PRODUCT NAME", "PRICE", "NOTE"},
                    {{"Bread Loaf", "-2.10", QString::fromUtf8("\u0625\u062c\u0645\u0627\u0644\u064a VAT : 3.00")}});
    {
        // The block limits the ArabicProgram and the recorder to the print itself.
        ArabicProgram arabic;
        QVERIFY(arabic.loaded);
        UrlRecorder recorder;
        ReportPrinter(nullptr).printTable("Product List", &table.view, false, true);
    }
    QProcess process;
    // -bbox writes every word with its box; pageWidth and wordLeft read the page width and a
    // word's left edge from this output.
    process.start("pdftotext", {"-bbox", reportPath(), "-"});
    QVERIFY(process.waitForFinished(20000));
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    const double width = pageWidth(boxes);
    QVERIFY(width > 0);
    // The company name lies right of the middle and today's date left of it. Along the row, the
    // first column's word lies right of the amount, and the amount lies right of the note.
    QVERIFY2(wordLeft(boxes, "Corner") > width / 2, qPrintable(boxes));
    const double date = wordLeft(boxes, QDate::currentDate().toString("dd/MM/yyyy"));
    QVERIFY2(date > 0 && date < width / 2, qPrintable(boxes));
    QVERIFY2(wordLeft(boxes, "Bread") > wordLeft(boxes, "-2.10"), qPrintable(boxes));
    QVERIFY2(wordLeft(boxes, "-2.10") > wordLeft(boxes, "VAT"), qPrintable(boxes));
    // Right to left: the tax's name, then its amount further left.
    QVERIFY2(wordLeft(boxes, "VAT") > wordLeft(boxes, "3.00"), qPrintable(boxes));
    // The header is mirrored as a whole: the title on the left, the logo (the
    // page's one coloured thing at its top) on the right.
    QVERIFY2(wordLeft(boxes, "Product") >= 0 && wordLeft(boxes, "Product") < width / 2, qPrintable(boxes));
    const QString picture = reportPath() + "-page";
    // The first page is rendered at 30 dots per inch into one PNG named after the report, so its
    // pixels can be searched for the logo.
    QCOMPARE(QProcess::execute("pdftoppm", {"-r", "30", "-png", "-f", "1", "-l", "1", "-singlefile", reportPath(), picture}),
             0);
    const QImage page(picture + ".png");
    QVERIFY(!page.isNull());
    qint64 columns = 0;
    qint64 coloured = 0;
    // Only the top fifth of the page is scanned. Pixels with saturation above 100 count as
    // coloured, and their average x must lie right of the middle.
    for (int y = 0; y < page.height() / 5; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (QColor(page.pixel(x, y)).saturation() > 100) {
                columns += x;
                ++coloured;
            }
        }
    }
    QVERIFY(coloured > 0);
    QVERIFY2(columns / coloured > page.width() / 2, qPrintable(QStringLiteral("logo at x %1").arg(columns / coloured)));
    // The picture is removed so the data folder holds only the report.
    QFile::remove(picture + ".png");
}

void ReportPrinterTest::printToPdfSettingShowsTip()
{
    ProductTable table;
    UrlRecorder recorder;
    ModalResponder responder;
    // With the fourth argument false, the Print to PDF tip shows and Close dismisses it; the PDF
    // is still written and opened.
    responder.answerText("Close");
    ReportPrinter(nullptr).printTable("Product List", &table.view, false, false);
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.size(), 1);
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Print to PDF"));
    QCOMPARE(recorder.urls, QList<QUrl>({QUrl::fromLocalFile(reportPath())}));
    QVERIFY(pdfText(reportPath()).contains("Bread Loaf"));
}

void ReportPrinterTest::chosenColumns()
{
    ProductTable table;
    table.view.setColumnHidden(0, true);
    UrlRecorder recorder;
    ModalResponder responder;
    QStringList offered;
    // The chooser offers only the columns the view shows, so the hidden ID is absent. Unticking
    // the last entry, STOCK CODE, keeps that column and its values out of the PDF.
    responder.answerWith([&offered](QWidget* window) {
        auto* list = window->findChild<QListWidget*>("listWidget");
        for (int row = 0; row < list->count(); ++row)
            offered << list->item(row)->text();
        list->item(list->count() - 1)->setCheckState(Qt::Unchecked);
        window->findChild<QPushButton*>("pushOk")->click();
    });
    ReportPrinter(nullptr).printTable("Product List", &table.view, true, true);
    QVERIFY(responder.waitDone());
    QCOMPARE(offered, QStringList({"PRODUCT NAME", "PRICE", "STOCK CODE"}));
    const QString text = pdfText(reportPath());
    QVERIFY(text.contains("PRODUCT NAME"));
    QVERIFY(text.contains("PRICE"));
    QVERIFY(!text.contains("STOCK CODE"));
    QVERIFY(!text.contains("FC-01"));
    QCOMPARE(recorder.urls.size(), 1);
}

void ReportPrinterTest::cancelledChooserPrintsNothing()
{
    ProductTable table;
    UrlRecorder recorder;
    ModalResponder responder;
    // Cancel in the chooser stops the print: no file is written and nothing is handed to the
    // desktop.
    responder.answerText("Cancel");
    ReportPrinter(nullptr).printTable("Product List", &table.view, true, true);
    QVERIFY(responder.waitDone());
    QVERIFY(!QFile::exists(reportPath()));
    QVERIFY(recorder.urls.isEmpty());
}

void ReportPrinterTest::lockedPdfWarns()
{
    // A file that cannot be removed, even for the administrator: a folder in its place.
    QVERIFY(QDir().mkpath(reportPath() + "/inside"));
    // The path's permissions are read before printing, so the case can show the warning leaves
    // them unchanged.
    const QFileDevice::Permissions mode = QFile::permissions(reportPath());
    ProductTable table;
    UrlRecorder recorder;
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    ReportPrinter(nullptr).printTable("Product List", &table.view, false, true);
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("PDF Print"));
    // The message names the file by its absolute path.
    QCOMPARE(responder.seen.at(0).text,
             QStringLiteral("File [%1] is already opened, or locked. Please close this PDF file and print again.")
                 .arg(QFileInfo(reportPath()).absoluteFilePath()));
    // Left as it was: not opened to other accounts.
    QCOMPARE(QFile::permissions(reportPath()), mode);
    // init removes only a file, so the folder must go here for later cases to write the report
    // again.
    QVERIFY(QDir(reportPath()).removeRecursively());
}

void ReportPrinterTest::namedPrinterOpensNothing()
{
    // With printing to PDF switched off, the printer named in the setting is used.
    AppContext::instance()->settings->setValue("ReportPrintToPDF", false);
    AppContext::instance()->settings->setValue("reportPrinter", "Back Office Laser");
    ProductTable table;
    UrlRecorder recorder;
    ModalResponder responder;
    // No such printer here: nothing is printed, and no empty file name is handed to the desktop.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("is not available; nothing was printed$"));
    ReportPrinter(nullptr).printTable("Product List", &table.view, false, false);
    QVERIFY(responder.seen.isEmpty());
    QVERIFY(recorder.urls.isEmpty());
    QVERIFY(!QFile::exists(reportPath()));
}

void ReportPrinterTest::fitTableColumns_data()
{
    // needs holds each column's wanted width, and a need of zero or less marks a column that is
    // not wanted.
    QTest::addColumn<QVector<qreal>>("needs");
    QTest::addColumn<QVector<bool>>("printed");
    QTest::addColumn<bool>("landscape");
    // Pages 100 wide upright, 150 turned.
    QTest::newRow("all fit upright") << QVector<qreal>{40, 60} << QVector<bool>{true, true} << false;
    QTest::newRow("turned fits more") << QVector<qreal>{40, 60, 50} << QVector<bool>{true, true, true} << true;
    // Upright keeps 70 and 20 (total 90); turned keeps 70 and 70 (total 140), since adding the 20
    // would make 160. Each keeps two columns, so upright is expected.
    QTest::newRow("turned fits no more: upright") << QVector<qreal>{70, 70, 20} << QVector<bool>{true, false, true}
                                                  << false;
    // Turned keeps 60, 80 and 10, exactly 150, while upright keeps only 60 and 10. A column that
    // does not fit is skipped, and narrower ones after it still go in.
    QTest::newRow("a wide one left out, a narrow one after it kept")
        << QVector<qreal>{60, 100, 80, 10} << QVector<bool>{true, false, true, true} << true;
    QTest::newRow("columns not wanted stay out") << QVector<qreal>{0, 30, -1} << QVector<bool>{false, true, false} << false;
    // Neither page holds the 400-wide column, yet the first wanted column is still printed, on an
    // upright page.
    QTest::newRow("none fits: the first wanted prints") << QVector<qreal>{0, 400, 300}
                                                        << QVector<bool>{false, true, false} << false;
}

void ReportPrinterTest::fitTableColumns()
{
    QFETCH(QVector<qreal>, needs);
    QFETCH(QVector<bool>, printed);
    QFETCH(bool, landscape);
    // The scope operator calls the free function rather than this slot of the same name.
    const TablePageFit fit = ::fitTableColumns(needs, 100, 150);
    QCOMPARE(fit.printed, printed);
    QCOMPARE(fit.landscape, landscape);
}

// A list too wide for a page prints the columns that fit, each value whole on
// its row's line, on a page turned landscape, and names the columns left out.
void ReportPrinterTest::wideListFitsItsPage()
{
    const std::unique_ptr<ListTable> table(wideList(20));
    UrlRecorder recorder;
    ModalResponder responder;
    ReportPrinter(nullptr).printTable("Sales", &table->view, false, true);
    QVERIFY(responder.seen.isEmpty());

    QProcess info;
    // pdfinfo gives the page size as width x height in points; a width greater than the height
    // means the page was turned.
    info.start("pdfinfo", {reportPath()});
    QVERIFY(info.waitForFinished(20000));
    const QRegularExpressionMatch size
        = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+)").match(QString::fromUtf8(info.readAllStandardOutput()));
    QVERIFY(size.hasMatch());
    QVERIFY2(size.captured(1).toDouble() > size.captured(2).toDouble(), qPrintable(size.captured(0)));

    const QString text = pdfText(reportPath());
    const QStringList lines = text.split('\n');
    // The header is the line naming Column0, split on blanks into the printed titles; this works
    // because no title contains a blank.
    const auto header = std::find_if(lines.cbegin(), lines.cend(), [](const QString& l) { return l.contains("Column0"); });
    QVERIFY2(header != lines.cend(), qPrintable(text));
    const QStringList printed = header->split(' ', Qt::SkipEmptyParts);
    const QString lead = QStringLiteral("Not printed, wider than the page: ");
    const int noteAt = text.indexOf(lead);
    QVERIFY2(noteAt >= 0, qPrintable(text));
    // The note runs from its lead to the next blank line and may wrap, so it is simplified before
    // being split on comma and blank.
    const QStringList leftOut = text.mid(noteAt + lead.size(), text.indexOf("\n\n", noteAt) - noteAt - lead.size())
                                    .simplified()
                                    .split(", ");
    QVERIFY2(printed.size() >= 4 && printed.size() < 22, qPrintable(*header));
    for (int column = 0; column < 22; ++column) {
        const QString title = QStringLiteral("Column%1").arg(column);
        // != on two bools holds when exactly one is true, so each title is either printed or named
        // as left out, never both and never neither.
        QVERIFY2(printed.contains(title) != leftOut.contains(title), qPrintable(title));
    }
    // Each row's line is found by its first value, and every printed column's value must sit on
    // that same line, so no value wrapped.
    for (int row = 0; row < 20; ++row) {
        const QString first = QStringLiteral("r%1c0-value").arg(row);
        const auto line = std::find_if(lines.cbegin(), lines.cend(), [&first](const QString& l) { return l.contains(first); });
        QVERIFY2(line != lines.cend(), qPrintable(text));
        for (const QString& title : qAsConst(printed)) {
            const QString value = QStringLiteral("r%1c%2-value").arg(row).arg(title.mid(6));
            QVERIFY2(line->contains(value), qPrintable(value + " in: " + *line));
        }
    }
    // Column 21 is among the columns left out, so none of its values appear.
    QVERIFY(!text.contains("c21-value"));
}

// A list that would print on more pages than a set number asks first, naming
// about how many and its rows; No prints nothing.
void ReportPrinterTest::manyPagesAskFirst()
{
    // 5000 rows of two short columns.
    ListTable table({"ID", "NAME"}, {});
    for (int row = 0; row < 5000; ++row)
        table.model.appendRow({new QStandardItem(QString::number(row)), new QStandardItem(QStringLiteral("Bread Loaf"))});
    UrlRecorder recorder;
    ModalResponder responder;
    // No declines the print, so no file is written and nothing is handed to the desktop.
    responder.answer(QMessageBox::No);
    ReportPrinter(nullptr).printTable("Product List", &table.view, false, true);
    QVERIFY(responder.waitDone());
    // The row count may be written with a thousands separator or without one, hence 5.?000; the
    // estimated page count must be over 50.
    const QRegularExpressionMatch asked
        = QRegularExpression("^This list prints on about (\\d+) pages \\(5.?000 rows\\)\\. Print all of them\\?$")
              .match(responder.seen.value(0).text);
    QVERIFY2(asked.hasMatch(), qPrintable(responder.seen.value(0).text));
    QVERIFY(asked.captured(1).toInt() > 50);
    QVERIFY(!QFile::exists(reportPath()));
    QVERIFY(recorder.urls.isEmpty());
}

// The moc include that follows is needed because this Q_OBJECT class is declared in a .cpp file.
TILLVANE_TEST_MAIN(ReportPrinterTest)
#include "tst_reportprinter.moc"
