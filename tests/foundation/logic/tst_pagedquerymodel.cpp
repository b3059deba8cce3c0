// The paged list model against a real server: whatever the number of rows
// around a page's edge, the rows it holds after paging, after reading the rest
// in one statement, and after running again equal the rows of the plain query.

#include "foundation/logic/delimitedtable.h"
#include "foundation/logic/pagedquerymodel.h"
#include "foundation/logic/sortingproxymodel.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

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

// The model's keys (its first column), in its order.
QStringList modelKeys(const PagedQueryModel& model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.index(row, 0).data().toString();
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
    void valuesAndFieldsAsQtsDriverGivesThem();
    void sortsOnTheServerAPageAtATime_data();
    void sortsOnTheServerAPageAtATime();
    void exportStreamsInTheListsOrder();
    void sortedPagesReadAlongTheIndex_data();
    void sortedPagesReadAlongTheIndex();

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

// The screens and dialogs use a list's values as Qt's driver gives them (a
// QDate, an int, a short, a null of its column's type): the model reads them
// its own way and gives the same, values and types, for every kind of column,
// with dates and moments bound into the statement too.
void PagedQueryModelTest::valuesAndFieldsAsQtsDriverGivesThem()
{
    QVERIFY(m_db.exec(QStringLiteral(
        "CREATE TABLE typed (ID INT PRIMARY KEY, TI TINYINT, TU TINYINT UNSIGNED, SI SMALLINT, SU SMALLINT UNSIGNED, "
        "MI MEDIUMINT, IU INT UNSIGNED, BI BIGINT, BU BIGINT UNSIGNED, YR YEAR, DE DECIMAL(12,3), DB DOUBLE, "
        "FL FLOAT, D DATE, DT DATETIME(3), TS TIMESTAMP NULL, TM TIME, VC VARCHAR(20), TX TEXT, BL BLOB, "
        "EN ENUM('a','b')) ENGINE=InnoDB")));
    QVERIFY(m_db.exec(QStringLiteral(
        "INSERT INTO typed VALUES (1, -5, 250, -300, 60000, -70000, 4000000000, -9000000000, 18446744073709551615, "
        "2024, 12345.678, 1.25, 2.5, '2030-01-02', '2030-01-02 03:04:05.678', '2030-01-02 03:04:05', '12:34:56', "
        "'Ähre', 'a long text', 'x\\0y', 'b'), (2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
        "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), (3, 0, 0, 0, 0, 0, 0, 0, 0, 1901, 0, -0.5, 0, "
        "'1000-01-01', '1000-01-01 00:00:00', '1990-06-30 23:59:59', '-838:59:59', '', '', '', 'a')")));
    const QString columns = QStringLiteral(
        "SELECT t.ID, t.TI, t.TU, t.SI, t.SU, t.MI, t.IU, t.BI, t.BU, t.YR, t.DE, t.DB, t.FL, t.D, t.DT, t.TS, t.TM, "
        "t.VC, t.TX, t.BL, t.EN, t.DE * 2 AS DOUBLED, t.ID + 1 AS NEXT_ID, CONCAT(t.VC, 'x') AS JOINED, "
        "DATE_FORMAT(t.D, '%Y-%m-%d') AS SHOWN, IFNULL(t.DB, 0) AS SOME FROM typed AS t "
        "WHERE (t.D IS NULL OR (t.D >= ? AND t.DT < ?))");
    const QVariantList values{QDate(1000, 1, 1), QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5, 679))};
    PagedQueryModel model;
    QVERIFY(model.setQuery({columns, QStringLiteral("t.ID"), values}, m_conn));

    QSqlQuery plain(m_conn);
    plain.setForwardOnly(true);
    QVERIFY(plain.prepare(columns + QStringLiteral(" ORDER BY t.ID")));
    for (const QVariant& value : values)
        plain.addBindValue(value);
    QVERIFY2(plain.exec(), qPrintable(plain.lastError().text()));
    const QSqlRecord fields = plain.record();
    QCOMPARE(model.columnCount(), fields.count());
    int row = 0;
    for (; plain.next(); ++row) {
        const QSqlRecord read = model.record(row);
        for (int column = 0; column < fields.count(); ++column) {
            const QString where = QStringLiteral("row %1, %2").arg(row).arg(fields.fieldName(column));
            QCOMPARE(read.fieldName(column), fields.fieldName(column));
            QVERIFY2(read.field(column).type() == fields.field(column).type(), qPrintable(where));
            const QVariant expected = plain.value(column);
            const QVariant given = model.index(row, column).data(Qt::EditRole);
            QVERIFY2(given.userType() == expected.userType(),
                qPrintable(where + QStringLiteral(": ") + QString::fromLatin1(given.typeName()) + QStringLiteral(" for ")
                    + QString::fromLatin1(expected.typeName())));
            QVERIFY2(given.isNull() == expected.isNull(), qPrintable(where));
            QVERIFY2(given == expected,
                qPrintable(where + QStringLiteral(": ") + given.toString() + QStringLiteral(" for ") + expected.toString()));
        }
    }
    QCOMPARE(row, 3);
    QCOMPARE(model.rowCount(), 3);
}

