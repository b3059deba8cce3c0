/*
 * Tests the inventory import and export dialogs by driving them the way a user would and checking
 * the boxes, files and settings that result. A fresh product database fixture and reset settings
 * are set up before each test, and the fixture is deleted after it. Modal windows are answered by
 * a ModalResponder, which is given one answer for each window in the order the flow is expected to
 * open them. The import's closing box is instead caught by a polling timer in runImport, which
 * returns its title and text. The tests then read the written template, sample, log and export
 * files, and compare them with exact texts or name patterns.
 */
#include "inventory/exportinventory.h"
#include "inventory/inventoryexportoptions.h"
#include "inventory/inventoryimporter.h"
#include "inventory/inventorymanagement.h"
#include "inventory/productmanagement.h"
#include "foundation/logic/delimitedtable.h"
#include "inventory/logic/inventoryfile.h"
#include "tests/inventory/inventorytesthelpers.h"
#include "tests/inventory/importtesthelpers.h"
#include "tests/inventory/productfixture.h"

#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>

// The importer and export dialogs as the user meets them: choosers, boxes, files.
class InventoryImporterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void importExplainsTheRulesAndAsksForTheFile();
    void importWritesTheLogBesideTheFile();
    void importWithoutErrorsSaysHowMany();
    void importWithoutLogSaysSo();
    void sampleFileImportsCompletely();
    void templateAsksBeforeOverwriting();
    void templatePathReadsAsWrittenRightToLeft();
    void settingsButtonRunsTheInstalledAction();
    void exportWritesUtf8WithChosenPrices();
    void exportIntoFolderThatCannotBeWrittenSaysSo();
    void exportThatCannotBeWrittenCompletelySaysSo();
    void listButtonsOpenTheirDialogs();
    void taxNameShowsAsTyped();
    void closingBoxesSpeakTheShopsLanguage();

private:
    static void chooseFolder(ModalResponder& responder, const QString& folder);
    static QString generateSampleIn(const QString& folder);
    QStringList runImport(const QString& fileName, QMessageBox::StandardButton lastAnswer);
    static QString importLogIn(const QString& folder);

    // Owned by the test object: created in init and deleted in cleanup, so every test function
    // gets a new database.
    ProductFixture* fixture = nullptr;
};

void InventoryImporterTest::init()
{
    // Settings are reset before the fixture is built, so neither the fixture nor the test sees
    // values left by an earlier test; a failed create stops the test with the fixture's own error
    // text.
    ImportTest::resetSettings();
    fixture = new ProductFixture;
    QVERIFY2(fixture->create(), qPrintable(fixture->error()));
    InventoryTest::silenceTips();
}

void InventoryImporterTest::cleanup()
{
    delete fixture;
    // Set back to null so no later use can reach the deleted fixture.
    fixture = nullptr;
}

// Answers the next window as a folder chooser: points it at folder and accepts it, as a user
// picking that folder would. The cast assumes the window really is a QFileDialog, so this must be
// queued exactly where the flow opens its chooser.
void InventoryImporterTest::chooseFolder(ModalResponder& responder, const QString& folder)
{
    responder.answerWith([folder](QWidget* window) {
        static_cast<QFileDialog*>(window)->setDirectory(folder);
        static_cast<QDialog*>(window)->accept();
    });
}

// Generates the sample import file in the folder; the text of the box that says so.
QString InventoryImporterTest::generateSampleIn(const QString& folder)
{
    InventoryImporter importer(nullptr);
    ModalResponder responder;
    chooseFolder(responder, folder);
    // After the chooser, the box reporting the result is answered with Ok; the text of the last
    // window seen is returned, or an empty string if the responder never finished.
    responder.answer(QMessageBox::Ok);
    importer.on_pushGenerateSampleImport_clicked();
    return responder.waitDone() ? responder.seen.last().text : QString();
}

// Runs the import of the file and answers the box that closes it (the busy
// box comes first and goes by itself); the box's title and text.
QStringList InventoryImporterTest::runImport(const QString& fileName, QMessageBox::StandardButton answer)
{
    // The import is not driven by the responder. Instead, a 20 ms timer looks for a visible modal
    // QMessageBox while importFrom runs its own event loop. The first such box found has its title
    // and then its text recorded, the timer is stopped and the given button is clicked, so each
    // call handles exactly one box.
    InventoryImporter importer(nullptr);
    QStringList seen;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seen << box->windowTitle() << box->text();
        poll.stop();
        box->button(answer)->click();
    });
    poll.start(20);
    // Blocks until the import's last box is answered; the timer fires inside the box's event loop.
    importer.importFrom(fileName);
    return seen;
}

