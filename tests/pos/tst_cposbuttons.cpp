/*
 * Drives the sale screen's product-button grid against a live fixture database and checks what it
 * shows: which marked batches become buttons and in what order, how pages and categories split
 * them, what a click rings up, how captions and pictures are drawn, and how few rows the server
 * sends on opening. Before each test, init restocks the inventory, and the test then edits
 * tblInventory or settings before building a SaleScreen, which reads both when it is built. The
 * helpers in the anonymous namespace read the current page back from the grid layout item by item,
 * so expected lists follow on-screen order. The expected counts fit a page of rows × rows slots,
 * nine with no setting, and empty slots carry NOCODE placeholders.
 */
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/messagesettings.h"
#include "pos/cposbutton.h"
#include "tests/pos/salescreen.h"
#include "tests/support/testsupport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QTemporaryDir>

#include <memory>

namespace {

using TestSupport::setSetting;

// Looked up by object name on every call rather than kept, so each helper reads whatever page the
// screen holds at that moment; paging replaces the widgets.
QGridLayout* buttonGrid(const SaleScreen& screen)
{
    return screen.pos->findChild<QGridLayout*>(QStringLiteral("gridLayout_12"));
}

// The page's buttons in order: their codes, and the captions under them.
QStringList codes(const SaleScreen& screen)
{
    QStringList found;
    QGridLayout* grid = buttonGrid(screen);
    // Layout items are visited in index order; items whose widget is not a CPosButton, including
    // labels and items with no widget, give a null cast and are skipped.
    for (int i = 0; i < grid->count(); ++i) {
        if (auto* button = qobject_cast<CPosButton*>(grid->itemAt(i)->widget()))
            found << button->code();
    }
    return found;
}

// Same walk as codes(), keeping only QLabel widgets; an empty slot's label reads UNUSED, as
// pagesOfTenBatches expects.
QStringList captions(const SaleScreen& screen)
{
    QStringList found;
    QGridLayout* grid = buttonGrid(screen);
    for (int i = 0; i < grid->count(); ++i) {
        if (auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget()))
            found << label->text();
    }
    return found;
}

// Searches every CPosButton child of the screen, not just the grid, and returns the first whose
// code matches, or nullptr; with several NOCODE placeholders it returns whichever findChildren
// lists first, so callers pass a code they know is on the current page.
CPosButton* button(const SaleScreen& screen, const QString& code)
{
    for (CPosButton* candidate : screen.pos->findChildren<CPosButton*>()) {
        if (candidate->code() == code)
            return candidate;
    }
    return nullptr;
}

// The page caption, for example "Page 1 of 2 " with a trailing space, or "Category Page 1 of 3 "
// while a category is picked.
QString caption(const SaleScreen& screen)
{
    return screen.widget<QLabel>("labelFavPages")->text();
}

// Rows the server sent so far on the program's own connections to both databases.
qint64 programRowsSent()
{
    // Sums both connections because opening the screen may read from either database; the tests
    // take the difference around the construction of a SaleScreen.
    return rowsSent(*DatabaseManager::instance()->inventoryDatabase())
        + rowsSent(*DatabaseManager::instance()->salesDatabase());
}

// Inclusive range with five-digit zero padding: bulkCodes(10, 12) gives BK00010, BK00011 and
// BK00012, the codes the tests expect for the fixture's bulk batches.
QStringList bulkCodes(int first, int last)
{
    QStringList found;
    for (int i = first; i <= last; ++i)
        found << QStringLiteral("BK%1").arg(i, 5, 10, QLatin1Char('0'));
    return found;
}

// Count copies of the code an unused slot carries; a count of 0 gives an empty list.
QStringList placeholders(int count)
{
    return QStringList(QVector<QString>(count, QStringLiteral("NOCODE")).toList());
}

} // namespace

