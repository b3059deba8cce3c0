/*
 * Tests CSV export of a table view: file naming, field quoting, how the delimiter setting is
 * mapped, and that only visible columns are written in the view's sort order. It also checks the
 * full exportTableToCsv flow, where ModalResponder answers the tip box, the folder chooser and the
 * result box in the order they open. init clears settings, reloads the message flags so the tip is
 * shown again, and sets the shared locale back to US English. ListTable supplies a model, a proxy
 * and a view; written() produces the text that the exported file is expected to hold.
 */
#include "foundation/logic/appcontext.h"
#include "foundation/logic/messagesettings.h"
#include "foundation/tableexport.h"
#include "tests/foundation/listtable.h"
#include "tests/support/testsupport.h"

#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QTableView>

const QStringList kHeaders{"ID", "NAME", "PRICE", "NOTE"};

class TableExportTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileName_data();
    void fileName();
    void fieldText_data();
    void fieldText();
    void delimiterSetting_data();
    void delimiterSetting();
    void hiddenColumnsAndViewOrder();
    void localeDecimalPoint();
    void csvReaderReadsTheShownTable_data();
    void csvReaderReadsTheShownTable();
    void fetchesEveryQueryRow();
    void exportToChosenFolder();
    void cancelledChooserWritesNothing();
    void chooserAfterAFileStartsInItsFolder();
    void chooserAfterAFileWasOpened();
    void pathReadsAsWrittenRightToLeft();
    void failedWriteClaimsNoSuccess();

private:
    // The stream buffers text, so flush must run before the string is returned or the tail of the
    // output would be missing.
    static QString written(QTableView* view)
    {
        QString text;
        QTextStream stream(&text);
        writeTableToStream(stream, view);
        stream.flush();
        return text;
    }
    static QList<QStringList> sampleRows()
    {
        // The rows include a grouped amount with a comma, inner and outer runs of spaces, and an
        // empty last field, so the quoting rules and preserved whitespace both get tested.
        return {{"1", "Fish & Chips", "1,234.50", "  two   words "}, {"2", "Apples", "3.00", ""}};
    }
};

void TableExportTest::init()
{
    TestSupport::clearSettings();
    MessageSettings::instance()->load();
    AppContext* context = AppContext::instance();
    // Replaces the shared locale so that the German locale set by localeDecimalPoint does not
    // carry into later tests.
    delete context->locale;
    context->locale = new QLocale(QLocale::English, QLocale::UnitedStates);
}

void TableExportTest::fileName_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("file");
    // Blanks and brackets each become an underscore, and the time is appended as yyMMdd_hh_mm_ss.
    // For example, "Stock (All)" at 2024-03-05 14:07:09 gives
    // "Stock__All__data_export_240305_14_07_09".
    QTest::newRow("plain") << "Purchase_Orders" << "/f/Purchase_Orders_data_export_240305_14_07_09.csv";
    QTest::newRow("brackets") << "Stock (All)" << "/f/Stock__All__data_export_240305_14_07_09.csv";
    QTest::newRow("blanks") << "Sales Details" << "/f/Sales_Details_data_export_240305_14_07_09.csv";
}

void TableExportTest::fileName()
{
    QFETCH(QString, base);
    QFETCH(QString, file);
    QCOMPARE(exportFileName("/f", base, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), file);
}

void TableExportTest::fieldText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("delimiter");
    QTest::addColumn<QString>("field");
    // A field is quoted only when it holds the delimiter in use, a quote or a line break. Quotes
    // inside are doubled, and whitespace is kept as it is.
    QTest::newRow("comma in text, comma delimiter") << "Smith, John" << QChar(',') << "\"Smith, John\"";
    QTest::newRow("comma in text, semicolon delimiter") << "Smith, John" << QChar(';') << "Smith, John";
    QTest::newRow("grouped amount, comma delimiter") << "1,234.50" << QChar(',') << "\"1,234.50\"";
    QTest::newRow("German amount, semicolon delimiter") << "1.234,50" << QChar(';') << "1.234,50";
    QTest::newRow("point in text") << "Cola 0.5" << QChar(',') << "Cola 0.5";
    QTest::newRow("tab in text, tab delimiter") << "a\tb" << QChar('\t') << "\"a\tb\"";
    QTest::newRow("quotes") << "say \"hi\"" << QChar(';') << "\"say \"\"hi\"\"\"";
    QTest::newRow("line break") << "two\nlines" << QChar(',') << "\"two\nlines\"";
    QTest::newRow("white space kept") << "  two \t  words " << QChar(',') << "  two \t  words ";
    QTest::newRow("empty") << "" << QChar(',') << "";
}