QString InventoryImporterTest::importLogIn(const QString& folder)
{
    // Gives an empty string when there are none or several matching logs, so a non-empty result
    // also proves exactly one log was written.
    const QStringList logs = QDir(folder).entryList({"import_log_*.txt"}, QDir::Files);
    return logs.size() == 1 ? QDir(folder).absoluteFilePath(logs.first()) : QString();
}

void InventoryImporterTest::importExplainsTheRulesAndAsksForTheFile()
{
    AppContext::instance()->settings->setValue("delimiter", 2);
    AppContext::instance()->settings->setValue("SUB_ITEMS_MODE", "y");
    InventoryImporter importer(nullptr);
    ModalResponder responder;
    QString rules;
    // The first window is the rules message: its text is kept before its button closes it. The
    // second is the file chooser, closed without a choice, so no import runs.
    responder.answerWith([&rules](QWidget* window) {
        rules = window->findChild<QTextEdit*>("txtMessage")->toPlainText();
        window->findChild<QPushButton*>("pushButton")->click();
    });
    QString filter;
    responder.answerWith([&filter](QWidget* window) {
        filter = static_cast<QFileDialog*>(window)->nameFilters().join(';');
        window->close();
    });
    importer.on_pushImport_clicked();
    QVERIFY(responder.waitDone());
    // Leaves time for any further window to appear; the size check below then proves there were
    // only the two.
    QTest::qWait(100); // nothing more comes
    QCOMPARE(responder.seen.size(), 2);
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Import Inventory"));
    QVERIFY2(rules.contains("your delimiter is set to Tab . This means your import file should have values separated "
                            "by Tab delimiter."), qPrintable(rules));
    QVERIFY(rules.contains("there should be 26 columns"));
    QCOMPARE(responder.seen.at(1).title, QStringLiteral("Open File"));
    QCOMPARE(filter, QStringLiteral("Data Files (*.txt *.csv)"));
}

// QVERIFY here returns only from this helper: a failed open is recorded, but the caller keeps
// going.
static void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void InventoryImporterTest::importWritesTheLogBesideTheFile()
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath("supplier.csv");
    const InventoryFile::Format format;
    // A header, one valid sample record and one line of just two fields. The run should count 1
    // record and write a single log line about the short line.
    writeFile(fileName, "header\n" + InventoryFile::sampleLines(format).first().toUtf8() + "\n,no category\n");
    // Records URLs handed to the desktop, so the test can check that answering Yes opens exactly
    // the log file.
    UrlRecorder recorder;
    const QStringList seen = runImport(fileName, QMessageBox::Yes);
    const QString log = importLogIn(folder.path());
    QVERIFY(!log.isEmpty());
    QCOMPARE(seen, (QStringList{"Import/Update",
                                QString("1 records processed. Some errors occurred during processing. Errors have been "
                                        "logged in a log file, so please review the import log file %1.\r\n\r\nDo you "
                                        "want to open the log file now?").arg(log)}));
    QFile logFile(log);
    QVERIFY(logFile.open(QIODevice::ReadOnly));
    QCOMPARE(logFile.readAll(), QByteArray("Error at line 2. Expected columns 25, but found 2 column(s).Make sure you "
                                           "have selected correct data delimiter.\n"));
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(log)});
    // The imported file is remembered as the recent location.
    QCOMPARE(AppContext::instance()->settings->value("RECENT_LOCATION").toString(), fileName);
}

void InventoryImporterTest::importWithoutErrorsSaysHowMany()
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath("only header.txt");
    // A header alone gives zero records and no errors, so the closing box offers no log.
    writeFile(fileName, InventoryFile::headerLine(InventoryFile::Format()).toUtf8() + "\n");
    QCOMPARE(runImport(fileName, QMessageBox::Ok).last(),
             QStringLiteral("Import/Update operation completed, and 0 records processed."));
}

