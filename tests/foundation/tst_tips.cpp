/*
 * Tests the tip dialogs and dialog placement. Each tip test runs an ErrorDialog modally while a
 * ModalResponder acts on its window, then checks whether the dialog appeared and what QSettings
 * and MessageSettings hold for its key. init clears the stored settings and reloads
 * MessageSettings, so no test sees a key that another test wrote. The blink test calls
 * OnBlinkingTimeout directly and then waits on the dialog's own timer. The placement tests show
 * TillvaneDialog over a parent and compare its position after show and after resize.
 */
#include "foundation/logic/appcontext.h"
#include "foundation/errordialog.h"
#include "foundation/logic/messagesettings.h"
#include "foundation/tillvanedialog.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>

class TipsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void tipTable();
    void tipShowsUntilSilencedAlsoAfterReload();
    void shownOnceUnlessUnticked();
    void escapeMarksTheTipSeen();
    void alwaysShowHidesBoxAndWritesNothing();
    void unknownKeyNeverShows();
    void checkBoxBlinks_data();
    void checkBoxBlinks();
    void centresOnParent();
    void withoutParentIsNotMoved();

private:
    // The store that the dialogs write their keys to, read back here to check what a close stored.
    QSettings* settings() { return AppContext::instance()->settings; }
    // Runs the tip; returns whether it showed (the responder answered it).
    bool runTip(ErrorDialog& dialog, std::function<void(QWidget*)> action);
};

void TipsTest::init()
{
    TestSupport::clearSettings();
    MessageSettings::instance()->load();
    AppContext::instance()->m_theme = QStringLiteral("light");
}

bool TipsTest::runTip(ErrorDialog& dialog, std::function<void(QWidget*)> action)
{
    // exec blocks until the dialog closes. The responder runs action on the modal window and
    // records it in seen, so an empty seen means exec returned without showing anything.
    ModalResponder responder;
    responder.answerWith(std::move(action));
    dialog.exec();
    return !responder.seen.isEmpty();
}

namespace {

void tickAndClose(QWidget* window)
{
    // Ticking checkNotShow and then clicking the button is how a user silences a tip.
    window->findChild<QCheckBox*>(QStringLiteral("checkNotShow"))->setChecked(true);
    window->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
}

void closeOnly(QWidget* window)
{
    window->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
}

} // namespace

void TipsTest::tipTable()
{
    const QVector<NumberedTip>& tips = numberedTips();
    // The table holds 49 entries keyed err_msg_1 to err_msg_49 in order; for example, index 19
    // holds err_msg_20.
    QCOMPARE(tips.size(), 49);
    for (int i = 0; i < tips.size(); ++i)
        QCOMPARE(QString::fromLatin1(tips.at(i).key), QStringLiteral("err_msg_%1").arg(i + 1));

    QCOMPARE(numberedTipTitle("err_msg_2"), QStringLiteral("Print to PDF"));
    QCOMPARE(numberedTipTitle("err_msg_20"), QStringLiteral("Data Export"));
    QCOMPARE(numberedTipTitle("err_msg_26"), QStringLiteral("Purchase Order Expense"));
    QCOMPARE(numberedTipTitle("err_msg_47"), QStringLiteral("Secondary Print to PDF"));
    QCOMPARE(numberedTipTitle("err_msg_6"), QString()); // no screen shows it
    // err_msg_50 lies past the end of the table, so it has no title.
    QCOMPARE(numberedTipTitle("err_msg_50"), QString());

    // Every key is shown until the user silences it.
    for (const NumberedTip& tip : tips)
        QVERIFY(MessageSettings::instance()->flag(QString::fromLatin1(tip.key)).show);
}

void TipsTest::tipShowsUntilSilencedAlsoAfterReload()
{
    {
        ErrorDialog tip("err_msg_20", "Data Export", "Export text", nullptr);
        QVERIFY(runTip(tip, tickAndClose));
    }
    // Written at once, as false.
    QVERIFY(settings()->contains("err_msg_20"));
    // The key is stored as false as soon as the dialog closes, before any reload.
    QCOMPARE(settings()->value("err_msg_20").toBool(), false);

    {
        ErrorDialog tip("err_msg_20", "Data Export", "Export text", nullptr);
        QVERIFY(!runTip(tip, closeOnly));
    }

    // A new run starts with every tip shown, then reads the settings.
    MessageSettings::instance()->flag("err_msg_20").show = true;
    // Setting the flag back to true first proves that load takes the stored false rather than
    // keeping the value already in memory.
    MessageSettings::instance()->load();
    QCOMPARE(MessageSettings::instance()->flag("err_msg_20").show, false);
    {
        ErrorDialog tip("err_msg_20", "Data Export", "Export text", nullptr);
        QVERIFY(!runTip(tip, closeOnly));
    }
    // Other tips are untouched.
    QVERIFY(MessageSettings::instance()->flag("err_msg_21").show);
    // A tip that was never silenced writes nothing for its key.
    QVERIFY(!settings()->contains("err_msg_21"));
}

// A tip is shown once: closed as it came, it is not shown again; unticked, it is.
void TipsTest::shownOnceUnlessUnticked()
{
    {
        ErrorDialog tip("err_msg_2", "Print to PDF", "text", nullptr);
        QVERIFY(runTip(tip, [](QWidget* window) {
            window->findChild<QCheckBox*>(QStringLiteral("checkNotShow"))->setChecked(false);
            closeOnly(window);
        }));
    }
    // Closed with the box unticked, the tip stores true and so shows again.
    QCOMPARE(settings()->value("err_msg_2").toBool(), true);
    {
        ErrorDialog again("err_msg_2", "Print to PDF", "text", nullptr);
        QVERIFY(runTip(again, closeOnly));
    }
    // This close left the box as the dialog set it, and that stored false, so the third dialog
    // never appears.
    QCOMPARE(settings()->value("err_msg_2").toBool(), false);
    ErrorDialog third("err_msg_2", "Print to PDF", "text", nullptr);
    QVERIFY(!runTip(third, closeOnly));
}

