/*
 * Tests three shared dialogs: a busy window with a message, a checklist that picks which columns
 * are shown, and a parameter prompt that asks for either one text value or a date range. Each test
 * builds the widget with no parent and drives it in one of three ways: direct calls, simulated
 * clicks and keys, or ModalResponder for dialogs run through exec(). It then checks the texts,
 * sizes and titles shown and what the dialog wrote back. init clears stored settings before every
 * test, so a date format set by one test cannot reach the next. Column tests start from columns(),
 * where only ID begins hidden.
 */
#include "foundation/logic/appcontext.h"
#include "foundation/progress.h"
#include "foundation/reportparameterdialog.h"
#include "foundation/selector.h"
#include "tests/support/testsupport.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>

class SharedDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void progressText_data();
    void progressText();
    void selectorShowsEntries();
    void selectorClickFlipsOnce();
    void selectorOkWritesBack();
    void selectorCancelChangesNothing_data();
    void selectorCancelChangesNothing();
    void parameterValue_data();
    void parameterValue();
    void parameterDates_data();
    void parameterDates();

private:
    // Returns a new list on every call, so each test changes its own copy.
    // selectorCancelChangesNothing calls it a second time to get an untouched reference.
    static ColumnVisibilityList columns()
    {
        return {{"ID", false}, {"NAME", true}, {"PRICE", true}, {"STOCK", true}};
    }
    // Finds the checklist by the object name the form gives it, so the tests reach the widget
    // without any accessor on Selector.
    static QListWidget* listOf(Selector& selector)
    {
        return selector.findChild<QListWidget*>(QStringLiteral("listWidget"));
    }
    // Encodes each row as its text plus "+" when checked or "-" otherwise. For example, a checked
    // NAME row gives "NAME+", so one QCOMPARE covers the order, the texts and the states.
    static QStringList itemStates(Selector& selector)
    {
        QStringList states;
        QListWidget* list = listOf(selector);
        for (int row = 0; row < list->count(); ++row)
            states << list->item(row)->text() + (list->item(row)->checkState() == Qt::Checked ? "+" : "-");
        return states;
    }
};

void SharedDialogsTest::init()
{
    TestSupport::clearSettings();
}

// An empty text expects the default wait message; any other text is expected to be shown
// unchanged.
void SharedDialogsTest::progressText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("default") << "" << "Please wait...";
    QTest::newRow("own") << "Printing document, please wait..." << "Printing document, please wait...";
}

void SharedDialogsTest::progressText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // Built without a parent, so it is a window of its own, which is why its size and window title
    // can be checked.
    Progress progress(nullptr, text);
    QCOMPARE(progress.label->text(), shown);
    QCOMPARE(progress.size(), QSize(300, 50));
    // The product's name in its title bar, not the program file's.
    QCOMPARE(progress.windowTitle(), QStringLiteral("Tillvane Network"));
    auto* bar = progress.findChild<QProgressBar*>();
    QVERIFY(bar);
    QCOMPARE(bar->maximum(), 0); // endless busy indicator
    // setText must replace the label after construction, as a caller reporting progress line by
    // line would use it.
    progress.setText("Processing line 0 of 3 for printing...");
    QCOMPARE(progress.label->text(), QStringLiteral("Processing line 0 of 3 for printing..."));
}

void SharedDialogsTest::selectorShowsEntries()
{
    ColumnVisibilityList list = columns();
    Selector all(nullptr);
    // A new selector counts as cancelled until OK is pressed, so closing it any other way reads as
    // a cancel.
    QVERIFY(all.isCancelled);
    // setItems lists every entry and checks only the shown ones, so the hidden ID appears
    // unchecked as "ID-".
    all.setItems(&list, "Permitted modules", "Role");
    QCOMPARE(itemStates(all), QStringList({"ID-", "NAME+", "PRICE+", "STOCK+"}));
    QCOMPARE(all.windowTitle(), QStringLiteral("Role"));
    QCOMPARE(all.findChild<QLabel*>("labelMessage")->text(), QStringLiteral("Permitted modules"));

    Selector shownOnly(nullptr);
    // setCheckedItems lists only the shown entries, so ID is left out entirely. The title and
    // message keep the form's defaults.
    shownOnly.setCheckedItems(&list);
    QCOMPARE(itemStates(shownOnly), QStringList({"NAME+", "PRICE+", "STOCK+"}));
    QCOMPARE(shownOnly.windowTitle(), QStringLiteral("Selector"));
    QCOMPARE(shownOnly.findChild<QLabel*>("labelMessage")->text(),
             QStringLiteral("Please uncheck all the columns which you do not want to print"));

    // Empty label and title keep the form's.
    Selector keep(nullptr);
    keep.setItems(&list, QString(), QString());
    QCOMPARE(keep.windowTitle(), QStringLiteral("Selector"));
}