// The product buttons of the sale screen: pages, categories, clicks.
class CposButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pagesOfTenBatches();
    void everyMarkedBatchIsAButton();
    void categoryHasItsOwnPages();
    void pagesCountedAhead_data();
    void pagesCountedAhead();
    void clickRingsUp();
    void captionsAndPictures();
    void noMarkedBatches();
    void openingReadsOnePageWhateverTheInventory();
    void openingReadsNoCategory();
    void withoutTheTabNoButtons();
    void rowsSetting_data();
    void rowsSetting();
    void buttonSinksWhileFocusedOrPointed();

private:
    // Marks only the given batches, and adds batches "X01".. of product 1 up to count.
    bool markBatches(int count);

    // Created once in initTestCase and reused by every test; init activates and restocks it before
    // each test so inventory edits do not carry over.
    std::unique_ptr<PosFixture> m_fixture;
};

void CposButtonsTest::initTestCase()
{
    TestSupport::clearSettings();
    m_fixture = std::make_unique<PosFixture>();
    QVERIFY2(m_fixture->create(), qPrintable(m_fixture->error()));
}

void CposButtonsTest::init()
{
    TestSupport::clearSettings();
    // Set after clearSettings so every test starts with the same message flags, whatever an
    // earlier test changed.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_13")).show = false;
    MessageSettings::instance()->flag(QStringLiteral("err_msg_44")).show = true;
    m_fixture->activate();
    // Restocking brings tblInventory back to the fixture's four batches, which the expected codes
    // and page counts below rely on.
    QVERIFY2(m_fixture->restock(), qPrintable(m_fixture->error()));
}

bool CposButtonsTest::markBatches(int count)
{
    // Codes are zero-padded to two digits, so count 10 inserts X01 to X10, all of product 1 at a
    // sale price of 10.
    for (int i = 1; i <= count; ++i) {
        if (!m_fixture->execInventory(
                QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, PURCHASE_PRICE, "
                               "SALE_PRICE, QUANTITY, SUB_ITEMS, DISCOUNT) VALUES (1, 1, 'X%1', 'B', 6, 10, 10, 0, 0)")
                    .arg(i, 2, 10, QLatin1Char('0'))))
            return false;
    }
    // Runs after the inserts and touches only codes not starting with X, so the new batches keep
    // the column's default while every other batch is switched off; any failed statement returns
    // false at once.
    return m_fixture->execInventory(QStringLiteral("UPDATE tblInventory SET SHOW_ON_POS = 0 WHERE BAR_CODE NOT LIKE 'X%'"));
}

void CposButtonsTest::pagesOfTenBatches()
{
    // Ten batches at nine a page: page 1 holds X01 to X09 and page 2 holds X10 plus eight
    // placeholders, hence "of 2".
    QVERIFY(markBatches(10));
    SaleScreen screen;
    QCOMPARE(codes(screen), QStringList({"X01", "X02", "X03", "X04", "X05", "X06", "X07", "X08", "X09"}));
    QCOMPARE(caption(screen), QStringLiteral("Page 1 of 2 "));

    screen.pos->on_nextButton_clicked();
    QCOMPARE(codes(screen), QStringList("X10") + placeholders(8));
    // mid(1) skips X10's own label; the eight unused slots read UNUSED.
    QCOMPARE(captions(screen).mid(1), QStringList(QVector<QString>(8, QStringLiteral("UNUSED")).toList()));
    QCOMPARE(caption(screen), QStringLiteral("Page 2 of 2 "));
    // Only one page of widgets lives at a time.
    QCOMPARE(screen.pos->findChildren<CPosButton*>().size(), 9);

    // PageUp on the last page leaves the caption at page 2.
    QTest::keyClick(screen.pos, Qt::Key_PageUp);
    QCOMPARE(caption(screen), QStringLiteral("Page 2 of 2 "));
    // The button's shortcut clicks it a moment later.
    QTest::keyClick(screen.pos, Qt::Key_PageDown);
    // QTRY_COMPARE polls because the shortcut's click arrives after keyClick returns.
    QTRY_COMPARE(caption(screen), QStringLiteral("Page 1 of 2 "));
    QCOMPARE(codes(screen).first(), QStringLiteral("X01"));
    // Previous on the first page stays there and does not wrap to the last.
    screen.pos->on_previousButton_clicked();
    QCOMPARE(caption(screen), QStringLiteral("Page 1 of 2 "));
}

