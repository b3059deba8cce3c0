/*
 * Tests small widgets and helpers: focus signals from the scanner field, a link label that
 * underlines on hover and recolours with the theme, and a sorting proxy that numbers the rows it
 * shows. It also checks a list header whose sizes must match QHeaderView's own, the
 * setDateDisplayFormat helper in right-to-left layouts and in other languages, the cell options of
 * the value-direction delegate, and the window of UserNotice::steps. Most tests build a small
 * window, wait until it is shown or active, then drive it with QTest events. cleanup sets the
 * shared theme back to "light" after every test because labelFollowsTheme switches it.
 */
#include "foundation/logic/appcontext.h"
#include "foundation/logic/usernotice.h"
#include "foundation/listheader.h"
#include "foundation/progress.h"
#include "foundation/scannerinputedit.h"
#include "foundation/logic/sortingproxymodel.h"
#include "foundation/tillvanelabel.h"
#include "foundation/valuedirection.h"
#include "tests/pos/mirroredprint.h"
#include "tests/support/testsupport.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextLayout>
#include <QVBoxLayout>

#include <memory>

class SmallWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void scannerReportsFocus();
    void labelUnderlinesUnderMouse();
    void labelFollowsTheme();
    void proxyNumbersShownRows();
    void listHeadersMeasuredAsQtMeasuresThem_data();
    void listHeadersMeasuredAsQtMeasuresThem();
    void dateEditsReadAsWritten_data();
    void dateEditsReadAsWritten();
    void cellsKeepTheirValuesOrder_data();
    void cellsKeepTheirValuesOrder();
    void datesCanBeTyped_data();
    void datesCanBeTyped();
    void stepsWindowShowsTheWholeStep();
};

namespace {

// A rich-text link with no underline and a fixed colour. The hover and theme tests expect exactly
// these two style values to be rewritten and later restored.
const char kCaption[] = "<html><head/><body><p><a href=\"TERMINAL_ID\"><span style=\" text-decoration: none; "
                        "color:#3a66dd;\">Terminal ID</span></a></p></body></html>";

// Headers whose section measure a test can ask for.
struct PlainHeader : QHeaderView
{
    using QHeaderView::QHeaderView;
    using QHeaderView::sectionSizeFromContents;
};

// Exposes ListHeader's protected measure the same way PlainHeader exposes QHeaderView's, so a test
// can call both on the same section and compare them.
struct MeasuredOnce : ListHeader
{
    using ListHeader::ListHeader;
    using ListHeader::sectionSizeFromContents;
};

} // namespace

void SmallWidgetsTest::cleanup()
{
    // labelFollowsTheme may stop at a failed check while the theme is still "dark", so the reset
    // happens here rather than at the end of that test.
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
    // The window must be active before focus moves. Focus starts on the line edit, so the first
    // Tab wraps round to the scanner, which comes first in the tab order.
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
    // On focus in, focussed(true) must come before SetCheckedScannerReady(true), and the same
    // order holds on focus out. Because %1 formats a bool as 1 or 0, focus in gives "focussed 1".
    QCOMPARE(emitted, QStringList({"focussed 1", "ready 1", "focussed 0", "ready 0"}));
}

void SmallWidgetsTest::labelUnderlinesUnderMouse()
{
    TillvaneLabel label;
    label.setText(kCaption);
    // Sends the Enter event straight to the label, so no real pointer is needed. The label is then
    // expected to show a pointing hand and to swap "none" for "underline" in its text.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&label, &enter);
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(label.text(), QString(kCaption).replace("none", "underline"));

    QEvent leave(QEvent::Leave);
    // Leave must give back the arrow and the exact original text, so hovering many times does not
    // build up changes.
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

    // The theme is read while the label paints. After a repaint the dark theme must swap the link
    // colour for yellow, and going back to light must restore the original text character for
    // character.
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
        // Vertical headers count shown rows from 1, whatever the source row. After sorting, Apples
        // (source row 1) sits at proxy row 0 and must read 1.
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
    // Roles other than the displayed number are passed through. They are compared with the
    // source's header for row 3, the row Dates came from.
    QCOMPARE(proxy.headerData(0, Qt::Vertical, Qt::TextAlignmentRole), model.headerData(3, Qt::Vertical, Qt::TextAlignmentRole));
}

