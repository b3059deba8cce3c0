/*
 * Tests StockMove, which moves units from one inventory batch to another, and the MoveStock dialog
 * built on it. For each test, init builds a fresh ProductFixture with three batches: SRC (8 units
 * of tea, vendor Leaf & Co, every copied column set to a distinctive value), DST (10 units of tea)
 * and COF (10 units of coffee); cleanup deletes the fixture. quantities() lists "code|quantity"
 * rows in ID order, so a check is a single list comparison. Failure tests route a connection
 * through SqlRelay to lose a COMMIT or its answer. A concurrency test runs two threads, each on
 * its own connection. Dialog tests call the slots directly and answer boxes through
 * ModalResponder.
 */
#include "foundation/logic/transaction.h"
#include "inventory/inventorymanagement.h"
#include "inventory/logic/stockmove.h"
#include "inventory/movestock.h"
#include "pos/logic/saleentry.h"
#include "tests/inventory/inventorytesthelpers.h"
#include "tests/inventory/productfixture.h"
#include "tests/support/serverconnection.h"
#include "tests/support/sqlrelay.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QThread>

// Moving stock between batches: the moves themselves, two tills at once, and the dialog.
class MoveStockTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void moveIntoExistingBatch();
    void lostCommitOfAMove_data();
    void lostCommitOfAMove();
    void lostCommitOfAMoveWithTheServerAway_data();
    void lostCommitOfAMoveWithTheServerAway();
    void refusedMoves_data();
    void refusedMoves();
    void newBatchTextLongerThanItsColumnIsRefused_data();
    void newBatchTextLongerThanItsColumnIsRefused();
    void moveIntoNewBatch_data();
    void moveIntoNewBatch();
    void typedNewCodeThatIsTakenIsRefused();
    void movingAndSellingAtOnceKeepsEveryUnit();
    void dialogRefusesBadQuantities_data();
    void dialogRefusesBadQuantities();
    void dialogMovesIntoPickedBatch();
    void dialogRefusesPickingTheSource();
    void dialogTakesATypedDestination_data();
    void dialogTakesATypedDestination();

private:
    QSqlDatabase db() { return inventory(); }
    // The rows helper joins each row's columns with '|', giving entries like "SRC|8".
    QStringList quantities()
    {
        return rows(fixture->db.connection(), "SELECT BAR_CODE, QUANTITY FROM tblInventory ORDER BY ID");
    }
    // Returns the SRC row joined with its product code. This is the record the MoveStock dialog is
    // built from.
    QSqlRecord sourceRecord();

    // Created in init and deleted in cleanup, so each test starts from its own fresh database.
    ProductFixture* fixture = nullptr;
    int tea = 0;
    int coffee = 0;
    int leaf = 0; // SRC's vendor
};

void MoveStockTest::init()
{
    // Settings are cleared first so that an earlier test's settings cannot change this one.
    TestSupport::clearSettings();
    fixture = new ProductFixture;
    QVERIFY2(fixture->create(), qPrintable(fixture->error()));
    const int category = fixture->addCategory("Drinks");
    tea = fixture->addProduct("T1", category);
    coffee = fixture->addProduct("C1", category);
    QVERIFY(fixture->exec(QStringLiteral("INSERT INTO tblVendors (NAME) VALUES ('Leaf & Co')")));
    leaf = fixture->value(QStringLiteral("SELECT ID FROM tblVendors WHERE NAME = 'Leaf & Co'")).toInt();
    // SRC sets every column a new batch copies (vendor %3, batch, expiry, prices, SUB_ITEMS 3,
    // SHOW_ON_POS 0, discount, reorder values). This lets moveIntoNewBatch see exactly what is
    // copied. DST and COF use vendor 1.
    QVERIFY(fixture->exec(QStringLiteral(
        "INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, EXPIRY_DATE, STORAGE_LOCATION, "
        "PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, SHOW_ON_POS, DISCOUNT, REORDER_LEVEL, REORDER_QUANTITY) "
        "VALUES (%1, %3, 'SRC', 'B7', '2031-05-09', 'Front', 1.5, 2.25, 8, 3, 0, 2.5, 4, 20), "
        "(%1, 1, 'DST', 'B8', NULL, 'Back', 1, 2, 10, 0, 1, 0, 0, 0), "
        "(%2, 1, 'COF', 'B9', NULL, 'Back', 1, 2, 10, 0, 1, 0, 0, 0)").arg(tea).arg(coffee).arg(leaf)));
    InventoryTest::silenceTips();
}