void CposButtonsTest::everyMarkedBatchIsAButton()
{
    // A second batch, R2, of product 2 beside the fixture's R1005, so two buttons carry the same
    // product name.
    QVERIFY(m_fixture->execInventory(
        QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, PURCHASE_PRICE, "
                       "SALE_PRICE, QUANTITY, SUB_ITEMS, DISCOUNT) VALUES (2, 1, 'R2', 'B', 5, 11, 3, 0, 0)")));
    SaleScreen screen;
    // By product name: Cola, Eggs, Repair, Snack twice.
    QCOMPARE(codes(screen).mid(0, 3), QStringList({"123", "EGG-12", "SRV"}));
    // The two Snack batches share a name, so their mutual order is not fixed; sorting makes the
    // check independent of it.
    QStringList snacks = codes(screen).mid(3, 2);
    snacks.sort();
    QCOMPARE(snacks, QStringList({"R1005", "R2"}));
    QCOMPARE(captions(screen).mid(3, 2), QStringList({"Snack", "Snack"}));
}

void CposButtonsTest::categoryHasItsOwnPages()
{
    // One row gives one button a page, so the fixture's four batches make four pages.
    setSetting("POS_ROWS", 1);
    SaleScreen screen;
    QCOMPARE(caption(screen), QStringLiteral("Page 1 of 4 "));
    screen.pos->on_nextButton_clicked();
    QCOMPARE(caption(screen), QStringLiteral("Page 2 of 4 "));

    auto* categories = screen.widget<QComboBox>("comboCategory");
    // Picking a category restarts paging at page 1 within it; Drinks has three entries, hence "of
    // 3".
    categories->setCurrentIndex(categories->findText(QStringLiteral("Drinks")));
    QCOMPARE(codes(screen), QStringList("123"));
    QCOMPARE(caption(screen), QStringLiteral("Category Page 1 of 3 "));
    screen.pos->on_nextButton_clicked();
    QCOMPARE(codes(screen), QStringList("EGG-12"));
    QCOMPARE(caption(screen), QStringLiteral("Category Page 2 of 3 "));

    categories->setCurrentIndex(categories->findText(QStringLiteral("Services")));
    QCOMPARE(codes(screen), QStringList("SRV"));
    QCOMPARE(caption(screen), QStringLiteral("Category Page 1 of 1 "));

    // Show All (F11) starts all entries again on page 1 and leaves the box empty.
    QTest::keyClick(screen.pos, Qt::Key_F11);
    // Index -1 is the empty box; the screen goes back to all entries on page 1, not to the page 2
    // it showed before the category was picked.
    QCOMPARE(categories->currentIndex(), -1);
    QCOMPARE(codes(screen), QStringList("123"));
    QCOMPARE(caption(screen), QStringLiteral("Page 1 of 4 "));
}

void CposButtonsTest::pagesCountedAhead_data()
{
    // bulk is how many batches the fixture adds and pages the total of one-button pages;
    // checkedPages are 1-based page numbers paired with checkedCaptions, and previousCaption is
    // expected after one step back from the last page.
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("bulk");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<int>>("checkedPages");
    QTest::addColumn<QStringList>("checkedCaptions");
    QTest::addColumn<QString>("previousCaption");

    // One button a page; the fixture's own four batches come after the bulk ones, three of them drinks.
    QTest::newRow("all, as many as counted") << QString() << 96 << 100 << QList<int>{1, 100}
                                             << QStringList{"Page 1 of 100 ", "Page 100 of 100 "} << "Page 99 of 100 ";
    // 97 + 4 = 101 pages: the count stops at 100, so pages up to 100 read "100+" and only page 101
    // shows the exact total.
    QTest::newRow("all, one beyond") << QString() << 97 << 101 << QList<int>{1, 100, 101}
                                     << QStringList{"Page 1 of 100+ ", "Page 100 of 100+ ", "Page 101 of 101 "}
                                     << "Page 100 of 101 ";
    // 197 + 4 = 201 pages: the count reaches a hundred beyond the page shown as the cashier moves
    // on, so page 101 reads "of 200+" and only the last page shows 201.
    QTest::newRow("all, counted twice") << QString() << 197 << 201 << QList<int>{1, 101, 200, 201}
                                        << QStringList{"Page 1 of 100+ ", "Page 101 of 200+ ", "Page 200 of 200+ ",
                                                       "Page 201 of 201 "}
                                        << "Page 200 of 201 ";
    // The bulk batches count as drinks here: 98 of them plus the fixture's three drinks make 101
    // category pages, the same boundary as "all, one beyond".
    QTest::newRow("category, one beyond") << "Drinks" << 98 << 101 << QList<int>{1, 100, 101}
                                          << QStringList{"Category Page 1 of 100+ ", "Category Page 100 of 100+ ",
                                                         "Category Page 101 of 101 "}
                                          << "Category Page 100 of 101 ";
}