void InventoryImporterTest::importWithoutLogSaysSo()
{
    // Folders stand where the log of the next seconds would go.
    QTemporaryDir folder;
    const QDateTime now = QDateTime::currentDateTime();
    // Directories are made under every log name the next ten seconds could produce, so whatever
    // second the import's log is opened in, the path is already taken and the log cannot be
    // written. The format must match the importer's log names, or nothing is blocked.
    for (int second = 0; second < 10; ++second)
        QVERIFY(QDir(folder.path()).mkdir(now.addSecs(second).toString("'import_log_'yyyy_MM_dd_HH_mm_ss'.txt'")));
    const QString fileName = folder.filePath("bad.csv");
    // A header followed by one empty line: no records, but an error to report.
    writeFile(fileName, "header\n\n");
    const QString text = runImport(fileName, QMessageBox::Ok).last();
    QVERIFY2(text.startsWith("0 records processed. Some errors occurred during processing. The import log "), qPrintable(text));
    QVERIFY(text.endsWith(" could not be written, so the lines in error are not listed."));
}

void InventoryImporterTest::sampleFileImportsCompletely()
{
    QTemporaryDir folder;
    // Set before both the generation and the import, so both run under the same delimiter setting.
    AppContext::instance()->settings->setValue("delimiter", 1);
    const QString shown = generateSampleIn(folder.path());
    const QString fileName = QDir(folder.path()).absoluteFilePath("sample_import_file.csv");
    QCOMPARE(shown,
             QStringLiteral("Sample Import file generated successfully and saved to file %1").arg(fileName));
    QCOMPARE(runImport(fileName, QMessageBox::Ok).last(),
             QStringLiteral("Import/Update operation completed, and 100 records processed."));
    QCOMPARE(rows(fixture->db.connection(), "SELECT NAME FROM tblProductCategories ORDER BY NAME"),
             (QStringList{"Electronics", "Food", "Garments", "Service Items", "Toys"}));
    QCOMPARE(fixture->count("tblInventory"), 100);
    QCOMPARE(fixture->count("tblProducts WHERE SERVICE_ITEM = 1"), 20);
}

void InventoryImporterTest::templateAsksBeforeOverwriting()
{
    // Two rounds on one importer. In the first, the existing file is kept when the user answers
    // No. In the second, Yes replaces it, then Ok closes the success box.
    QTemporaryDir folder;
    const QString fileName = QDir(folder.path()).absoluteFilePath("import_template.csv");
    writeFile(fileName, "mine");
    InventoryImporter importer(nullptr);
    ModalResponder responder;
    chooseFolder(responder, folder.path());
    responder.answer(QMessageBox::No);
    importer.on_pushGenerateTemplate_clicked();
    QVERIFY(responder.waitDone());
    QCOMPARE(InventoryTest::boxesSeen(responder).last(),
             QStringLiteral("File overwrite: File already exists. Do you want to overwrite this?"));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("mine"));
    // Closed so the same QFile can be reopened after the overwrite and read from the start.
    file.close();

    chooseFolder(responder, folder.path());
    responder.answer(QMessageBox::Yes);
    responder.answer(QMessageBox::Ok);
    importer.on_pushGenerateTemplate_clicked();
    QVERIFY(responder.waitDone());
    QCOMPARE(InventoryTest::boxesSeen(responder).last(),
             QStringLiteral("Import Template: Import template generated successfully and saved to file %1").arg(fileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), InventoryFile::headerLine(InventoryFile::Format()) + "\n");
}

// On a right-to-left screen the written file's path keeps its own direction
// within the box, so that its slashes stay where they are written.
void InventoryImporterTest::templatePathReadsAsWrittenRightToLeft()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // Restores left-to-right even when a check fails early, so later tests do not run in the wrong
    // direction.
    auto leftToRight = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    QTemporaryDir folder;
    const QString shown = generateSampleIn(folder.path());
    const QString fileName = QDir(folder.path()).absoluteFilePath("sample_import_file.csv");
    QVERIFY(QFileInfo::exists(fileName));
    // U+202A (left-to-right embedding) and U+202C (pop directional formatting) wrap the path.
    QCOMPARE(shown, QStringLiteral("Sample Import file generated successfully and saved to file ") + QChar(0x202A)
                        + fileName + QChar(0x202C));
}