void MoveStockTest::cleanup()
{
    delete fixture;
    fixture = nullptr;
}

QSqlRecord MoveStockTest::sourceRecord()
{
    QSqlQuery query(fixture->db.connection());
    query.exec("SELECT i.*, p.PRODUCT_CODE FROM tblInventory i JOIN tblProducts p ON p.ID = i.PRODUCT_ID WHERE "
               "BAR_CODE = 'SRC'");
    query.next();
    return query.record();
}

void MoveStockTest::moveIntoExistingBatch()
{
    StockMove move(db());
    // Two moves of 2 leave 8-2-2=4 in SRC and 10+2+2=14 in DST.
    QCOMPARE(move.toExisting("SRC", "DST", 2), StockMove::Moved);
    QCOMPARE(move.toExisting("SRC", "DST", 2), StockMove::Moved);
    QCOMPARE(quantities(), (QStringList{"SRC|4", "DST|14", "COF|10"}));
    // Moving all 4 remaining units is allowed and leaves SRC at 0.
    QCOMPARE(move.toExisting("SRC", "DST", 4), StockMove::Moved); // all it holds
    QCOMPARE(quantities(), (QStringList{"SRC|0", "DST|18", "COF|10"}));
}

void MoveStockTest::lostCommitOfAMove_data()
{
    // LoseCommitAnswer lets the COMMIT reach the server but drops the reply, so the move is
    // stored. DropCommit never delivers the COMMIT, so nothing is stored.
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("stored");
    QTest::newRow("answer lost") << int(SqlRelay::Failure::LoseCommitAnswer) << true;
    QTest::newRow("commit lost") << int(SqlRelay::Failure::DropCommit) << false;
}

// The connection drops around the move's COMMIT: it is reported as the
// server holds it, never moved twice.
void MoveStockTest::lostCommitOfAMove()
{
    QFETCH(int, failure);
    QFETCH(bool, stored);
    SqlRelay relay;
    {
        StockMove move(relay.connection(QStringLiteral("relayed_move"), fixture->db.name()));
        relay.arm(SqlRelay::Failure(failure));
        QCOMPARE(move.toExisting("SRC", "DST", 2) == StockMove::Moved, stored);
        // Shows that the armed failure really happened, so the result above came from the failure
        // path.
        QVERIFY(relay.struck());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("relayed_move"));
    const QStringList expected =
        stored ? QStringList{"SRC|6", "DST|12", "COF|10"} : QStringList{"SRC|8", "DST|10", "COF|10"};
    QCOMPARE(quantities(), expected);
}

void MoveStockTest::lostCommitOfAMoveWithTheServerAway_data()
{
    // "within", "longer" and "restart" choose how long the server refuses, and whether a restarted
    // program is the one that finds the move out.
    QTest::addColumn<bool>("toNew");
    QTest::addColumn<QString>("away");
    QTest::newRow("to a batch, server back within the wait") << false << "within";
    QTest::newRow("to a batch, server away longer") << false << "longer";
    QTest::newRow("to a new batch, server away longer") << true << "longer";
    QTest::newRow("to a batch, server away longer, program restarted") << false << "restart";
    QTest::newRow("to a new batch, server away longer, program restarted") << true << "restart";
}

