// The sale lines table paints cheaper than a QTableView but looks the same:
// grabbed beside a plain QTableView over the same lines, under the sale
// screen's style sheet, both images are equal pixel for pixel. Lines
// appended at the end repaint only themselves, and what the screen then shows
// is what the plain view shows after repainting everything.

#include "pos/salelinesview.h"
#include "tests/support/testsupport.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QStandardItemModel>

class SaleLinesViewTest : public QObject
{
    Q_OBJECT

private slots:
    void looksLikeATableView_data();
    void looksLikeATableView();
    void showsChangedLinesAsTheyAre_data();
    void showsChangedLinesAsTheyAre();
};

namespace {

// Lines of the sale: short texts, one too long for its column, a hidden column.
// Lines that can be read again at once, as the sale screen's model reads a
// reopened sale: one reset, its rows already in place.
class SaleLines : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;

    void readAgain(const QString& product)
    {
        beginResetModel();
        blockSignals(true);
        for (int row = 0; row < rowCount(); ++row)
            setItem(row, 2, new QStandardItem(product));
        blockSignals(false);
        endResetModel();
    }
};

SaleLines* saleLines(int rows, QObject* parent)
{
    auto* model = new SaleLines(rows, 5, parent);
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

// The plain view and the sale lines view side by side over one model.
struct SideBySide {
    QWidget screen;
    SaleLines* model;
    QTableView* views[2];

    explicit SideBySide(int lines)
        : model(saleLines(lines, &screen))
        , views{new QTableView(&screen), new SaleLinesView(&screen)}
    {
        screen.setStyleSheet(QStringLiteral("QTableView#tableViewItems { background-color: rgb(255, 255, 127); }"));
        auto* layout = new QHBoxLayout(&screen);
        for (QTableView* view : views) {
            setUpLikeTheSaleScreen(view, model);
            layout->addWidget(view);
        }
    }

    // What the screen shows of a view: its pixels in the window's backing
    // store, not a fresh rendering.
    QImage shown(int view) const
    {
        const QRect area(views[view]->mapTo(&screen, QPoint(0, 0)), views[view]->size());
        return screen.screen()->grabWindow(screen.winId()).toImage().copy(area);
    }

    void scrollBothToBottom()
    {
        for (QTableView* view : views)
            view->scrollToBottom();
        QCoreApplication::processEvents();
    }
};

// The height of what a widget repaints while it is watched.
class PaintedHeight : public QObject
{
public:
    explicit PaintedHeight(QWidget* watched) { watched->installEventFilter(this); }
    int height = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            height += static_cast<QPaintEvent*>(event)->region().boundingRect().height();
        return false;
    }
};

QList<QStandardItem*> line(int number)
{
    QList<QStandardItem*> items;
    for (const QString& text : {QString::number(100 + number), QString::number(number + 1), QStringLiteral("Milk"),
                                QStringLiteral("2"), QStringLiteral("3.50")})
        items << new QStandardItem(text);
    return items;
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

void SaleLinesViewTest::showsChangedLinesAsTheyAre_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("lines scanned one after another") << QStringLiteral("append");
    QTest::newRow("a line deleted from the middle, then one scanned") << QStringLiteral("remove");
    QTest::newRow("a line put in the middle") << QStringLiteral("insert");
    QTest::newRow("the sale read anew") << QStringLiteral("reset");
    QTest::newRow("a column added") << QStringLiteral("column");
}

void SaleLinesViewTest::showsChangedLinesAsTheyAre()
{
    QFETCH(QString, change);
    SideBySide side(12);
    side.screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&side.screen));
    side.scrollBothToBottom();
    PaintedHeight painted(side.views[1]->viewport());
    const int rowHeight = side.views[1]->rowHeight(0);
    if (change == QLatin1String("append")) {
        for (int number = 12; number < 20; ++number) {
            painted.height = 0;
            side.model->appendRow(line(number));
            side.scrollBothToBottom();
            // The new line alone is painted; the lines above move along.
            QVERIFY2(painted.height > 0 && painted.height <= rowHeight, qPrintable(QString::number(painted.height)));
            QCOMPARE(side.shown(1), side.shown(0));
        }
        return;
    }
    if (change == QLatin1String("remove")) {
        // Both before the view lays out its rows again.
        side.model->removeRow(9);
        side.model->appendRow(line(60));
    }
    else if (change == QLatin1String("insert"))
        side.model->insertRow(9, line(30));
    else if (change == QLatin1String("column"))
        side.model->insertColumn(3, line(40));
    else {
        // Read again, then a line scanned before the view lays out its rows.
        side.model->readAgain(QStringLiteral("Bread"));
        side.model->appendRow(line(50));
    }
    side.scrollBothToBottom();
    QCOMPARE(side.shown(1), side.shown(0));
}

TILLVANE_TEST_MAIN(SaleLinesViewTest)
#include "tst_salelinesview.moc"