void InventoryImporterTest::settingsButtonRunsTheInstalledAction()
{
    int runs = 0;
    // The action is static and shared by every importer; it is cleared at the end so no later
    // importer calls a lambda that captured this test's local.
    InventoryImporter::setSettingsAction([&runs] { ++runs; });
    InventoryImporter importer(nullptr);
    importer.findChild<QPushButton*>("pushSettings")->click();
    QCOMPARE(runs, 1);
    InventoryImporter::setSettingsAction({});
}

void InventoryImporterTest::exportWritesUtf8WithChosenPrices()
{
    // One category, one product whose name has a comma and an accent, and one stock row (purchase
    // 11, sale 10). The export must write UTF-8 and quote the name.
    QVERIFY(fixture->exec("INSERT INTO tblProductCategories (NAME) VALUES ('Thé');"
                          "INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, TAX_RATE) "
                          "SELECT ID, 'T1', 'Crème, fine', 1, 10 FROM tblProductCategories;"
                          "INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, PURCHASE_PRICE, "
                          "SALE_PRICE) SELECT ID, 1, 'S1', 'B', 11, 10 FROM tblProducts"));
    QTemporaryDir folder;
    ModalResponder responder;
    // The first window is the export options: purchase without tax is chosen before OK. The folder
    // chooser comes next, and then the success box.
    responder.answerWith([](QWidget* options) {
        options->findChild<QRadioButton*>("radioPurchaseWithoutTax")->setChecked(true);
        options->findChild<QPushButton*>("pushOk")->click();
    });
    chooseFolder(responder, folder.path());
    responder.answer(QMessageBox::Ok);
    exportInventory("Stock (all)", nullptr);
    QVERIFY(responder.waitDone());
    // The space and parentheses of "Stock (all)" each become an underscore, giving the name
    // "Stock__all__data_export_*".
    const QStringList files = QDir(folder.path()).entryList({"Stock__all__data_export_*.csv"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    const QString file = QDir(folder.path()).absoluteFilePath(files.first());
    QCOMPARE(InventoryTest::boxesSeen(responder).last(),
             QStringLiteral("Export: Data exported successfully to file %1").arg(file));
    QFile exported(file);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    // Section 1 is the second line, the first record after the header.
    QCOMPARE(QString::fromUtf8(exported.readAll()).section('\n', 1, 1),
             QStringLiteral("Thé,\"Crème, fine\",T1,1,,,10,,,n,n,S1,NONE,B,,,10.00,,,11.00,0,0,0,0,y"));
}

void InventoryImporterTest::exportIntoFolderThatCannotBeWrittenSaysSo()
{
    ModalResponder responder;
    responder.answer(QMessageBox::Ok); // the options, closed without OK
    // On Linux no file can be created in /proc, so the export's file fails to open.
    chooseFolder(responder, "/proc");
    responder.answer(QMessageBox::Ok);
    exportInventory("Inventory", nullptr);
    QVERIFY(responder.waitDone());
    const QString box = InventoryTest::boxesSeen(responder).last();
    QVERIFY2(box.startsWith("Export: The file /proc/Inventory_data_export_") && box.contains(" could not be created: "),
             qPrintable(box));
}

void InventoryImporterTest::exportThatCannotBeWrittenCompletelySaysSo()
{
    // The file opens but every write fails: the names it may get in the next
    // seconds lead to a full device.
    QTemporaryDir folder;
    const QDateTime now = QDateTime::currentDateTime();
    // Each name the export may take in the next ten seconds is a link to /dev/full. On Linux that
    // device opens normally, but every write fails as if the disk were full. exportFileName builds
    // the same names the export uses.
    for (int second = 0; second < 10; ++second)
        QVERIFY(QFile::link("/dev/full", exportFileName(folder.path(), "Inventory", now.addSecs(second))));
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    chooseFolder(responder, folder.path());
    responder.answer(QMessageBox::Ok);
    exportInventory("Inventory", nullptr);
    QVERIFY(responder.waitDone());
    const QString box = InventoryTest::boxesSeen(responder).last();
    QVERIFY2(box.startsWith("Export: The file " + folder.path()) && box.contains(" could not be written completely: "),
             qPrintable(box));
}

void InventoryImporterTest::listButtonsOpenTheirDialogs()
{
    fixture->addStock(fixture->addProduct("T1", fixture->addCategory("Tea")), "S1");
    // For each case: which list to open, the button to click, and the class of the first window
    // that click should bring up.
    const struct
    {
        bool stockList;
        const char* button;
        const char* dialog;
    } buttons[] = {
        {true, "pushMove", "MoveStock"},
        {true, "pushImport", "InventoryImporter"},
        {true, "pushExport", "InventoryExportOptions"},
        {false, "pushImport", "InventoryImporter"},
    };
    for (const auto& entry : buttons) {
        // Owned by unique_ptr, so each pass deletes its list before the next is built.
        std::unique_ptr<QWidget> list(entry.stockList ? static_cast<QWidget*>(new InventoryManagement(nullptr, false))
                                                      : new ProductManagement(nullptr, false));
        // Puts the current cell on the first row, so buttons that act on a selected row have one;
        // if no such view is found, nothing is selected.
        if (auto* view = list->findChild<QTableView*>("tableViewItems"))
            view->setCurrentIndex(view->model()->index(0, 3));
        ModalResponder responder;
        responder.answerWith([](QWidget* window) { window->close(); });
        // Export opens its options window and then a folder chooser; both are closed without
        // choosing.
        if (QLatin1String(entry.button) == QLatin1String("pushExport"))
            responder.answerWith([](QWidget* window) { window->close(); }); // and the folder chooser
        list->findChild<QPushButton*>(entry.button)->click();
        QVERIFY(responder.waitDone());
        QCOMPARE(responder.seen.first().className, QString::fromLatin1(entry.dialog));
    }
}

// The tax name is the shop's own text: markup in it is shown, never applied.
void InventoryImporterTest::taxNameShowsAsTyped()
{
    // Markup in the setting must show as literal text: the plain-text format check proves the
    // label does not render it.
    AppContext::instance()->settings->setValue("SALES_TAX_NAME", "<b>VAT</b>");
    InventoryExportOptions options(nullptr);
    auto* question = options.findChild<QLabel*>("label_top");
    QCOMPARE(question->text(), QStringLiteral("Please specify whether you want to export purchase and sale prices with "
                                              "or without <b>VAT</b>"));
    QCOMPARE(question->textFormat(), Qt::PlainText);

    InventoryImporter importer(nullptr);
    ModalResponder responder;
    QString help;
    responder.answerWith([&help](QWidget* window) {
        help = window->findChild<QTextEdit*>("txtMessage")->toPlainText();
        window->findChild<QPushButton*>("pushButton")->click();
    });
    importer.on_pushHelp_clicked();
    QVERIFY(responder.waitDone());
    // toPlainText would drop the tags had they been applied as HTML, so finding them literally
    // proves they were shown as typed.
    QVERIFY2(help.contains("One column is for including <b>VAT</b> prices and the other with <b>VAT</b> prices."),
             qPrintable(help));
}

// The boxes that end an import and an export, in a German program.
void InventoryImporterTest::closingBoxesSpeakTheShopsLanguage()
{
    QTranslator german;
    // A failed load stops the test; the scope guard removes the translator at the end, so later
    // tests run in English.
    QVERIFY(german.load(QStringLiteral("tillvane_de.qm"), QCoreApplication::applicationDirPath()));
    QCoreApplication::installTranslator(&german);
    auto removeGerman = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });

    QTemporaryDir folder;
    ModalResponder responder;
    // The options box with Ok, then the folder, then the success box with Ok.
    responder.answer(QMessageBox::Ok);
    chooseFolder(responder, folder.path());
    responder.answer(QMessageBox::Ok);
    exportInventory("Inventory", nullptr);
    QVERIFY(responder.waitDone());
    const QStringList files = QDir(folder.path()).entryList({"Inventory_data_export_*.csv"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QCOMPARE(InventoryTest::boxesSeen(responder).last(),
             QStringLiteral("Exportieren: Daten erfolgreich in die Datei %1 exportiert")
                 .arg(QDir(folder.path()).absoluteFilePath(files.first())));

    const QString fileName = folder.filePath("only header.txt");
    writeFile(fileName, InventoryFile::headerLine(InventoryFile::Format()).toUtf8() + "\n");
    // Both the title and the text of the closing box must be translated.
    QCOMPARE(runImport(fileName, QMessageBox::Ok),
             (QStringList{"Import/Aktualisierung", "Import/Aktualisierung abgeschlossen, 0 Datensätze verarbeitet."}));
}

TILLVANE_TEST_MAIN(InventoryImporterTest)
#include "tst_inventoryimporter.moc"