// The answer to the move's COMMIT is lost on the program's own connection and
// the server refuses connections for a while. Back within the look-up's wait
// the move is reported made. Away longer, its outcome is said to be unknown;
// once the server answers, the next unit first finds the move out (or the
// restarted program does as it opens the database) and the user is told that
// it was saved. The same move asked for again asks first whether to move
// again: No, and nothing more moves.
void MoveStockTest::lostCommitOfAMoveWithTheServerAway()
{
    QFETCH(bool, toNew);
    QFETCH(QString, away);
    SqlRelay relay;
    QStringList found;
    {
        TestSupport::ToldToUser told;
        ManagerThroughRelay through(relay);
        StockMove move(db());
        const auto perform = [&] {
            QString code;
            return toNew ? move.toNew("SRC", QString(), "Shelf", 2, &code) : move.toExisting("SRC", "DST", 2);
        };
        const bool within = away == "within";
        // In "within", the relay refuses for 5000 ms and the look-up may wait 15000 ms, so it
        // outlasts the outage. Otherwise the look-up gives up after 1000 ms and the relay keeps
        // refusing until setRefusing(false) below.
        setOutcomeWait(within ? 15000 : 1000);
        relay.loseCommitAnswerWhileAway(within ? 5000 : -1);
        const StockMove::Result first = perform();
        // Puts the normal wait back so that the second attempt is not cut short.
        setOutcomeWait(15000);
        QVERIFY(relay.struck());
        QCOMPARE(first, within ? StockMove::Moved : StockMove::OutcomeUnknown);
        if (!within) {
            relay.setRefusing(false);
            if (away == "restart")
                found = TestSupport::toldAtRestart(db());
            // The repeated move asks the user once and, with the answer No, moves nothing.
            QCOMPARE(perform(), StockMove::NotRepeated);
            QCOMPARE(told.asked.size(), 1);
        }
        found += told.texts;
    }
    installNoticeBoxes();
    const bool unknown = away != "within";
    // Exactly one move took effect: SRC is 8-2=6, and either DST gained 2 or a new batch holds 2.
    QStringList expected{"SRC|6", toNew ? "DST|10" : "DST|12", "COF|10"};
    if (toNew) {
        // The batch the first move made, then the second's.
        const QStringList made = rows(fixture->db.connection(),
                                      "SELECT BAR_CODE FROM tblInventory WHERE ID > (SELECT MAX(ID) FROM tblInventory "
                                      "WHERE BAR_CODE = 'COF') ORDER BY ID");
        QCOMPARE(made.size(), 1);
        expected << made.value(0) + "|2";
    }
    QCOMPARE(quantities(), expected);
    if (unknown) {
        // Told at the restart, and by the program that kept it.
        QCOMPARE(found.size(), away == "restart" ? 2 : 1);
        QVERIFY2(found.value(0).contains("from stock SRC") && found.value(0).contains("was saved"),
                 qPrintable(found.value(0)));
    }
}

void MoveStockTest::refusedMoves_data()
{
    // Each row names the refusal expected. Asking for 9 is more than SRC's 8, and GONE and NONE
    // are codes no batch has.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("result");
    QTest::newRow("zero") << "SRC" << "DST" << 0 << int(StockMove::InvalidQuantity);
    QTest::newRow("negative") << "SRC" << "DST" << -3 << int(StockMove::InvalidQuantity);
    QTest::newRow("more than the source holds") << "SRC" << "DST" << 9 << int(StockMove::NotEnough);
    QTest::newRow("to the same batch") << "SRC" << "SRC" << 1 << int(StockMove::DestinationRefused);
    QTest::newRow("to another product") << "SRC" << "COF" << 1 << int(StockMove::DestinationRefused);
    QTest::newRow("to no batch") << "SRC" << "NONE" << 1 << int(StockMove::DestinationRefused);
    QTest::newRow("from no batch") << "GONE" << "DST" << 1 << int(StockMove::SourceMissing);
}

void MoveStockTest::refusedMoves()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(int, quantity);
    QFETCH(int, result);
    const QStringList before = quantities();
    QCOMPARE(int(StockMove(db()).toExisting(source, destination, quantity)), result);
    QString code;
    // Moving into a new batch has no destination to refuse. So only the DST rows, whose refusal
    // comes from the quantity or the source, also try toNew and expect the same result.
    if (destination == "DST")
        QCOMPARE(int(StockMove(db()).toNew(source, QString(), "Cellar", quantity, &code)), result);
    // Every refusal leaves every quantity as it was.
    QCOMPARE(quantities(), before);
}

void MoveStockTest::newBatchTextLongerThanItsColumnIsRefused_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("location");
    // Each text is one character over its column: 100 characters for a code, 50 for a location.
    QTest::newRow("code of 101 characters") << QString(101, 'C') << "Cellar";
    QTest::newRow("location of 51 characters") << "NEW-1" << QString(51, 'L');
}

void MoveStockTest::newBatchTextLongerThanItsColumnIsRefused()
{
    QFETCH(QString, code);
    QFETCH(QString, location);
    const QStringList before = quantities();
    QString stored;
    QCOMPARE(StockMove(db()).toNew("SRC", code, location, 1, &stored), StockMove::TextTooLong);
    QCOMPARE(quantities(), before);
    // At the limits the move is made.
    QCOMPARE(StockMove(db()).toNew("SRC", code.left(100), location.left(50), 1, &stored), StockMove::Moved);
}

