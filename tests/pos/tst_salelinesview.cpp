// The sale lines table paints cheaper than a QTableView but looks the same:
// grabbed beside a plain QTableView over the same lines, under the sale
// screen's style sheet, both images are equal pixel for pixel.

#include "pos/salelinesview.h"
#include "tests/support/testsupport.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>

class SaleLinesViewTest : public QObject
{
    Q_OBJECT

private slots:
    void looksLikeATableView_data();
    void looksLikeATableView();
};

namespace {

// Lines of the sale: short texts, one too long for its column, a hidden column.
QStandardItemModel* saleLines(int rows, QObject* parent)
{
    auto* model = new QStandardItemModel(rows, 5, parent);
    model->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Index"), QStringLiteral("Product"),
                                      QStringLiteral("Qty"), QStringLiteral("Line Total")});
    for (int row = 0; row < rows; ++row) {
        const QString product = row % 4 == 3 ? QStringLiteral("A product name far too long for the column it shows in")
                                             : QStringLiteral("Eggs");
        const QStringList texts{QString::number(100 + row), QString::number(row + 1), product, QStringLiteral("1"),
                                QStringLiteral("12.00")};
        for (int column = 0; column < texts.size(); ++column)
            model->setItem(row, column, new QStandardItem(texts.at(column)));
    }
    return model;
}

void setUpLikeTheSaleScreen(QTableView* view, QAbstractItemModel* model)
{
    view->setObjectName(QStringLiteral("tableViewItems"));
    view->setModel(model);
    // Neither view takes the focus on showing, which would mark its current cell.
    view->setFocusPolicy(Qt::NoFocus);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->setColumnHidden(0, true);
    view->setColumnWidth(2, 120);
    view->viewport()->setAutoFillBackground(true);
    view->setFixedSize(420, 200);
}

} // namespace

void SaleLinesViewTest::looksLikeATableView_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("selectedRow");
    QTest::newRow("a few lines") << 3 << -1;
    QTest::newRow("more lines than fit, scrolled to the last") << 40 << -1;
    QTest::newRow("a selected line") << 12 << 11;
}

void SaleLinesViewTest::looksLikeATableView()
{
    QFETCH(int, lines);
    QFETCH(int, selectedRow);
    QWidget screen;
    screen.setStyleSheet(QStringLiteral("QTableView#tableViewItems { background-color: rgb(255, 255, 127); }"));
    auto* layout = new QHBoxLayout(&screen);
    QStandardItemModel* model = saleLines(lines, &screen);
    QTableView* views[] = {new QTableView(&screen), new SaleLinesView(&screen)};
    for (QTableView* view : views) {
        setUpLikeTheSaleScreen(view, model);
        layout->addWidget(view);
    }
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    for (QTableView* view : views) {
        view->scrollToBottom();
        if (selectedRow >= 0)
            view->selectRow(selectedRow);
    }
    QCoreApplication::processEvents();
    const QImage plain = views[0]->grab().toImage();
    const QImage sale = views[1]->grab().toImage();
    QCOMPARE(sale.size(), plain.size());
    QVERIFY(sale == plain);
}

TILLVANE_TEST_MAIN(SaleLinesViewTest)
#include "tst_salelinesview.moc"
