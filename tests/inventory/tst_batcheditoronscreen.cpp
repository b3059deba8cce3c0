#include "inventory/caddnewitemsbatch.h"
#include "tests/inventory/childwidget.h"
#include "tests/inventory/productfixture.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <memory>

// The stock batch editor on a till's screen: a display of its own at 1366 by
// 768 with a window manager and the machine's fonts, where the window's size
// and its fields' widths are those a shop sees.
class BatchEditorOnScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondOpeningShowsTheWholeForm();

private:
    std::unique_ptr<ProductFixture> fixture;
    // The main window the editor opens over, with the light theme it passes on.
    QWidget window;
};

namespace {

const QList<const char*> kLabels = {"label_12",    "label_purchase_unit_cost", "label_7",
                                    "label_14",    "label_8",                  "labelBatchSubItems",
                                    "label_16",    "checkExpiryDate",          "label_batch_number",
                                    "label_storage_location", "label_9"};

// Shown, with its labels at their common width.
bool laidOut(CAddNewItemsBatch& dialog)
{
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog) && QTest::qWaitFor([&] {
               const int common = child<QWidget>(&dialog, kLabels.first())->minimumWidth();
               return common > 0 && std::all_of(kLabels.begin(), kLabels.end(), [&](const char* name) {
                          return child<QWidget>(&dialog, name)->minimumWidth() == common;
                      });
           });
}

} // namespace

void BatchEditorOnScreenTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "the test needs a display");
    TestSupport::clearSettings();
    QSettings* settings = AppContext::instance()->settings;
    settings->setValue(QStringLiteral("SUB_ITEMS_MODE"), QStringLiteral("y"));
    settings->setValue(QStringLiteral("anib_show_more"), true);
    *AppContext::instance()->locale = QLocale(QLocale::English, QLocale::UnitedStates);
    AppContext::instance()->loadDateFormat();
    QFile sheet(QStringLiteral(":/resources/stylesheets/WindowsStyleSheetLight.txt"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    window.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    window.resize(1366, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fixture = std::make_unique<ProductFixture>();
    QVERIFY2(fixture->create(), qPrintable(fixture->error()));
}

// Opened again in the same run, as from the stock list after a first batch,
// the editor fits its screen and shows its form whole: no sideways scroll bar,
// no label cut short, and a price of eight figures whole in each price field.
void BatchEditorOnScreenTest::secondOpeningShowsTheWholeForm()
{
    {
        CAddNewItemsBatch first(&window);
        QVERIFY(laidOut(first));
    }
    CAddNewItemsBatch dialog(&window);
    QVERIFY(laidOut(dialog));
    QTRY_COMPARE(child<QScrollArea>(&dialog, "scrollArea")->horizontalScrollBar()->maximum(), 0);
    QVERIFY2(dialog.frameGeometry().width() <= dialog.screen()->availableGeometry().width(),
             qPrintable(QString::number(dialog.frameGeometry().width())));
    for (const char* name : kLabels) {
        const QWidget* label = child<QWidget>(&dialog, name);
        QVERIFY2(label->width() >= label->sizeHint().width(), name);
    }
    const QString widest = fixedText(88888888.88, 2, QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(widest, QStringLiteral("88,888,888.88"));
    for (const char* name : {"lineEditPurchasePrice", "lineEditSalePrice", "lineEditSalePriceWitTax"}) {
        const auto* field = child<QLineEdit>(&dialog, name);
        // A line edit shows its text inside its frame and 2 pixels of margin on each side.
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        QVERIFY2(field->width() - 2 * frame - 4 >= field->fontMetrics().horizontalAdvance(widest),
                 qPrintable(QStringLiteral("%1: %2 px").arg(name).arg(field->width())));
    }
}

TILLVANE_TEST_MAIN(BatchEditorOnScreenTest)
#include "tst_batcheditoronscreen.moc"