// A list's header measures each text once, yet every section and the whole
// header come out as Qt's own header measures them: row numbers and column
// titles, in another font too, where a row carries an icon and where a column
// shows the sort indicator.
void SmallWidgetsTest::listHeadersMeasuredAsQtMeasuresThem_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<int>("sortedBy");
    // Orientations are stored as ints in the data table, so the test converts them back with
    // Qt::Orientation.
    const int rows = Qt::Vertical;
    const int columns = Qt::Horizontal;
    QTest::newRow("a few row numbers") << rows << 9 << 8 << false << -1;
    QTest::newRow("a page of row numbers in large letters") << rows << 256 << 24 << false << -1;
    QTest::newRow("thousands of rows, an icon on one") << rows << 5000 << 14 << true << -1;
    QTest::newRow("column titles") << columns << 12 << 16 << false << -1;
    QTest::newRow("column titles, sorted by one") << columns << 12 << 16 << false << 3;
}

void SmallWidgetsTest::listHeadersMeasuredAsQtMeasuresThem()
{
    QFETCH(int, orientation);
    QFETCH(int, sections);
    QFETCH(int, pointSize);
    QFETCH(bool, icon);
    QFETCH(int, sortedBy);
    const auto along = Qt::Orientation(orientation);
    // Rows run along a vertical header and columns along a horizontal one, with a single entry in
    // the other direction. Vertical sections show Qt's default row numbers.
    QStandardItemModel model(along == Qt::Vertical ? sections : 1, along == Qt::Horizontal ? sections : 1);
    if (along == Qt::Horizontal) {
        for (int column = 0; column < sections; ++column)
            model.setHeaderData(column, along, QStringLiteral("Title %1 of the list").arg(column * 37));
    }
    if (icon) {
        // A 40x40 icon is taller than most of the tested text, so it can change the size of its
        // section.
        QPixmap picture(40, 40);
        picture.fill(Qt::red);
        model.setHeaderData(sections - 2, along, QIcon(picture), Qt::DecorationRole);
    }
    PlainHeader plain(along);
    MeasuredOnce measured(along);
    QFont font = measured.font();
    // Unsorted first, then as the row says in the same letters, then in others.
    const std::pair<int, int> passes[] = {{font.pointSize(), -1}, {font.pointSize(), sortedBy}, {pointSize, sortedBy}};
    for (const auto& pass : passes) {
        font.setPointSize(pass.first);
        // Both headers get the same settings in the same order, so any difference comes from how
        // each one measures.
        for (QHeaderView* header : std::initializer_list<QHeaderView*>{&plain, &measured}) {
            header->setFont(font);
            header->setModel(&model);
            header->setSortIndicatorShown(pass.second >= 0);
            // A section of -1 clears the indicator, which is how the unsorted passes turn it off.
            header->setSortIndicator(pass.second, Qt::DescendingOrder);
        }
        // Samples the ends, the middle and the icon's section. With 5000 sections this gives 0, 1,
        // 2500, 4998 and 4999.
        for (int section : {0, 1, sections / 2, sections - 2, sections - 1})
            QCOMPARE(measured.sectionSizeFromContents(section), plain.sectionSizeFromContents(section));
        // The whole header's hint must match too, not only the sampled sections.
        QCOMPARE(measured.sizeHint(), plain.sizeHint());
    }
}

// Qt reverses the sections of a right-to-left date edit; the shop's format
// must read the same on every screen.
void SmallWidgetsTest::dateEditsReadAsWritten_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("shown");
    QTest::newRow("date, right to left") << Qt::RightToLeft << "dd-MM-yyyy" << "13-12-2026";
    QTest::newRow("date and time, right to left") << Qt::RightToLeft << "dd-MM-yyyy hh:mm:ss" << "13-12-2026 22:49:45";
    QTest::newRow("date and time, left to right") << Qt::LeftToRight << "yyyy/MM/dd hh:mm" << "2026/12/13 22:49";
}

void SmallWidgetsTest::dateEditsReadAsWritten()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, format);
    QFETCH(QString, shown);
    QWidget screen;
    screen.setLayoutDirection(direction);
    auto* edit = new QDateTimeEdit(QDateTime(QDate(2026, 12, 13), QTime(22, 49, 45)), &screen);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(format); // as a form sets it
    // The helper is expected to make the text read in format order even in a right-to-left screen,
    // while the calendar popup keeps the screen's direction.
    setDateDisplayFormat(edit, format);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edit->calendarWidget()->layoutDirection(), direction);
}