// Escape closes a tip as its button does: it was seen.
void TipsTest::escapeMarksTheTipSeen()
{
    for (int round = 0; round < 2; ++round) {
        ErrorDialog tip("err_msg_13", "Point of Sale", "text", nullptr);
        // In the first round the tip shows and Escape marks it seen; in the second round nothing
        // shows, so runTip returns false when round is 1.
        QCOMPARE(runTip(tip, [](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); }), round == 0);
    }
    QCOMPARE(settings()->value("err_msg_13").toBool(), false);
    QVERIFY(!MessageSettings::instance()->flag("err_msg_13").show);
}

void TipsTest::alwaysShowHidesBoxAndWritesNothing()
{
    // Even a silenced key shows with alwaysShow.
    MessageSettings::instance()->flag("err_msg_5").show = false;
    ErrorDialog message("err_msg_5", "Login", "<p>Help <b>text</b></p>", nullptr, true, true);
    bool boxHidden = false;
    QVERIFY(runTip(message, [&boxHidden](QWidget* window) {
        boxHidden = window->findChild<QWidget*>(QStringLiteral("frameCheckBox"))->isHidden();
        window->findChild<QCheckBox*>(QStringLiteral("checkNotShow"))->setChecked(true);
        closeOnly(window);
    }));
    QVERIFY(boxHidden);
    // The box was ticked, yet no key was written at all.
    QVERIFY(settings()->allKeys().isEmpty());
    // Restores the flag so that later tests see err_msg_5 shown.
    MessageSettings::instance()->flag("err_msg_5").show = true;
}

void TipsTest::unknownKeyNeverShows()
{
    ErrorDialog tip("err_msg_99", "Unknown", "text", nullptr);
    QVERIFY(!runTip(tip, closeOnly));
    // A key outside the table reads as not shown, so the dialog never opens.
    QCOMPARE(MessageSettings::instance()->flag("err_msg_99").show, false);
}

void TipsTest::checkBoxBlinks_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("onColour");
    QTest::addColumn<QString>("offColour");
    QTest::newRow("dark") << "dark" << "color : yellow" << "color : white";
    QTest::newRow("light") << "light" << "color : green" << "color : red";
    // A theme name with no colours of its own gets the light theme's pair.
    QTest::newRow("no_theme") << "no_theme" << "color : green" << "color : red";
}

void TipsTest::checkBoxBlinks()
{
    QFETCH(QString, theme);
    QFETCH(QString, onColour);
    QFETCH(QString, offColour);
    AppContext::instance()->m_theme = theme;
    ErrorDialog tip("err_msg_4", "Return Mode", "text", nullptr);
    auto* box = tip.findChild<QCheckBox*>(QStringLiteral("checkNotShow"));
    // Before the first tick the box has no style sheet.
    QVERIFY(box->styleSheet().isEmpty());

    // The phase is shared by all tips, so the first tick may give either colour.
    tip.OnBlinkingTimeout();
    const QString first = box->styleSheet();
    QVERIFY(first == onColour || first == offColour);
    tip.OnBlinkingTimeout();
    QCOMPARE(box->styleSheet(), first == onColour ? offColour : onColour);

    // Another tip toggles the same phase, so this tip shows the same colour twice.
    ErrorDialog other("err_msg_4", "Return Mode", "text", nullptr);
    other.OnBlinkingTimeout();
    tip.OnBlinkingTimeout();
    QCOMPARE(box->styleSheet(), first == onColour ? offColour : onColour);

    // The timer blinks on its own every 800 ms.
    const QString before = box->styleSheet();
    // The 2000 ms limit covers two of the timer's 800 ms periods.
    QTRY_VERIFY_WITH_TIMEOUT(box->styleSheet() != before, 2000);
}

void TipsTest::centresOnParent()
{
    QWidget parent;
    parent.setGeometry(300, 200, 400, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    TillvaneDialog dialog(&parent);
    dialog.resize(100, 50);
    dialog.show();
    // Centred on the parent: 400x300 gives offsets of 200 and 150, and half of 100x50 takes off 50
    // and 25.
    QCOMPARE(dialog.pos(), QPoint(parent.x() + 200 - 50, parent.y() + 150 - 25));

    dialog.resize(201, 101);
    // A resize centres the dialog again; integer halves of 201 and 101 are 100 and 50.
    QCOMPARE(dialog.pos(), QPoint(parent.x() + 200 - 100, parent.y() + 150 - 50));

    // A dialog over a dialog placed away from the origin.
    TillvaneDialog child(&dialog);
    child.resize(51, 21);
    child.show();
    // Half of 51x21 truncates to 25 and 10.
    QCOMPARE(child.pos(), QPoint(dialog.x() + dialog.width() / 2 - 25, dialog.y() + dialog.height() / 2 - 10));
}

void TipsTest::withoutParentIsNotMoved()
{
    TillvaneDialog dialog(nullptr);
    dialog.move(17, 23);
    dialog.resize(100, 50);
    dialog.show();
    dialog.resize(120, 60);
    // Without a parent, neither show nor resize moves the dialog from the position move gave it.
    QCOMPARE(dialog.pos(), QPoint(17, 23));
}

TILLVANE_TEST_MAIN(TipsTest)
#include "tst_tips.moc"