void PagedQueryModelTest::sortsOnTheServerAPageAtATime_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("plainOrder");
    const QString none;
    QTest::newRow("text with nulls and ties, ascending") << 1 << true << none << "s.NAME ASC, s.ID";
    QTest::newRow("text with nulls and ties, descending") << 1 << false << none << "s.NAME DESC, s.ID DESC";
    QTest::newRow("decimal ascending") << 2 << true << none << "s.TOTAL ASC, s.ID";
    QTest::newRow("decimal descending") << 2 << false << none << "s.TOTAL DESC, s.ID DESC";
    QTest::newRow("date shown as text, sorted as a date")
        << 3 << true << "STR_TO_DATE(%1,'%d/%m/%Y')" << "s.D ASC, s.ID";
    QTest::newRow("moment descending") << 4 << false << none << "s.T DESC, s.ID DESC";
    QTest::newRow("key descending") << 0 << false << none << "s.ID DESC";
}

// Sorted, the model holds a page after the click and pages on with ties,
// nulls and page edges in the server's order; a new statement keeps the
// order, the whole statement streams in it, and -1 goes back to the key's.
void PagedQueryModelTest::sortsOnTheServerAPageAtATime()
{
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QString, expression);
    QFETCH(QString, plainOrder);
    QVERIFY(m_db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS sale (ID INT PRIMARY KEY, NAME VARCHAR(20), "
                                     "TOTAL DECIMAL(10,2), D DATE, T DATETIME) ENGINE=InnoDB")));
    QVERIFY(m_db.exec(QStringLiteral("DELETE FROM sale")));
    QVERIFY(m_db.exec(QStringLiteral(
        "INSERT INTO sale SELECT seq * 3, IF(seq % 7 = 0, NULL, CONCAT(IF(seq % 2, 'N', 'n'), seq % 5)), "
        "IF(seq % 11 = 0, NULL, (seq % 13) * 1.1), IF(seq % 17 = 0, NULL, '2030-01-01' + INTERVAL seq * 37 % 400 DAY), "
        "'2030-01-01' + INTERVAL seq % 50 HOUR FROM seq_1_to_%1").arg(2 * kPage + 3)));
    const QString text = QStringLiteral("SELECT s.ID, s.NAME, s.TOTAL, DATE_FORMAT(s.D, '%d/%m/%Y') AS SHOWN, s.T "
                                        "FROM sale AS s WHERE s.ID >= ?");
    const QVariantList values{6};
    const QStringList plain = ::rows(m_conn, QStringLiteral("SELECT s.ID FROM sale AS s WHERE s.ID >= ? ORDER BY ")
        + plainOrder, values);
    QCOMPARE(plain.size(), 2 * kPage + 2);

    PagedQueryModel model;
    QVERIFY(model.setQuery({text, QStringLiteral("s.ID"), values}, m_conn));
    if (!expression.isEmpty())
        model.setSortExpression(column, expression);
    model.sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
    QCOMPARE(model.rowCount(), kPage);
    QCOMPARE(modelKeys(model), plain.mid(0, kPage));
    while (model.canFetchMore()) {
        const int before = model.rowCount();
        model.fetchMore();
        QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
        QVERIFY(model.rowCount() - before <= kPage);
    }
    QCOMPARE(modelKeys(model), plain);

    QVERIFY(model.setQuery({text, QStringLiteral("s.ID"), values}, m_conn));
    QCOMPARE(model.rowCount(), kPage);
    QCOMPARE(modelKeys(model), plain.mid(0, kPage));
    QStringList streamed;
    QVERIFY(model.readEach({0}, [&streamed](const QVariantList& shown) {
        streamed << shown.constFirst().toString();
        return true;
    }));
    QCOMPARE(streamed, plain);
    QCOMPARE(model.rowCount(), kPage);

    model.sort(-1);
    QCOMPARE(modelKeys(model), ::rows(m_conn, QStringLiteral("SELECT ID FROM sale WHERE ID >= 6 ORDER BY ID LIMIT %1")
                                                  .arg(kPage)));
}