void TableExportTest::fieldText()
{
    QFETCH(QString, text);
    QFETCH(QChar, delimiter);
    QFETCH(QString, field);
    QCOMPARE(exportFieldText(text, delimiter), field);
}

void TableExportTest::delimiterSetting_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("expected");
    // # stands in for the delimiter and %1 for the price, which needs quotes only when the
    // delimiter is a comma.
    const QString lines = "ID#NAME#PRICE#NOTE\n1#Fish & Chips#%1#  two   words \n2#Apples#3.00#\n";
    const QString comma = QString(lines).replace('#', ',').arg("\"1,234.50\"");
    QTest::newRow("absent") << QVariant() << comma;
    QTest::newRow("0 comma") << QVariant(0) << comma;
    QTest::newRow("1 semicolon") << QVariant(1) << QString(lines).replace('#', ';').arg("1,234.50");
    QTest::newRow("2 tab") << QVariant(2) << QString(lines).replace('#', '\t').arg("1,234.50");
    // Any setting other than 1 or 2, including one that is absent, falls back to a comma.
    QTest::newRow("5 comma") << QVariant(5) << comma;
}

void TableExportTest::delimiterSetting()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, expected);
    if (setting.isValid())
        AppContext::instance()->settings->setValue("delimiter", setting);
    ListTable table(kHeaders, sampleRows());
    QCOMPARE(written(&table.view), expected);
}

void TableExportTest::hiddenColumnsAndViewOrder()
{
    ListTable table(kHeaders, sampleRows());
    table.view.setColumnHidden(0, true);
    // Hidden ID is skipped, and the rows follow the proxy's sorted order rather than the model's.
    table.proxy.sort(1, Qt::AscendingOrder);
    QCOMPARE(written(&table.view),
             QStringLiteral("NAME,PRICE,NOTE\nApples,3.00,\nFish & Chips,\"1,234.50\",  two   words \n"));

    // With the model's last column hidden every line ends with the delimiter.
    table.view.setColumnHidden(0, false);
    table.view.setColumnHidden(3, true);
    table.proxy.sort(0, Qt::DescendingOrder);
    QCOMPARE(written(&table.view), QStringLiteral("ID,NAME,PRICE,\n2,Apples,3.00,\n1,Fish & Chips,\"1,234.50\",\n"));
}

void TableExportTest::localeDecimalPoint()
{
    AppContext* context = AppContext::instance();
    delete context->locale;
    // Fields are written as the view shows them whatever the locale, and anything holding a comma
    // is quoted. "I.D" checks that header titles are not altered.
    context->locale = new QLocale(QLocale::German, QLocale::Germany);
    ListTable table(kHeaders, {{"1", "Smith, John", "1.234,50", "a.b"}});
    // Header titles are written as they are.
    table.model.setHorizontalHeaderLabels({"I.D", "NAME", "PRICE", "NOTE"});
    QCOMPARE(written(&table.view), QStringLiteral("I.D,NAME,PRICE,NOTE\n1,\"Smith, John\",\"1.234,50\",a.b\n"));
}

void TableExportTest::csvReaderReadsTheShownTable_data()
{
    QTest::addColumn<int>("delimiter");
    QTest::newRow("comma") << 0;
    QTest::newRow("semicolon") << 1;
    QTest::newRow("tab") << 2;
}

