#include "foundation/logic/appcontext.h"
#include "foundation/scannerinputedit.h"
#include "foundation/logic/sortingproxymodel.h"
#include "foundation/tillvanelabel.h"
#include "tests/support/testsupport.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QVBoxLayout>

class SmallWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void scannerReportsFocus();
    void labelUnderlinesUnderMouse();
    void labelFollowsTheme();
    void proxyNumbersShownRows();
};

namespace {

const char kCaption[] = "<html><head/><body><p><a href=\"TERMINAL_ID\"><span style=\" text-decoration: none; "
                        "color:#3a66dd;\">Terminal ID</span></a></p></body></html>";

} // namespace

void SmallWidgetsTest::cleanup()
{
    AppContext::instance()->m_theme = QStringLiteral("light");
}

void SmallWidgetsTest::scannerReportsFocus()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* scanner = new ScannerInputEdit(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(scanner);
    layout->addWidget(other);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());

    QStringList emitted;
    connect(scanner, &ScannerInputEdit::focussed, [&emitted](bool in) { emitted << QStringLiteral("focussed %1").arg(in); });
    connect(scanner, &ScannerInputEdit::SetCheckedScannerReady,
            [&emitted](bool in) { emitted << QStringLiteral("ready %1").arg(in); });

    QTest::keyClick(&window, Qt::Key_Tab); // into the scanner field
    QTRY_VERIFY(scanner->hasFocus());
    QTest::keyClick(&window, Qt::Key_Tab); // and out again
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(emitted, QStringList({"focussed 1", "ready 1", "focussed 0", "ready 0"}));
}

void SmallWidgetsTest::labelUnderlinesUnderMouse()
{
    TillvaneLabel label;
    label.setText(kCaption);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&label, &enter);
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(label.text(), QString(kCaption).replace("none", "underline"));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(label.text(), QString(kCaption));
}

void SmallWidgetsTest::labelFollowsTheme()
{
    QWidget window;
    auto* label = new TillvaneLabel(&window);
    label->setText(kCaption);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    AppContext::instance()->m_theme = QStringLiteral("dark");
    label->repaint();
    QVERIFY(label->text().contains("color:yellow;"));
    QVERIFY(!label->text().contains("#3a66dd"));

    AppContext::instance()->m_theme = QStringLiteral("light");
    label->repaint();
    QCOMPARE(label->text(), QString(kCaption));
}

void SmallWidgetsTest::proxyNumbersShownRows()
{
    QStandardItemModel model;
    for (const char* name : {"Cheese", "Apples", "Bread", "Dates"})
        model.appendRow(new QStandardItem(QString::fromLatin1(name)));
    SortingProxyModel proxy;
    proxy.setDynamicSortFilter(true);
    proxy.setSourceModel(&model);
    proxy.sort(0);

    QStringList shown;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        QCOMPARE(proxy.headerData(row, Qt::Vertical).toInt(), row + 1);
        shown << proxy.index(row, 0).data().toString();
    }
    QCOMPARE(shown, QStringList({"Apples", "Bread", "Cheese", "Dates"}));

    // Filtered: the first shown row is 1 whatever its source row.
    proxy.setFilterFixedString("Dates");
    QCOMPARE(proxy.rowCount(), 1);
    QCOMPARE(proxy.headerData(0, Qt::Vertical), QVariant(1));
    // Everything else comes from the base proxy.
    model.setHorizontalHeaderLabels({"NAME"});
    QCOMPARE(proxy.headerData(0, Qt::Horizontal).toString(), QStringLiteral("NAME"));
    QCOMPARE(proxy.headerData(0, Qt::Vertical, Qt::TextAlignmentRole), model.headerData(3, Qt::Vertical, Qt::TextAlignmentRole));
}

TILLVANE_TEST_MAIN(SmallWidgetsTest)
#include "tst_smallwidgets.moc"