namespace {

// The delegate's cell as the style gets it.
class ShownCell : public ValueDirectionDelegate
{
public:
    using ValueDirectionDelegate::ValueDirectionDelegate;
    // Fills the option as a view would before painting: initFrom takes the table's direction, font
    // and palette, then initStyleOption adds the index's text and whatever the delegate changes.
    QStyleOptionViewItem option(const QModelIndex& index) const
    {
        QStyleOptionViewItem cell;
        cell.initFrom(qobject_cast<QWidget*>(parent()));
        initStyleOption(&cell, index);
        return cell;
    }
};

} // namespace

void SmallWidgetsTest::cellsKeepTheirValuesOrder_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("leftPart");
    QTest::addColumn<QString>("rightPart");
    // Each row names two parts of the value and expects the first to be drawn to the left of the
    // second. In the last row, Arabic text is followed by a number, and the number must still land
    // on the left.
    QTest::newRow("date and time") << "13-12-2026 22:49:45" << "13-12" << "22:49";
    QTest::newRow("negative amount") << "-0.20" << "-" << "0.20";
    QTest::newRow("Arabic name with a size") << QString::fromUtf8("\u0628\u064a\u0628\u0633\u064a 330") << "330"
                                             << QString::fromUtf8("\u0628\u064a\u0628");
}

// In a right-to-left table each value still reads as written: its parts keep
// their places from left to right as the style lays out the cell's text.
void SmallWidgetsTest::cellsKeepTheirValuesOrder()
{
    QFETCH(QString, value);
    QFETCH(QString, leftPart);
    QFETCH(QString, rightPart);
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(value));
    QTableView table;
    table.setLayoutDirection(Qt::RightToLeft);
    table.setModel(&model);
    ShownCell delegate(&table);
    const QStyleOptionViewItem cell = delegate.option(model.index(0, 0));
    QCOMPARE(cell.direction, Qt::RightToLeft);

    QTextLayout layout(cell.text, cell.font);
    QTextOption option;
    option.setTextDirection(cell.direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1000);
    layout.endLayout();
    // cursorToX gives the x position where each part starts, so left < right means the parts kept
    // their order from left to right.
    const qreal left = line.cursorToX(cell.text.indexOf(leftPart));
    const qreal right = line.cursorToX(cell.text.indexOf(rightPart));
    QVERIFY2(left < right, qPrintable(QStringLiteral("%1 at %2, %3 at %4").arg(leftPart).arg(left).arg(rightPart).arg(right)));
}

// A whole date typed into a date field in its format is the date it shows,
// whatever the program's language; text that is no whole date still goes to
// the section under the cursor, as the edit always took it.
void SmallWidgetsTest::datesCanBeTyped_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("format");
    // Packs the modifiers into the key value: select all is Ctrl+A, while Home and End place the
    // cursor at the first or last section.
    QTest::addColumn<int>("key");   // pressed before typing
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime newYear(QDate(2022, 12, 1), QTime(0, 0));
    const int selectAll = int(Qt::Key_A | Qt::ControlModifier);
    QTest::newRow("English, day first, over the shown date")
        << "English" << "dd-MM-yyyy" << selectAll << "01-12-2022" << newYear;
    QTest::newRow("English, day first, from the start")
        << "English" << "dd-MM-yyyy" << int(Qt::Key_Home) << "01-12-2022" << newYear;
    QTest::newRow("German, month first") << "German" << "MM-dd-yyyy" << selectAll << "12-01-2022" << newYear;
    QTest::newRow("German, year first") << "German" << "yyyy-MM-dd" << selectAll << "2022-12-01" << newYear;
    QTest::newRow("German, without leading zeros, Enter")
        << "German" << "dd-MM-yyyy" << selectAll << "1-12-2022\n" << newYear;
    QTest::newRow("Arabic, day first") << "Arabic" << "dd-MM-yyyy" << selectAll << "01-12-2022" << newYear;
    QTest::newRow("Arabic, year first") << "Arabic" << "yyyy-MM-dd" << int(Qt::Key_Home) << "2022-12-01" << newYear;
    QTest::newRow("Arabic, date and time")
        << "Arabic" << "dd-MM-yyyy hh:mm:ss" << selectAll << "01-12-2022 08:05:09"
        << QDateTime(QDate(2022, 12, 1), QTime(8, 5, 9));
    // End moves to the year, four Backspaces clear 2026, then 2022 and Enter replace it. Day and
    // month stay 13-12, giving 2022-12-13.
    QTest::newRow("a year into its section") << "English" << "dd-MM-yyyy" << int(Qt::Key_End) << "\b\b\b\b2022\n"
                                             << QDateTime(QDate(2022, 12, 13), QTime(0, 0));
    // The typing stops at an incomplete year and Escape follows, so the edit must still hold its
    // starting date.
    QTest::newRow("Escape keeps the shown date") << "German" << "dd-MM-yyyy" << selectAll << "01-12-20\x1b"
                                                 << QDateTime(QDate(2026, 12, 13), QTime(0, 0));
}