// Python's csv module, an RFC 4180 reader of its own, reads every exported
// field back as the list shows it, with as many fields in each row as titles.
void TableExportTest::csvReaderReadsTheShownTable()
{
    QFETCH(int, delimiter);
    // The rows hold every delimiter, quotes, a tab, a line break and a non-ASCII letter, so each
    // quoting rule is used with each delimiter.
    AppContext::instance()->settings->setValue("delimiter", delimiter);
    const QList<QStringList> shown{{"1", "Tee, grün", "7.609,17", "Cola 0.5"},
                                   {"2", "say \"hi\"; \ttab", "12,34,567.00", "two\nlines"},
                                   {"3", "", "-16.70", "  blanks  "}};
    ListTable table({"ID", "NAME, SHORT", "PRICE", "NOTE"}, shown);
    QTemporaryDir folder;
    QFile file(folder.filePath("export.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(written(&table.view).toUtf8());
    file.close();
    QProcess reader;
    // strict=True makes the reader fail on badly quoted input, so any quoting error shows up as a
    // non-zero exit code. The script prints all the rows as one JSON array. python3 must be on the
    // PATH.
    reader.start("python3", {"-c", "import csv, json, sys\n"
                                   "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                   "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2], strict=True))))",
                             file.fileName(), QString(exportDelimiter(delimiter))});
    QVERIFY(reader.waitForFinished(60000));
    QCOMPARE(reader.exitCode(), 0);
    QList<QStringList> read;
    for (const QJsonValue& row : QJsonDocument::fromJson(reader.readAllStandardOutput()).array())
        read << row.toVariant().toStringList();
    // The titles must come back as the first row, followed by every shown row unchanged.
    QCOMPARE(read, (QList<QStringList>{{"ID", "NAME, SHORT", "PRICE", "NOTE"}} + shown));
}

void TableExportTest::fetchesEveryQueryRow()
{
    // SQLite reports no query size, so its query model holds one batch at a time.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "batches");
    db.setDatabaseName(":memory:");
    QVERIFY(db.open());
    {
        QSqlQuery query(db);
        QVERIFY(query.exec("CREATE TABLE tblItems (ID INT PRIMARY KEY, NAME VARCHAR(20))"));
        // One transaction keeps the 600 inserts quick.
        QVERIFY(db.transaction());
        QVERIFY(query.prepare("INSERT INTO tblItems VALUES (?, ?)"));
        for (int id = 1; id <= 600; ++id) {
            query.addBindValue(id);
            query.addBindValue(QStringLiteral("item %1").arg(id));
            QVERIFY(query.exec());
        }
        QVERIFY(db.commit());

        QSqlQueryModel model;
        model.setQuery("SELECT ID, NAME FROM tblItems ORDER BY ID", db);
        // Confirms the model has not yet loaded all the rows, so a complete file proves the export
        // fetched the rest itself.
        QVERIFY(model.canFetchMore());
        SortingProxyModel proxy;
        proxy.setDynamicSortFilter(true);
        proxy.setSourceModel(&model);
        QTableView view;
        view.setModel(&proxy);

        const QStringList lines = written(&view).split('\n', Qt::SkipEmptyParts);
        // 601 lines: one header line plus 600 data rows.
        QCOMPARE(lines.size(), 601);
        QCOMPARE(lines.first(), QStringLiteral("ID,NAME"));
        QCOMPARE(lines.last(), QStringLiteral("600,item 600"));
    }
    // The connection is closed only after the inner scope has destroyed the query and the model
    // that use it.
    db.close();
}