void SharedDialogsTest::selectorClickFlipsOnce()
{
    ColumnVisibilityList list = columns();
    Selector selector(nullptr);
    selector.setItems(&list);
    selector.show();
    // Waits until the window is on screen so that visualItemRect returns real geometry and the
    // synthetic clicks land on the item.
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QListWidget* widget = listOf(selector);

    // On the item's text.
    const QRect nameRect = widget->visualItemRect(widget->item(1));
    // NAME (row 1) starts checked, so one click must leave it unchecked and a second click must
    // check it again: exactly one flip per click.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, nameRect.center());
    QCOMPARE(widget->item(1)->checkState(), Qt::Unchecked);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, nameRect.center());
    QCOMPARE(widget->item(1)->checkState(), Qt::Checked);

    // On the check indicator itself.
    QStyleOptionViewItem option;
    // Builds the view's style option for row 2 so the style can report where it draws that item's
    // check box.
    option.initFrom(widget);
    option.rect = widget->visualItemRect(widget->item(2));
    // Without this flag the item has no check box in its layout, so the style would have no
    // indicator rectangle to give back.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect indicator = widget->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, widget);
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, indicator.center());
    QCOMPARE(widget->item(2)->checkState(), Qt::Unchecked);

    // The keyboard toggles too; a later click on the text still flips.
    widget->setCurrentRow(3);
    // Space toggles the current row (3, STOCK). The mouse click that follows checks that a
    // keyboard toggle does not change how the next click is handled.
    QTest::keyClick(widget, Qt::Key_Space);
    QCOMPARE(widget->item(3)->checkState(), Qt::Unchecked);
    const QRect stockRect = widget->visualItemRect(widget->item(3));
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, stockRect.center());
    QCOMPARE(widget->item(3)->checkState(), Qt::Checked);
}

void SharedDialogsTest::selectorOkWritesBack()
{
    // Opened over the shown columns: the hidden ID stays hidden.
    ColumnVisibilityList list = columns();
    Selector selector(nullptr);
    selector.setCheckedItems(&list);
    selector.show();
    // The checklist omits hidden ID, so list row 2 is entry 3 in the ColumnVisibilityList.
    listOf(selector)->item(2)->setCheckState(Qt::Unchecked); // STOCK
    // OK is expected to clear isCancelled, hide the dialog and copy each listed item's state back
    // to its entry. ID was never listed, so it keeps false.
    selector.findChild<QPushButton*>("pushOk")->click();
    QVERIFY(!selector.isCancelled);
    QVERIFY(!selector.isVisible());
    QCOMPARE(list.at(0).shown, false);
    QCOMPARE(list.at(1).shown, true);
    QCOMPARE(list.at(2).shown, true);
    QCOMPARE(list.at(3).shown, false);

    // Over every entry: each takes its item's state.
    Selector again(nullptr);
    // This pass starts from what the first OK wrote (STOCK now false). Because setItems lists all
    // four entries, rows map one to one onto entries.
    again.setItems(&list);
    listOf(again)->item(0)->setCheckState(Qt::Checked);
    listOf(again)->item(1)->setCheckState(Qt::Unchecked);
    again.findChild<QPushButton*>("pushOk")->click();
    QCOMPARE(list.at(0).shown, true);
    QCOMPARE(list.at(1).shown, false);

    // An empty list only clears the cancelled flag.
    ColumnVisibilityList empty;
    Selector none(nullptr);
    // With no entries there is nothing to write back, but OK must still report a confirmed choice.
    none.setItems(&empty);
    none.findChild<QPushButton*>("pushOk")->click();
    QVERIFY(!none.isCancelled);
    QVERIFY(empty.isEmpty());
}

void SharedDialogsTest::selectorCancelChangesNothing_data()
{
    // Both ways of dismissing the dialog must behave as a cancel.
    QTest::addColumn<bool>("escape");
    QTest::newRow("cancel button") << false;
    QTest::newRow("escape") << true;
}