void MoveStockTest::moveIntoNewBatch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("code");
    // %1 and %2 stand for the largest id plus one and plus two: the server hands out the ids.
    QTest::newRow("generated: largest id plus one") << "" << "" << "%1";
    // When a batch already carries the code largest+1, the generated code moves on to largest+2.
    QTest::newRow("generated, that code taken") << "" << "%1" << "%2";
    QTest::newRow("typed, used as it is") << "new batch #1" << "" << "new batch #1";
}

void MoveStockTest::moveIntoNewBatch()
{
    QFETCH(QString, typed);
    QFETCH(QString, taken);
    QFETCH(QString, code);
    const int largest = fixture->value("SELECT MAX(ID) FROM tblInventory").toInt();
    const auto fill = [largest](QString text) {
        return text.replace("%1", QString::number(largest + 1)).replace("%2", QString::number(largest + 2));
    };
    taken = fill(taken);
    code = fill(code);
    if (!taken.isEmpty())
        QVERIFY(fixture->exec("UPDATE tblInventory SET BAR_CODE = '" + taken + "' WHERE BAR_CODE = 'COF'"));
    QString newCode;
    // Moving 5 units leaves 8-5=3 in SRC, as the last check confirms.
    QCOMPARE(StockMove(db()).toNew("SRC", typed, "Cellar", 5, &newCode), StockMove::Moved);
    QCOMPARE(newCode, code);
    // The new batch copies SRC's product, vendor, batch, expiry, prices, SHOW_ON_POS, discount and
    // reorder values. Its location is "Cellar", it holds the 5 units moved, and SUB_ITEMS is 0
    // where SRC has 3.
    QCOMPARE(rows(fixture->db.connection(),
                  "SELECT PRODUCT_ID, VENDOR_ID, BATCH_NUMBER, EXPIRY_DATE, STORAGE_LOCATION, PURCHASE_PRICE, "
                  "SALE_PRICE, QUANTITY, SUB_ITEMS, SHOW_ON_POS, DISCOUNT, REORDER_LEVEL, REORDER_QUANTITY FROM "
                  "tblInventory WHERE BAR_CODE = ?",
                  {code}),
             QStringList{QStringLiteral("%1|%2|B7|2031-05-09|Cellar|1.5|2.25|5|0|0|2.5|4|20").arg(tea).arg(leaf)});
    QCOMPARE(fixture->value("SELECT QUANTITY FROM tblInventory WHERE BAR_CODE = 'SRC'").toInt(), 3);
}

void MoveStockTest::typedNewCodeThatIsTakenIsRefused()
{
    QString code;
    const QStringList before = quantities();
    // The lower-case "dst" counts as taken because DST exists, and the refusal changes nothing.
    QCOMPARE(StockMove(db()).toNew("SRC", "dst", "Cellar", 1, &code), StockMove::CodeTaken);
    QCOMPARE(quantities(), before);
}

namespace {

// A till with a connection of its own that moves or sells one unit of SRC at a time.
class Till : public QThread
{
public:
    Till(const QString& database, bool sells, int stockId)
        : m_database(database), m_sells(sells), m_stockId(stockId)
    {
    }