// The screen counts its pages a hundred ahead of the one shown, and further as
// the cashier goes: every page stays reachable, down to the last button.
void CposButtonsTest::pagesCountedAhead()
{
    QFETCH(QString, category);
    QFETCH(int, bulk);
    QFETCH(int, pages);
    QFETCH(QList<int>, checkedPages);
    QFETCH(QStringList, checkedCaptions);

    setSetting("POS_ROWS", 1);
    QVERIFY2(m_fixture->addBulkBatches(bulk), qPrintable(m_fixture->error()));
    SaleScreen screen;
    // An empty category leaves the screen on all entries.
    if (!category.isEmpty()) {
        auto* categories = screen.widget<QComboBox>("comboCategory");
        categories->setCurrentIndex(categories->findText(category));
    }
    // seen[0] is page 1's caption, so page n's caption is seen.at(n - 1).
    QStringList seen{caption(screen)};
    // One click beyond the last page, which changes nothing.
    for (int page = 1; page <= pages; ++page) {
        screen.pos->on_nextButton_clicked();
        seen << caption(screen);
    }
    // seen holds pages + 1 captions; with 100 pages, seen[100] must equal seen[99].
    QCOMPARE(seen.last(), seen.at(pages - 1));
    for (int i = 0; i < checkedPages.size(); ++i)
        QCOMPARE(seen.at(checkedPages.at(i) - 1), checkedCaptions.at(i));
    // Snack's batch is the last of all and of the drinks.
    QCOMPARE(codes(screen), QStringList("R1005"));

    // One step back from the last page shows the exact total, for example "Page 100 of 101 "
    // rather than "100+".
    screen.pos->on_previousButton_clicked();
    QTEST(caption(screen), "previousCaption");
}

void CposButtonsTest::clickRingsUp()
{
    SaleScreen screen;
    // seen records each window the responder answered, in order, so seen[0] is the first window
    // the click opens.
    ModalResponder responder;
    responder.answerWith([](QWidget* tip) { tip->close(); });
    button(screen, QStringLiteral("R1005"))->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Buttons Layout"));
    // Exactly one sale line, for the clicked R1005 batch.
    QCOMPARE(m_fixture->lines(QStringLiteral("PRODUCT_NAME, BAR_CODE")), QStringList("Snack|R1005"));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("10.81"));

    // A placeholder does nothing.
    button(screen, QStringLiteral("NOCODE"))->click();
    // Still one line: a placeholder rings up nothing.
    QCOMPARE(m_fixture->lines().size(), 1);
}

