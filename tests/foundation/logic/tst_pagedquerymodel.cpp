// The paged list model against a real server: whatever the number of rows
// around a page's edge, the rows it holds after paging, after reading the rest
// in one statement, and after running again equal the rows of the plain query.

#include "foundation/logic/pagedquerymodel.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QSqlQuery>

namespace {

const int kPage = PagedQueryModel::pageSize;

// The model's rows as "ID|NAME", in its order.
QStringList modelRows(const PagedQueryModel& model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.index(row, 0).data().toString() + QLatin1Char('|') + model.index(row, 1).data().toString();
    return result;
}

} // namespace

class PagedQueryModelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsEqualPlainQuery_data();
    void rowsEqualPlainQuery();
    void failedStatementLeavesModelEmpty();
    void titlesSetBeforeTheTableExistShowWithIt();

private:
    TestDatabase m_db;
    QSqlDatabase m_conn;
};

void PagedQueryModelTest::initTestCase()
{
    QVERIFY2(m_db.create(), qPrintable(m_db.lastError()));
    m_conn = m_db.connection();
    QVERIFY(m_db.exec(QStringLiteral("CREATE TABLE item (ID INT PRIMARY KEY, NAME VARCHAR(20), KEPT INT) ENGINE=InnoDB")));
}

void PagedQueryModelTest::rowsEqualPlainQuery_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("gaps");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("one") << 1 << false;
    QTest::newRow("one short of a page") << kPage - 1 << false;
    QTest::newRow("exactly a page") << kPage << false;
    QTest::newRow("one past a page") << kPage + 1 << false;
    QTest::newRow("exactly two pages") << 2 * kPage << false;
    QTest::newRow("two pages and one, ids with gaps") << 2 * kPage + 1 << true;
}

// Rows are kept by a bound condition (every row, or only those of an odd KEPT
// with gaps), so the key and the values bound before it both count.
void PagedQueryModelTest::rowsEqualPlainQuery()
{
    QFETCH(int, rows);
    QFETCH(bool, gaps);
    QVERIFY(m_db.exec(QStringLiteral("DELETE FROM item")));
    const int step = gaps ? 2 : 1;
    const int written = rows * step;
    if (written > 0) {
        QVERIFY(m_db.exec(QStringLiteral("INSERT INTO item SELECT seq * 3, CONCAT('N', seq), seq % %1 "
                                         "FROM seq_1_to_%2")
                              .arg(step)
                              .arg(written)));
    }
    const QVariantList values{gaps ? 1 : 0};
    const QString condition = gaps ? QStringLiteral("KEPT = ?") : QStringLiteral("KEPT >= ?");
    const QStringList plain = ::rows(m_conn,
        QStringLiteral("SELECT ID, NAME FROM item WHERE ") + condition + QStringLiteral(" ORDER BY ID"), values);
    QCOMPARE(plain.size(), rows);
    const PagedStatement statement{QStringLiteral("SELECT i.ID, i.NAME FROM item AS i WHERE ") + condition,
        QStringLiteral("i.ID"), values};

    PagedQueryModel model;
    QVERIFY(model.setQuery(statement, m_conn));
    QCOMPARE(model.rowCount(), std::min(rows, kPage));
    QCOMPARE(model.columnCount(), 2);
    const QStringList firstPage = modelRows(model);
    while (model.canFetchMore()) {
        const int before = model.rowCount();
        model.fetchMore();
        QVERIFY(model.rowCount() - before <= kPage);
    }
    QCOMPARE(modelRows(model), plain);
    QCOMPARE(model.record(rows - 1).value(QStringLiteral("NAME")).toString(),
        rows > 0 ? plain.constLast().section(QLatin1Char('|'), 1) : QString());

    QVERIFY(model.refresh());
    QCOMPARE(modelRows(model), firstPage);
    model.fetchAll();
    QVERIFY(!model.canFetchMore());
    QCOMPARE(modelRows(model), plain);
}

void PagedQueryModelTest::failedStatementLeavesModelEmpty()
{
    QVERIFY(m_db.exec(QStringLiteral("INSERT INTO item VALUES (1, 'N1', 0)")));
    PagedQueryModel model;
    QVERIFY(!model.setQuery({QStringLiteral("SELECT i.ID FROM missing AS i WHERE TRUE"), QStringLiteral("i.ID"), {}},
        m_conn));
    QVERIFY(model.lastError().isValid());
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.canFetchMore());
}

// A list screen is built at the first start before its databases exist: its
// titles show once the table is there and the list is run again.
void PagedQueryModelTest::titlesSetBeforeTheTableExistShowWithIt()
{
    const PagedStatement statement{QStringLiteral("SELECT l.ID, l.NAME FROM later AS l WHERE TRUE"), QStringLiteral("l.ID"), {}};
    PagedQueryModel model;
    QVERIFY(!model.setQuery(statement, m_conn));
    QVERIFY(model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Name")));

    QVERIFY(m_db.exec(QStringLiteral("CREATE TABLE later (ID INT PRIMARY KEY, NAME VARCHAR(20)) ENGINE=InnoDB")));
    QVERIFY(model.setQuery(statement, m_conn));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("ID"));
}

TILLVANE_LOGIC_TEST_MAIN(PagedQueryModelTest)
#include "tst_pagedquerymodel.moc"