    int done = 0;

protected:
    void run() override
    {
        // The connection name comes from this object's address, so the two threads never share a
        // named connection.
        const QString connection = QStringLiteral("till_%1").arg(quintptr(this));
        {
            // The handle is kept in this block so that it is gone before removeDatabase runs.
            QSqlDatabase db = openServerConnection(connection, m_database);
            if (db.isOpen()) {
                for (int i = 0; i < 20; ++i) {
                    // Each of the 20 rounds either sells or moves one unit of SRC. done counts
                    // only the rounds that succeeded. If the connection fails to open, done stays
                    // 0 and the test's comparison fails.
                    const bool ok = m_sells ? SaleEntry(db, QSqlDatabase()).changeStock(m_stockId, 1, -1)
                                            : StockMove(db).toExisting("SRC", "DST", 1) == StockMove::Moved;
                    done += ok ? 1 : 0;
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }

private:
    QString m_database;
    bool m_sells;
    int m_stockId;
};

} // namespace

void MoveStockTest::movingAndSellingAtOnceKeepsEveryUnit()
{
    // With 100 units, SRC never runs short during 40 single-unit changes. SUB_ITEMS is cleared as
    // well.
    QVERIFY(fixture->exec("UPDATE tblInventory SET QUANTITY = 100, SUB_ITEMS = 0 WHERE BAR_CODE = 'SRC'"));
    const int stockId = fixture->value("SELECT ID FROM tblInventory WHERE BAR_CODE = 'SRC'").toInt();
    Till mover(fixture->db.name(), false, stockId);
    Till seller(fixture->db.name(), true, stockId);
    mover.start();
    seller.start();
    QVERIFY(mover.wait(60000) && seller.wait(60000));
    QCOMPARE(mover.done, 20);
    QCOMPARE(seller.done, 20);
    // 100-20-20=60 left in SRC and 10+20=30 in DST. Every unit is accounted for while both threads
    // change SRC at the same time.
    QCOMPARE(quantities(), (QStringList{"SRC|60", "DST|30", "COF|10"}));
}

void MoveStockTest::dialogRefusesBadQuantities_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("box");
    // Text that is not a number, zero, a negative number, and 9 (more than SRC's 8) each give
    // their own box.
    QTest::newRow("abc") << "abc" << "Move Stock: Error: Please enter valid quantity value.";
    QTest::newRow("zero") << "0" << "Move Stock: Error: Please enter a quantity greater than 0.";
    QTest::newRow("negative") << "-2" << "Move Stock: Error: Please enter a quantity greater than 0.";
    QTest::newRow("more than the source")
        << "9" << "Move Stock: Error: Please enter valid quantity value less than or equal to source stock.";
}

void MoveStockTest::dialogRefusesBadQuantities()
{
    QFETCH(QString, quantity);
    QFETCH(QString, box);
    MoveStock dialog(nullptr, sourceRecord());
    dialog.findChild<QLineEdit*>("lineQuantity")->setText(quantity);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    dialog.on_pushMove_clicked();
    QVERIFY(responder.waitDone());
    QCOMPARE(InventoryTest::boxesSeen(responder), QStringList{box});
    // After a refused quantity, SRC still holds its 8 units.
    QCOMPARE(quantities().first(), QStringLiteral("SRC|8"));
}

// Picks the batch with the code in the stock picker the dialog opens.
static void pickIn(ModalResponder& responder, const QString& code)
{
    // The answer runs when the dialog opens its stock picker modally. It double-clicks the row
    // whose column 3 holds the code.
    responder.answerWith([code](QWidget* host) {
        auto* picker = host->findChild<InventoryManagement*>();
        auto* view = picker->findChild<QTableView*>("tableViewItems");
        picker->OnRowDoubleClicked(InventoryTest::rowOf(view, 3, code));
    });
}

void MoveStockTest::dialogMovesIntoPickedBatch()
{
    MoveStock dialog(nullptr, sourceRecord());
    QCOMPARE(dialog.findChild<QLineEdit*>("lineSourceQuantity")->text(), QStringLiteral("8"));
    ModalResponder responder;
    pickIn(responder, "DST");
    dialog.on_pushSelectStock_clicked();
    QVERIFY(responder.waitDone());
    QCOMPARE(dialog.findChild<QLineEdit*>("lineDestinationCode")->text(), QStringLiteral("DST"));
    QCOMPARE(dialog.findChild<QLineEdit*>("lineDestinationLocation")->text(), QStringLiteral("Back"));
    // Picking DST fills in its code and location and records its 10 units.
    QCOMPARE(dialog.destinationQuantity, 10);

    dialog.findChild<QLineEdit*>("lineQuantity")->setText("5");
    responder.answer(QMessageBox::Ok);
    dialog.on_pushMove_clicked();
    QVERIFY(responder.waitDone());
    responder.answer(QMessageBox::Ok);
    // The first move takes 8-5=3 from SRC and gives 10+5=15 to DST. A second request for 5 exceeds
    // the 3 left and is refused.
    dialog.on_pushMove_clicked(); // 5 more than the 3 left
    QVERIFY(responder.waitDone());
    // The comparison starts from the second box recorded.
    QCOMPARE(InventoryTest::boxesSeen(responder).mid(1),
             (QStringList{"Move Stock: 5 Stock items moved successfully to destination stock.",
                          "Move Stock: Error: Please enter valid quantity value less than or equal to source stock."}));
    QCOMPARE(dialog.findChild<QLineEdit*>("lineSourceQuantity")->text(), QStringLiteral("3"));
    QCOMPARE(dialog.destinationQuantity, 15);

    // Into a new batch with a generated code.
    dialog.findChild<QCheckBox*>("checkMoveToExistingStock")->setChecked(false);
    // Unchecking the existing-stock box clears the destination. The new-code field is disabled, so
    // the code is generated as largest ID plus one.
    QVERIFY(dialog.findChild<QLineEdit*>("lineDestinationCode")->text().isEmpty());
    QVERIFY(!dialog.findChild<QLineEdit*>("lineNewCode")->isEnabled());
    dialog.findChild<QLineEdit*>("lineDestinationLocation")->setText("Cellar");
    dialog.findChild<QLineEdit*>("lineQuantity")->setText("3");
    const int largest = fixture->value("SELECT MAX(ID) FROM tblInventory").toInt();
    responder.answer(QMessageBox::Ok);
    dialog.on_pushMove_clicked();
    QVERIFY(responder.waitDone());
    QCOMPARE(InventoryTest::boxesSeen(responder).last(),
             QStringLiteral("Move Stock: 3 Stock items mvoved successfully to destination stock."));
    // SRC has moved all 3 units it had left into the new batch, whose code is largest+1.
    QCOMPARE(quantities(), (QStringList{"SRC|0", "DST|15", "COF|10", QStringLiteral("%1|3").arg(largest + 1)}));
}

void MoveStockTest::dialogRefusesPickingTheSource()
{
    MoveStock dialog(nullptr, sourceRecord());
    ModalResponder responder;
    pickIn(responder, "SRC");
    responder.answer(QMessageBox::Ok);
    dialog.on_pushSelectStock_clicked();
    QVERIFY(responder.waitDone());
    pickIn(responder, "COF");
    responder.answer(QMessageBox::Ok);
    dialog.on_pushSelectStock_clicked();
    QVERIFY(responder.waitDone());
    // Picking the source and picking another product's batch are each refused with a box, and the
    // destination stays empty afterwards.
    QCOMPARE(InventoryTest::boxesSeen(responder).mid(1).filter("Move Stock"),
             (QStringList{"Move Stock: Error: Source and Destination stocks are same.",
                          "Move Stock: Error: Destination stock is not of same product type as of source stock."}));
    QVERIFY(dialog.findChild<QLineEdit*>("lineDestinationCode")->text().isEmpty());

    dialog.findChild<QLineEdit*>("lineQuantity")->setText("1");
    responder.answer(QMessageBox::Ok);
    dialog.on_pushMove_clicked();
    QVERIFY(responder.waitDone());
    // With no destination picked or typed, the move is refused.
    QCOMPARE(InventoryTest::boxesSeen(responder).last(), QStringLiteral("Move Stock: Error: Please select or type destination stock."));
}

void MoveStockTest::dialogTakesATypedDestination_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("after");
    // Every refused row expects the starting quantities unchanged.
    const QStringList unchanged{"SRC|8", "DST|10", "COF|10"};
    const QString refused = QStringLiteral("Move Stock: Error: No stock of the source's product has the code %1. Please "
                                           "select or type another destination stock.");
    QTest::newRow("a batch of the product")
        << "DST" << "Move Stock: 2 Stock items moved successfully to destination stock."
        << QStringList{"SRC|6", "DST|12", "COF|10"};
    // Blanks around a typed code are ignored, so " DST " finds DST.
    QTest::newRow("with blanks around")
        << " DST " << "Move Stock: 2 Stock items moved successfully to destination stock."
        << QStringList{"SRC|6", "DST|12", "COF|10"};
    QTest::newRow("another product's batch") << "COF" << refused.arg("COF") << unchanged;
    QTest::newRow("no such batch") << "NOPE" << refused.arg("NOPE") << unchanged;
    QTest::newRow("the source") << "SRC" << "Move Stock: Error: Source and Destination stocks are same." << unchanged;
}

// A destination typed by hand is used as one picked would be, or refused with a box.
void MoveStockTest::dialogTakesATypedDestination()
{
    QFETCH(QString, typed);
    MoveStock dialog(nullptr, sourceRecord());
    // keyClicks types the code key by key, as a user would, rather than setting the text at once.
    QTest::keyClicks(dialog.findChild<QLineEdit*>("lineDestinationCode"), typed);
    dialog.findChild<QLineEdit*>("lineQuantity")->setText("2");
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    dialog.on_pushMove_clicked();
    QVERIFY(responder.waitDone());
    // QTEST compares the result with the data column of the same name.
    QTEST(InventoryTest::boxesSeen(responder).value(0), "box");
    QTEST(quantities(), "after");
}

TILLVANE_TEST_MAIN(MoveStockTest)
#include "tst_movestock.moc"