void CposButtonsTest::captionsAndPictures()
{
    QTemporaryDir images;
    // A 4 × 4 picture in the temporary folder; only its file name matches what product 1 stores,
    // since the stored folder is another one.
    QImage(4, 4, QImage::Format_RGB32).save(images.filePath(QStringLiteral("cola.png")));
    setSetting("IMAGES_FOLDER", images.path());
    // Product 1 gets a 13-character name and a path into another folder, product 2 a 15-character
    // name and a file absent from the folder, and every other product loses its image.
    QVERIFY(m_fixture->execInventory(QStringLiteral(
        "UPDATE tblProducts SET NAME = CASE ID WHEN 1 THEN 'Cola Light 13' WHEN 2 THEN 'Snack Mix 14 ch' ELSE NAME END, "
        "IMAGE_FILE = CASE ID WHEN 1 THEN '/elsewhere/cola.png' WHEN 2 THEN 'gone.png' ELSE NULL END")));
    SaleScreen screen;

    // Names of up to 13 characters show whole; longer ones keep their first ten characters plus "
    // ..", so "Snack Mix 14 ch" becomes "Snack Mix  .." and the full name moves to the tooltip.
    QCOMPARE(captions(screen).mid(0, 4), QStringList({"Cola Light 13", "Eggs", "Repair", "Snack Mix  .."}));
    CPosButton* snack = button(screen, QStringLiteral("R1005"));
    QCOMPARE(snack->toolTip(), QStringLiteral("Snack Mix 14 ch"));
    // A missing image file gives this text over a background colour instead of a picture.
    QCOMPARE(snack->text(), QStringLiteral("IMAGE NOT\n FOUND"));
    QVERIFY(snack->styleSheet().contains(QLatin1String("background-color: #FF5309")));

    CPosButton* cola = button(screen, QStringLiteral("123"));
    QVERIFY(cola->toolTip().isEmpty());
    QCOMPARE(cola->text(), QString());
    // The stored folder is dropped and the file name is looked up under IMAGES_FOLDER, so a found
    // picture fills the button with no text, tooltip or background colour, at the given minimum
    // width.
    QVERIFY(cola->styleSheet().contains(QStringLiteral("border-image:url(%1/cola.png)").arg(images.path())));
    QVERIFY(!cola->styleSheet().contains(QLatin1String("background-color")));
    QVERIFY(cola->styleSheet().contains(QLatin1String("min-width: 90px")));
}

void CposButtonsTest::noMarkedBatches()
{
    // Unmarks every batch, so the grid has nothing to show.
    QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblInventory SET SHOW_ON_POS = 0")));
    SaleScreen screen;
    QCOMPARE(codes(screen), placeholders(9));
    // With no entries the total reads 0 while the page stays 1, and both navigation buttons leave
    // it there.
    QCOMPARE(caption(screen), QStringLiteral("Page 1 of 0 "));
    screen.pos->on_nextButton_clicked();
    screen.pos->on_previousButton_clicked();
    QCOMPARE(caption(screen), QStringLiteral("Page 1 of 0 "));
    QCOMPARE(codes(screen), placeholders(9));
}

// The rows the server sends when the screen opens, and the page it shows, at a
// few marked batches (sorted on the server) and at many (read along the names).
void CposButtonsTest::openingReadsOnePageWhateverTheInventory()
{
    QList<qint64> sent;
    // 200 extra batches stay below the hundred-page count and 20000 go far beyond it; opening must
    // cost the same rows in both.
    for (int bulk : {200, 20000}) {
        QVERIFY(m_fixture->restock());
        QVERIFY2(m_fixture->addBulkBatches(bulk), qPrintable(m_fixture->error()));
        // Taken just before the screen is built, so only the rows its opening reads are counted.
        const qint64 before = programRowsSent();
        SaleScreen screen;
        sent << programRowsSent() - before;
        // The bulk codes come ahead of the fixture's batches, so pages 1 and 2 hold BK00001 to
        // BK00009 and BK00010 to BK00018; with 200 the caption is (200 + 4 + 8) / 9 = 23, the 204
        // entries divided by nine and rounded up.
        QCOMPARE(codes(screen), bulkCodes(1, 9));
        // Beyond a hundred pages the count stops.
        QCOMPARE(caption(screen), bulk < 900 ? QStringLiteral("Page 1 of %1 ").arg((bulk + 4 + 8) / 9)
                                             : QStringLiteral("Page 1 of 100+ "));
        screen.pos->on_nextButton_clicked();
        QCOMPARE(codes(screen), bulkCodes(10, 18));
    }
    // Under a hundred rows for 200 batches and exactly the same number for 20000.
    QVERIFY2(sent.first() < 100, qPrintable(QString::number(sent.first())));
    QCOMPARE(sent.last(), sent.first());
}