void SharedDialogsTest::selectorCancelChangesNothing()
{
    QFETCH(bool, escape);
    ColumnVisibilityList list = columns();
    Selector selector(nullptr);
    selector.setItems(&list);
    // exec() blocks, so the responder acts on the dialog from inside its modal loop. It unchecks
    // every item first, so any write-back on cancel would show up in the list.
    ModalResponder responder;
    responder.answerWith([escape](QWidget* window) {
        auto* widget = window->findChild<QListWidget*>("listWidget");
        for (int row = 0; row < widget->count(); ++row)
            widget->item(row)->setCheckState(Qt::Unchecked);
        if (escape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            window->findChild<QPushButton*>("pushCancel")->click();
    });
    selector.exec();
    // Confirms the callback actually ran, so an exec() that returned without showing the dialog
    // cannot pass by accident.
    QVERIFY(responder.waitDone());
    QVERIFY(selector.isCancelled);
    // Compares against new defaults because the list under test is the one that could have been
    // altered.
    const ColumnVisibilityList original = columns();
    for (int i = 0; i < list.size(); ++i)
        QCOMPARE(list.at(i).shown, original.at(i).shown);
}

void SharedDialogsTest::parameterValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<QString>("value");
    // Spaces around the typed text are expected to survive, so value() returns the text untrimmed.
    // Escape discards whatever was typed.
    QTest::newRow("typed, OK") << "  New_Db " << true << "  New_Db ";
    QTest::newRow("empty, OK") << "" << true << "";
    QTest::newRow("typed, Escape") << "abc" << false << "";
}

void SharedDialogsTest::parameterValue()
{
    QFETCH(QString, typed);
    QFETCH(bool, pressOk);
    QFETCH(QString, value);
    // false selects the single-value form: the dates group is hidden, the value group is shown,
    // and the size is fixed at 350x200.
    ReportParameterDialog dialog(nullptr, false);
    QVERIFY(dialog.findChild<QGroupBox*>("groupBox_Dates")->isHidden());
    QVERIFY(!dialog.findChild<QGroupBox*>("groupBox")->isHidden());
    QCOMPARE(dialog.size(), QSize(350, 200));
    dialog.label->setText("Database Name");

    ModalResponder responder;
    responder.answerWith([&](QWidget* window) {
        auto* dlg = static_cast<ReportParameterDialog*>(window);
        QTest::keyClicks(dlg->lineEditValue, typed);
        if (pressOk)
            QTest::keyClick(dlg->lineEditValue, Qt::Key_Return); // the default button
        else
            QTest::keyClick(window, Qt::Key_Escape);
    });
    dialog.exec();
    QVERIFY(responder.waitDone());
    QCOMPARE(dialog.value(), value);
    // Repeats the emptiness check on its own, so an empty result is told apart from a
    // whitespace-only one.
    QCOMPARE(dialog.value().isEmpty(), value.isEmpty());
}

void SharedDialogsTest::parameterDates_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void SharedDialogsTest::parameterDates()
{
    QFETCH(Qt::LayoutDirection, direction);
    // The stored upper-case "DD/MM/YYYY" is loaded into the shared context, and the dialog's date
    // edits are expected to show it as Qt's "dd/MM/yyyy" pattern.
    AppContext::instance()->settings->setValue("DATE_FORMAT", "DD/MM/YYYY");
    AppContext::instance()->loadDateFormat();
    // The direction is set only while the dialog is built and reset straight after, so the dialog
    // must take its layout direction at construction and later tests run left to right.
    QApplication::setLayoutDirection(direction);
    ReportParameterDialog dialog(nullptr, true);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(dialog.findChild<QGroupBox*>("groupBox")->isHidden());
    QVERIFY(!dialog.findChild<QGroupBox*>("groupBox_Dates")->isHidden());
    QVERIFY(dialog.findChild<QPushButton*>("pushButton_2")->isDefault());
    // Both ends of the range start at today's date, shown in the loaded format.
    for (QDateEdit* edit : {dialog.dateEditStart, dialog.dateEditEnd}) {
        QCOMPARE(edit->date(), QDate::currentDate());
        QCOMPARE(edit->displayFormat(), QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(edit->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    }
    dialog.show();
    // The default button closes the date form. value() stays empty because this form has no text
    // field to read.
    dialog.findChild<QPushButton*>("pushButton_2")->click();
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.value().isEmpty());
    // Removes the stored format and reloads it, so later tests see the default format again.
    AppContext::instance()->settings->remove("DATE_FORMAT");
    AppContext::instance()->loadDateFormat();
}

TILLVANE_TEST_MAIN(SharedDialogsTest)
#include "tst_sharedialogs.moc"