// An export of a sorted list behind its proxy writes every row in the list's
// order while the model still holds its page; a progress that says stop ends
// the export there, reported as incomplete.
void PagedQueryModelTest::exportStreamsInTheListsOrder()
{
    QVERIFY(m_db.exec(QStringLiteral("DELETE FROM item")));
    QVERIFY(m_db.exec(QStringLiteral("INSERT INTO item SELECT seq, CONCAT('N', seq % 7), seq FROM seq_1_to_%1")
                          .arg(3 * kPage)));
    PagedQueryModel model;
    QVERIFY(model.setQuery({QStringLiteral("SELECT i.ID, i.NAME, i.KEPT FROM item AS i WHERE TRUE"),
                               QStringLiteral("i.ID"), {}},
        m_conn));
    model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Name"));
    SortingProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.sort(1, Qt::DescendingOrder);
    QCOMPARE(model.rowCount(), kPage);

    QStringList expected{QStringLiteral("ID;Name;")};
    for (const QString& row : ::rows(m_conn, QStringLiteral("SELECT ID, NAME FROM item ORDER BY NAME DESC, ID DESC")))
        expected << row.section(QLatin1Char('|'), 0, 0) + QLatin1Char(';') + row.section(QLatin1Char('|'), 1) + QLatin1Char(';');
    QString written;
    QTextStream out(&written);
    qint64 told = 0;
    QVERIFY(writeDelimitedTable(out, &proxy, {true, true, false}, QLatin1Char(';'),
        [&told](qint64 row, qint64 rows) {
            told = row + 1;
            return rows >= 3 * kPage;
        }));
    out.flush();
    QCOMPARE(written.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    QCOMPARE(told, 3 * kPage);
    QCOMPARE(model.rowCount(), kPage);

    written.clear();
    QVERIFY(!writeDelimitedTable(out, &proxy, {true, true, false}, QLatin1Char(';'),
        [](qint64 row, qint64) { return row < 10; }));
    out.flush();
    QCOMPARE(written.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected.mid(0, 11));
    QCOMPARE(model.rowCount(), kPage);
    // The rows not taken were stopped on the server; the connection goes on.
    QVERIFY(model.refresh());
    QCOMPARE(modelKeys(model).constFirst(), expected.at(1).section(QLatin1Char(';'), 0, 0));
}

namespace {

// The rows the server's handlers read on the connection so far.
qint64 rowsRead(const QSqlDatabase& db)
{
    qint64 read = 0;
    for (const QString& row : ::rows(db, QStringLiteral("SHOW SESSION STATUS LIKE 'Handler_read%'")))
        read += row.section(QLatin1Char('|'), 1).toLongLong();
    return read;
}

} // namespace

void PagedQueryModelTest::sortedPagesReadAlongTheIndex_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("unique");
    QTest::addColumn<bool>("ascending");
    QTest::newRow("ascending") << "NAME" << false << true;
    QTest::newRow("descending") << "NAME" << false << false;
    QTest::newRow("unique values, ascending") << "CODE" << true << true;
    QTest::newRow("unique values, descending") << "CODE" << true << false;
}

// Sorted by a column with an index, in either direction, each page reads
// about its own rows along the index (which holds the page's columns, so that
// the server's choice does not hang on the table's size), where a sort would
// read the whole index; a unique index, which does not hold the key, orders
// by the value alone. The titles of the columns without one say so.
void PagedQueryModelTest::sortedPagesReadAlongTheIndex()
{
    QFETCH(QString, column);
    QFETCH(bool, unique);
    QFETCH(bool, ascending);
    const int rows = 20000;
    QVERIFY(m_db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS named (ID INT PRIMARY KEY, NAME VARCHAR(20), "
                                     "CODE VARCHAR(20) NOT NULL, INDEX BY_NAME (NAME), UNIQUE INDEX (CODE)) "
                                     "ENGINE=InnoDB")));
    QVERIFY(m_db.exec(QStringLiteral("DELETE FROM named")));
    QVERIFY(m_db.exec(QStringLiteral("INSERT INTO named SELECT seq, IF(seq % 50 = 0, NULL, CONCAT('N', seq % 700)), "
                                     "CONCAT('C', seq * 7 % %1) FROM seq_0_to_%2").arg(rows).arg(rows - 1)));
    QVERIFY(m_db.exec(QStringLiteral("ANALYZE TABLE named")));
    const QString direction = ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    const QStringList plain = ::rows(m_conn, QStringLiteral("SELECT ID FROM named ORDER BY %1%2, ID%2 LIMIT %3")
                                                 .arg(column, direction).arg(3 * kPage));

    PagedQueryModel model;
    if (unique)
        model.setUniqueColumns({1});
    QVERIFY(model.setQuery({QStringLiteral("SELECT n.ID, n.%1 FROM named AS n WHERE TRUE").arg(column),
                               QStringLiteral("n.ID"), {}},
        m_conn));
    qint64 before = rowsRead(m_conn);
    model.sort(1, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    for (int page = 0; page < 3; ++page) {
        if (page > 0)
            model.fetchMore();
        const qint64 read = rowsRead(m_conn) - before;
        QVERIFY2(read < 2 * kPage, qPrintable(QStringLiteral("page %1 read %2 rows").arg(page).arg(read)));
        before = rowsRead(m_conn);
    }
    QCOMPARE(modelKeys(model), plain);

    QVERIFY(!model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
    model.setIndexedColumns({0});
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(),
        unique ? QString() : PagedQueryModel::unindexedSortTip());
}

TILLVANE_LOGIC_TEST_MAIN(PagedQueryModelTest)
#include "tst_pagedquerymodel.moc"