// The screen opens on all categories: beyond the buttons it shows, what it
// reads does not depend on which batches are marked, whatever category they are in.
void CposButtonsTest::openingReadsNoCategory()
{
    QList<qint64> besideTheButtons;
    for (const char* marked : {"1", "BAR_CODE = 'SRV'"}) {
        // The first pass marks every batch, the second only SRV, which is in the Services
        // category.
        QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblInventory SET SHOW_ON_POS = ") + marked));
        const qint64 before = programRowsSent();
        SaleScreen screen;
        // Subtracts one row per real button, that is codes minus NOCODE placeholders, leaving only
        // what opening reads besides the buttons.
        besideTheButtons << programRowsSent() - before - codes(screen).count() + codes(screen).count("NOCODE");
    }
    QCOMPARE(besideTheButtons.last(), besideTheButtons.first());
}

void CposButtonsTest::withoutTheTabNoButtons()
{
    // With the setting off no buttons are created, and neither Show All nor picking a category
    // creates any.
    setSetting("show_pos_buttons", false);
    SaleScreen screen;
    QVERIFY(screen.pos->findChildren<CPosButton*>().isEmpty());
    QTest::keyClick(screen.pos, Qt::Key_F11);
    screen.widget<QComboBox>("comboCategory")->setCurrentIndex(0);
    QVERIFY(screen.pos->findChildren<CPosButton*>().isEmpty());
}

void CposButtonsTest::rowsSetting_data()
{
    QTest::addColumn<QVariant>("rows");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<QString>("caption");

    // 0 and -2 are raised to one row, one button a page, so the four batches take four pages.
    QTest::newRow("0") << QVariant(0) << 1 << "Page 1 of 4 ";
    QTest::newRow("-2") << QVariant(-2) << 1 << "Page 1 of 4 ";
    // A value that is not a number leaves the page at nine slots, enough for all four batches on
    // one page.
    QTest::newRow("abc") << QVariant(QStringLiteral("abc")) << 9 << "Page 1 of 1 ";
    // Two rows give 2 × 2 = 4 slots, exactly the four batches.
    QTest::newRow("2") << QVariant(2) << 4 << "Page 1 of 1 ";
    // 12 is held to 8 rows: 8 × 8 = 64 slots, mostly placeholders.
    QTest::newRow("12") << QVariant(12) << 64 << "Page 1 of 1 ";
}

// The rows of a page stay within the settings page's 1 to 8.
void CposButtonsTest::rowsSetting()
{
    QFETCH(QVariant, rows);
    QFETCH(int, perPage);
    QFETCH(QString, caption);

    setSetting("POS_ROWS", rows);
    SaleScreen screen;
    QCOMPARE(codes(screen).size(), perPage);
    // The leading :: reaches the file's caption() helper, which the local named caption hides.
    QCOMPARE(::caption(screen), caption);
    screen.pos->on_nextButton_clicked();
    // Next keeps the slot count whether or not the page changes.
    QCOMPARE(codes(screen).size(), perPage);
}

void CposButtonsTest::buttonSinksWhileFocusedOrPointed()
{
    QWidget host;
    // Built alone on a plain host, so its size comes from the resize below and not from a grid
    // layout.
    auto* button = new CPosButton(QStringLiteral("123"), &host);
    button->resize(90, 90);
    host.show();
    QCOMPARE(button->code(), QStringLiteral("123"));

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    // Entering shrinks each side by 3 pixels, 90 to 87; leaving restores 90.
    QCOMPARE(button->size(), QSize(87, 87));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    QCOMPARE(button->size(), QSize(90, 90));

    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(button, &focusIn);
    QCOMPARE(button->size(), QSize(87, 87));
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(button, &focusOut);
    QCOMPARE(button->size(), QSize(90, 90));

    // A disabled button ignores the pointer and keeps its size.
    button->setEnabled(false);
    QCoreApplication::sendEvent(button, &enter);
    QCOMPARE(button->size(), QSize(90, 90));
}

TILLVANE_TEST_MAIN(CposButtonsTest)
#include "tst_cposbuttons.moc"