void SmallWidgetsTest::datesCanBeTyped()
{
    QFETCH(QString, language);
    QFETCH(QString, format);
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QDateTime, expected);
    // Runs the program in the named translation. The check on loaded stops a missing translation
    // from passing silently as English.
    ProgramInLanguage program(language);
    QVERIFY(program.loaded);
    QWidget screen;
    auto* layout = new QVBoxLayout(&screen);
    // Formats with hours need a date-time edit; the others use a date-only edit.
    const bool withTime = format.contains(QLatin1Char('h'));
    QDateTimeEdit* edit = withTime ? new QDateTimeEdit(&screen) : new QDateEdit(&screen);
    layout->addWidget(edit);
    edit->setCalendarPopup(true);
    // A fixed starting date gives a known result for rows that never type a whole date.
    edit->setDateTime(QDateTime(QDate(2026, 12, 13), QTime(0, 0)));
    setDateDisplayFormat(edit, format);
    screen.show();
    QApplication::setActiveWindow(&screen);
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());

    // Splits the packed value back into the key and its modifiers.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    // "\b" is Backspace, "\n" Enter and "\x1b" Escape.
    const QHash<QChar, Qt::Key> keys = {
        {QLatin1Char('\b'), Qt::Key_Backspace}, {QLatin1Char('\n'), Qt::Key_Return}, {QChar(0x1b), Qt::Key_Escape}};
    // Control characters in the typed text are sent as their keys and everything else as typed
    // text. Keys go to the focus widget, which may be the edit's inner line edit rather than the
    // edit itself.
    for (const QChar character : typed) {
        if (keys.contains(character))
            QTest::keyClick(QApplication::focusWidget(), keys.value(character));
        else
            QTest::keyClicks(QApplication::focusWidget(), QString(character));
    }
    QCOMPARE(edit->dateTime(), expected);
    // The shown text must also match the format, so the date cannot be right while the display
    // stays stale.
    QCOMPARE(edit->text(), expected.toString(format));
}

// The upgrade's window is made before its first step is named; a step's text
// that wraps to more lines than that shows whole, not cut at the window's foot.
void SmallWidgetsTest::stepsWindowShowsTheWholeStep()
{
    // The steps window is made before any step text exists. show(5, 12, ...) then gives it a text
    // long enough to wrap over several lines.
    const std::unique_ptr<UserNotice::StepsWindow> window = UserNotice::steps(nullptr, QStringLiteral("Database Upgrade"));
    window->show(5, 12, QStringLiteral("Upgrading the database 'oldinv': step 5 of 12, from INVENTORY_14.0.0 to "
                                       "INVENTORY_15.0.0. Please wait..."));
    Progress* box = nullptr;
    // Looks for the visible Progress among the top-level widgets; if several are visible, the last
    // one found is kept.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<Progress*>(top); progress && progress->isVisible())
            box = progress;
    }
    QVERIFY(box);
    // QTRY waits for the layout to resize the label. The label must be at least as tall as its
    // text needs at its current width.
    QTRY_VERIFY2(box->label->height() >= box->label->heightForWidth(box->label->width()),
                 qPrintable(QStringLiteral("%1 of %2 px").arg(box->label->height()).arg(
                     box->label->heightForWidth(box->label->width()))));
}

TILLVANE_TEST_MAIN(SmallWidgetsTest)
#include "tst_smallwidgets.moc"