void TableExportTest::exportToChosenFolder()
{
    QTemporaryDir folder;
    ListTable table(kHeaders, sampleRows());
    UrlRecorder recorder;
    ModalResponder responder;
    // Three windows open in order: the tip is dismissed by its "Close" button, the chooser by the
    // callback, and the result box with Ok.
    responder.answerText("Close"); // the "Data Export" tip
    responder.answerWith([&folder](QWidget* window) {
        auto* chooser = qobject_cast<QFileDialog*>(window);
        QVERIFY(chooser);
        QCOMPARE(chooser->fileMode(), QFileDialog::Directory);
        chooser->setDirectory(folder.path());
        static_cast<QDialog*>(chooser)->accept(); // QFileDialog::accept checks the chosen folder
    });
    responder.answer(QMessageBox::Ok);
    // The file name carries the time it was written, so it may be this second or the next one.
    const QDateTime before = QDateTime::currentDateTime();
    exportTableToCsv("Stock (All)", &table.view, nullptr);
    QVERIFY(responder.waitDone());

    QCOMPARE(responder.seen.size(), 3);
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Data Export"));
    QCOMPARE(responder.seen.at(0).className, QStringLiteral("ErrorDialog"));
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const QString file = QDir(folder.path()).absoluteFilePath(files.first());
    QVERIFY(file == exportFileName(folder.path(), "Stock (All)", before)
            || file == exportFileName(folder.path(), "Stock (All)", before.addSecs(1)));
    QCOMPARE(responder.seen.at(2).title, QStringLiteral("Export"));
    QCOMPARE(responder.seen.at(2).text, QStringLiteral("Data exported successfully to file %1").arg(file));
    // The chosen folder becomes the recent location that the next export starts from.
    QCOMPARE(AppContext::instance()->settings->value("RECENT_LOCATION").toString(), QDir(folder.path()).absolutePath());

    QFile exported(file);
    // Readable by its owner only, as the PDFs of the same figures.
    QCOMPARE(exported.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(exported.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(QString::fromUtf8(exported.readAll()), written(&table.view));

    // A silenced tip leaves the chooser, which starts at the last folder.
    MessageSettings::instance()->flag("err_msg_20").show = false;
    QString startFolder;
    responder.seen.clear();
    responder.answerWith([&startFolder](QWidget* window) {
        startFolder = static_cast<QFileDialog*>(window)->directory().absolutePath();
        window->close();
    });
    exportTableToCsv("Stock (All)", &table.view, nullptr);
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.size(), 1);
    QCOMPARE(startFolder, QDir(folder.path()).absolutePath());
    QVERIFY(recorder.urls.isEmpty());
}

// After a file chooser (an import file, a logo) the recent location names a
// file: the folder chooser starts in its folder, and Choose takes that folder.
void TableExportTest::chooserAfterAFileStartsInItsFolder()
{
    QTemporaryDir folder;
    const QString imported = QDir(folder.path()).absoluteFilePath(QStringLiteral("stock.csv"));
    QFile file(imported);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The recent location names a file, not a folder.
    AppContext::instance()->settings->setValue("RECENT_LOCATION", imported);
    MessageSettings::instance()->flag("err_msg_20").show = false;
    ListTable table(kHeaders, sampleRows());
    UrlRecorder recorder;
    ModalResponder responder;
    bool chosen = false;
    responder.answerWith([&chosen](QWidget* window) {
        auto* chooser = static_cast<QFileDialog*>(window);
        // Calls accept without changing the selection, as pressing Choose would. If the chooser
        // closes, the preselected entry was taken as a folder.
        QMetaObject::invokeMethod(chooser, "accept"); // Choose, as the chooser opened
        chosen = !chooser->isVisible();
        chooser->close();
    });
    responder.answer(QMessageBox::Ok);
    exportTableToCsv("Stock (All)", &table.view, nullptr);
    QVERIFY(responder.waitDone());
    QVERIFY(chosen);
    // The file must be written into the imported file's folder.
    QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*_data_export_*")}, QDir::Files).size(), 1);
}

void TableExportTest::cancelledChooserWritesNothing()
{
    // The recent location points at a folder that does not exist, and this must still lead to a
    // chooser.
    AppContext::instance()->settings->setValue("RECENT_LOCATION", "/nowhere/at/all");
    QTemporaryDir folder;
    ListTable table(kHeaders, sampleRows());
    ModalResponder responder;
    responder.answerText("Close");
    responder.answerWith([&folder](QWidget* window) {
        static_cast<QFileDialog*>(window)->setDirectory(folder.path());
        // Points the chooser at the temporary folder before closing it, so any file written
        // despite the cancel would show up there.
        window->close();
    });
    exportTableToCsv("Products", &table.view, nullptr);
    QVERIFY(responder.waitDone());
    // Gives any late box time to appear. Only the tip and the chooser may be seen, and the recent
    // location must stay unchanged.
    QTest::qWait(100); // no further box
    QCOMPARE(responder.seen.size(), 2);
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    QCOMPARE(AppContext::instance()->settings->value("RECENT_LOCATION").toString(), QStringLiteral("/nowhere/at/all"));
}

void TableExportTest::failedWriteClaimsNoSuccess()
{
    // The file opens but every write fails: the names it may get in the next
    // seconds lead to a full device.
    QTemporaryDir folder;
    // Links the file names for the next ten seconds to /dev/full, so the file opens but every
    // write fails, whichever second the export runs in.
    const QDateTime now = QDateTime::currentDateTime();
    for (int second = 0; second < 10; ++second)
        QVERIFY(QFile::link("/dev/full", exportFileName(folder.path(), "Products", now.addSecs(second))));
    ListTable table(kHeaders, sampleRows());
    ModalResponder responder;
    responder.answerText("Close");
    responder.answerWith([&folder](QWidget* window) {
        static_cast<QFileDialog*>(window)->setDirectory(folder.path());
        static_cast<QDialog*>(window)->accept();
    });
    // A success box would use up this queued Ok, and a count of only two windows shows that none
    // appeared.
    responder.answer(QMessageBox::Ok); // would answer a success box
    // The failed write must be logged, and the test expects that debug message so it is not
    // treated as stray output.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Export file could not be written:"));
    exportTableToCsv("Products", &table.view, nullptr);
    QCOMPARE(responder.seen.size(), 2);
    QCOMPARE(responder.seen.at(1).className, QStringLiteral("QFileDialog"));
}

// An import remembers the file it read; the next export's folder chooser
// starts in that file's folder with the folder chosen, so that OK takes it.
void TableExportTest::chooserAfterAFileWasOpened()
{
    QTemporaryDir folder;
    const QString imported = folder.filePath(QStringLiteral("supplier.csv"));
    QFile file(imported);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    AppContext::instance()->settings->setValue("RECENT_LOCATION", imported);
    ListTable table(kHeaders, sampleRows());
    ModalResponder responder;
    responder.answerText("Close");
    QStringList offered;
    responder.answerWith([&offered](QWidget* window) {
        auto* chooser = static_cast<QFileDialog*>(window);
        // Records what the chooser selects when it opens; this must be the file's folder, not the
        // file.
        offered = chooser->selectedFiles();
        static_cast<QDialog*>(chooser)->accept(); // QFileDialog::accept checks the chosen folder
        if (chooser->isVisible()) // a file is no folder: the chooser stays open
            chooser->close();
    });
    responder.answer(QMessageBox::Ok);
    exportTableToCsv("Products", &table.view, nullptr);
    // Accepts either every answer used or only one still pending, the one the callback did not
    // reach.
    QVERIFY(responder.waitDone(2000) || responder.pending() == 1);
    QCOMPARE(offered, QStringList{QDir(folder.path()).absolutePath()});
    QCOMPARE(QDir(folder.path()).entryList({"Products_data_export_*.csv"}, QDir::Files).size(), 1);
}

// On a right-to-left screen the file's path keeps its own direction within
// the message, so that its slashes stay where they are written.
void TableExportTest::pathReadsAsWrittenRightToLeft()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // Restores left to right even when a check ends the test early.
    auto leftToRight = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    QTemporaryDir folder;
    AppContext::instance()->settings->setValue("RECENT_LOCATION", folder.path());
    ListTable table(kHeaders, sampleRows());
    ModalResponder responder;
    responder.answerText("Close");
    responder.answerWith([](QWidget* window) { static_cast<QDialog*>(window)->accept(); });
    responder.answer(QMessageBox::Ok);
    exportTableToCsv("Products", &table.view, nullptr);
    QVERIFY(responder.waitDone());
    const QStringList files = QDir(folder.path()).entryList({"Products_data_export_*.csv"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    // The path is wrapped in Unicode's LEFT-TO-RIGHT EMBEDDING and POP DIRECTIONAL FORMATTING
    // marks, so the bidi algorithm keeps its slashes in written order.
    QCOMPARE(responder.seen.last().text, QStringLiteral("Data exported successfully to file ") + QChar(0x202A)
                                             + QDir(folder.path()).absoluteFilePath(files.first()) + QChar(0x202C));
}

TILLVANE_TEST_MAIN(TableExportTest)
#include "tst_tableexport.moc"
