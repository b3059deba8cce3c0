// The sale screen's more options: the number pad typing into the screen, the
// settings route's permission and the key guide copied and opened.

#include "foundation/logic/appcontext.h"
#include "foundation/logic/messagesettings.h"
#include "pos/calculator.h"
#include "pos/logic/shortcutguide.h"
#include "pos/numberpad.h"
#include "pos/salekeyboard.h"
#include "settings/settingsdialog.h"
#include "tests/pos/salescreen.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QPushButton>

// Each private slot is one Qt Test case; init runs before each and initTestCase once.
class MoreOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void numberPadTypesIntoTheScreen();
    void padIsCarriedOverTheCodePrompt();
    void padFollowsThePickers_data();
    void padFollowsThePickers();
    void calculatorIsKeptForTheScreen();
    void settingsRouteNeedsTheModule();
    void guideIsCopiedAndOpened();
    void guideThatCannotBeCopiedIsNotOpened();
    void guideListsEveryKey();
    void guideIsTheGeneratorsOutput();

private:
    // Built in initTestCase after the settings are cleared, then activated before every case.
    std::unique_ptr<PosFixture> m_fixture;
};

void MoreOptionsTest::initTestCase()
{
    TestSupport::clearSettings();
    m_fixture = std::make_unique<PosFixture>();
    QVERIFY2(m_fixture->create(), qPrintable(m_fixture->error()));
}

void MoreOptionsTest::init()
{
    TestSupport::clearSettings();
    // Turns off showing of two messages by their keys so they do not open modal boxes during the
    // cases.
    for (const char* tip : {"err_msg_13", "err_msg_3"})
        MessageSettings::instance()->flag(QLatin1String(tip)).show = false;
    m_fixture->activate();
    // restock reports failure through error(), which the test log then shows.
    QVERIFY2(m_fixture->restock(), qPrintable(m_fixture->error()));
    AppContext::instance()->roleName = QStringLiteral("ADMINISTRATOR");
}

void MoreOptionsTest::numberPadTypesIntoTheScreen()
{
    // Typing "sna" opens the product completer. Down and Return pick its first match, the Snack
    // product checked at the end.
    SaleScreen screen;
    auto* search = screen.widget<QComboBox>("comboBoxProducts");
    search->setFocus();
    QTest::keyClicks(search->lineEdit(), QStringLiteral("sna"));
    QTRY_VERIFY(search->completer()->popup()->isVisible());
    QTest::keyClick(search->completer()->popup(), Qt::Key_Down);
    QTest::keyClick(search->completer()->popup(), Qt::Key_Return);
    QLineEdit* quantity = screen.edit("lineEditItems");
    quantity->setFocus();
    quantity->clear();

    screen.pos->showNumberPad(nullptr);
    // A window manager never activates the pad; the offscreen platform does.
    screen.activate();
    quantity->setFocus();
    // The pad is looked up as a child of the sale screen each time, since a second show may
    // replace the object.
    auto pads = [&] { return screen.pos->findChildren<NumberPad*>(); };
    QCOMPARE(pads().size(), 1);
    pads().first()->move(40, 50);
    const QPoint place = pads().first()->pos();
    // A second show replaces the pad at the same place.
    screen.pos->showNumberPad(nullptr);
    QCOMPARE(pads().size(), 1);
    QCOMPARE(pads().first()->pos(), place);
    screen.activate();
    quantity->setFocus();

    // Clicks a pad key by its object name.
    auto press = [&](const char* key) {
        QTest::mouseClick(pads().first()->findChild<QPushButton*>(QLatin1String(key)), Qt::LeftButton);
    };
    // 1, 3, Back, 2 types 13, removes the 3 and adds 2, giving 12. The quantity field keeps focus,
    // so the pad never takes it.
    for (const char* key : {"push1", "push3", "pushBack", "push2"})
        press(key);
    QCOMPARE(quantity->text(), QStringLiteral("12"));
    QVERIFY(quantity->hasFocus());
    // The pad's Enter adds the line with the typed quantity, like the keyboard's.
    press("pushEnter");
    QCOMPARE(m_fixture->lines(QStringLiteral("PRODUCT_NAME, QUANTITY")), QStringList("Snack|12"));

    // Closing only hides the pad: it is still a child of the screen afterwards.
    pads().first()->close();
    QVERIFY(!pads().first()->isVisible());
}

void MoreOptionsTest::padIsCarriedOverTheCodePrompt()
{
    SaleScreen screen;
    screen.pos->showNumberPad(nullptr);
    // Searches every widget in the application, because during a prompt the pad belongs to the
    // prompt, not the screen. A second pad anywhere makes it return null and fail the checks.
    auto onlyPad = [] {
        QList<NumberPad*> pads;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* pad = qobject_cast<NumberPad*>(widget))
                pads << pad;
        }
        return pads.size() == 1 ? pads.first() : nullptr;
    };
    QVERIFY(onlyPad());
    onlyPad()->move(60, 70);
    const QPoint place = onlyPad()->pos();
    QString ownerDuringPrompt;
    ModalResponder responder;
    responder.answerWith([&](QWidget* prompt) {
        // The pad is carried over once the prompt's own loop runs; a busy
        // machine can show the prompt to the responder before that.
        QTest::qWaitFor([&] { return onlyPad() && onlyPad()->parentWidget() == prompt; });
        QPointer<NumberPad> pad = onlyPad();
        if (pad && pad->parentWidget())
            ownerDuringPrompt = QString::fromLatin1(pad->parentWidget()->metaObject()->className());
        // The pad types where the keyboard is: in the prompt's field once the
        // prompt is the active window, which a busy machine makes it late.
        auto* field = prompt->findChild<QLineEdit*>(QStringLiteral("lineEditValue"));
        prompt->activateWindow();
        field->setFocus();
        QTest::qWaitFor([&] { return QGuiApplication::focusObject() == field; });
        // The pad's Enter confirms the prompt as the keyboard's does.
        for (const char* key : {"push1", "push2", "push3", "pushEnter"}) {
            if (pad)
                QTest::mouseClick(pad->findChild<QPushButton*>(QLatin1String(key)), Qt::LeftButton);
        }
        // Keys that went nowhere leave the prompt open: close it so the
        // comparisons below fail instead of the test hanging.
        if (prompt->isVisible())
            prompt->close();
    });
    screen.pos->on_pushEnterCode_clicked();
    QVERIFY(responder.waitDone());
    // The prompt opened for entering a code is a ReportParameterDialog, and the pad belonged to it
    // while it was open.
    QCOMPARE(ownerDuringPrompt, QStringLiteral("ReportParameterDialog"));
    // Typing 123 into the prompt fills the bar code and selects the fixture product with that
    // code. Afterwards the pad is back on the screen at the place it was moved to.
    QCOMPARE(screen.edit("lineEditBarCode")->text(), QStringLiteral("123"));
    QCOMPARE(screen.edit("lineSelectedProduct")->text(), QStringLiteral("Cola 0.5"));
    QVERIFY(onlyPad());
    QCOMPARE(onlyPad()->parentWidget(), screen.pos);
    QCOMPARE(onlyPad()->pos(), place);

    // A pad closed by the cashier is not brought back over the next prompt.
    onlyPad()->close();
    // Starts true so the check fails if the responder never sees the second prompt.
    bool padOverPrompt = true;
    ModalResponder later;
    later.answerWith([&](QWidget* prompt) {
        padOverPrompt = prompt->findChild<NumberPad*>() != nullptr;
        prompt->close();
    });
    screen.pos->on_pushEnterCode_clicked();
    QVERIFY(later.waitDone());
    QVERIFY(!padOverPrompt);
    QVERIFY(!onlyPad()->isVisible());
}

void MoreOptionsTest::padFollowsThePickers_data()
{
    // Picker selects which screen call opens the dialog; owner is the class name the pad should
    // belong to while it is open.
    QTest::addColumn<int>("picker");
    QTest::addColumn<QString>("owner");
    QTest::newRow("customers") << 0 << "ManageCustomers";
    QTest::newRow("stored receipts") << 1 << "TillvaneDialog";
    QTest::newRow("stock look-up") << 2 << "TillvaneDialog";
}

void MoreOptionsTest::padFollowsThePickers()
{
    QFETCH(int, picker);
    QFETCH(QString, owner);
    SaleScreen screen;
    screen.pos->showNumberPad(nullptr);
    // Searched from the top-level window, so the pad is found both on the screen and inside a
    // picker.
    auto pad = [&] { return screen.pos->window()->findChild<NumberPad*>(); };
    pad()->move(30, 40);
    const QPoint place = pad()->pos();
    QString ownerWhileOpen;
    ModalResponder responder;
    responder.answerWith([&](QWidget* dialog) {
        // Waits until the pad has been carried into the dialog. If it never is, ownerWhileOpen
        // stays empty and the comparison fails.
        QTest::qWaitFor([&] { return dialog->findChild<NumberPad*>() != nullptr; });
        auto* carried = dialog->findChild<NumberPad*>();
        ownerWhileOpen = carried ? QString::fromLatin1(dialog->metaObject()->className()) : QString();
        dialog->close();
    });
    if (picker == 0)
        screen.pos->on_pushCustomers_toggled(true);
    else if (picker == 1)
        screen.pos->on_pushSearchReceipt_clicked();
    else
        screen.pos->on_pushButtonLookUp_clicked();
    QVERIFY(responder.waitDone());
    QCOMPARE(ownerWhileOpen, owner);
    QVERIFY(pad());
    QCOMPARE(pad()->parentWidget(), screen.pos);
    QCOMPARE(pad()->pos(), place);
}

// Closing hides the calculator. A second show reuses that same object rather than creating another
// child.
void MoreOptionsTest::calculatorIsKeptForTheScreen()
{
    SaleScreen screen;
    screen.pos->showCalculator();
    Calculator* first = screen.pos->findChild<Calculator*>();
    QVERIFY(first && first->isVisible());
    first->close();
    screen.pos->showCalculator();
    QCOMPARE(screen.pos->findChildren<Calculator*>(), QList<Calculator*>{first});
    QVERIFY(first->isVisible());
}

void MoreOptionsTest::settingsRouteNeedsTheModule()
{
    SaleScreen screen;
    AppContext::instance()->roleName = QStringLiteral("SALES PERSON");
    // A role with only modules 0 and 3 must be refused the settings route.
    AppContext::instance()->setPermissions({0, 3});
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    screen.pos->openPosSettings();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Module Permission"));
    QCOMPARE(responder.seen.value(0).text,
             QStringLiteral("You are not allowed to access this function. Please contact ADMINISTRATOR user of "
                            "Tillvane and request desired permissions."));
    // Exactly one box, and no settings dialog opened behind it.
    QCOMPARE(responder.seen.size(), 1);
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<SettingsDialog*>(widget));
}

void MoreOptionsTest::guideIsCopiedAndOpened()
{
    SaleScreen screen;
    // Records the URLs the screen asks to open, so no viewer actually starts.
    UrlRecorder recorder;
    // Ctrl+K and the help button each open the same copied file, so two equal URLs are expected.
    // The copy must match the resource byte for byte.
    screen.pos->on_CtrlK();
    screen.pos->on_pushHelpShortCutKeys_clicked();
    const QString target = ShortcutGuide::targetPath();
    QCOMPARE(recorder.urls, (QList<QUrl>{QUrl::fromLocalFile(target), QUrl::fromLocalFile(target)}));
    QFile copy(target);
    QFile resource(QStringLiteral(":/resources/docs/pos_shortcut_keys.pdf"));
    QVERIFY(copy.open(QIODevice::ReadOnly) && resource.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), resource.readAll());
}

void MoreOptionsTest::guideThatCannotBeCopiedIsNotOpened()
{
    // A folder in the guide's place can be neither removed nor overwritten.
    const QString target = ShortcutGuide::targetPath();
    // The folder gets a child so it is not empty and cannot be removed as an empty directory.
    QFile::remove(target);
    QVERIFY(QDir().mkpath(target + QStringLiteral("/kept")));
    SaleScreen screen;
    UrlRecorder recorder;
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    screen.pos->on_pushHelpShortCutKeys_clicked();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Quick Tillvane Guide"));
    // The message starts with "The old guide " and the guide's path, and no URL is opened. The
    // folder is removed again so later runs can copy the guide.
    QVERIFY2(responder.seen.value(0).text.startsWith(QStringLiteral("The old guide ") + target),
             qPrintable(responder.seen.value(0).text));
    QVERIFY(recorder.urls.isEmpty());
    QVERIFY(QDir(target).removeRecursively());
}

// The guide's key column: the lines between its two headings alternate key
// and effect in pdftotext's reading.
QStringList guideKeys(const QString& text)
{
    // Empty lines are skipped so keys and effects alternate strictly. For example, "Shortcut
    // keys", F1, Help, F2, Pay, "Enter in the fields" yields F1 and F2. A missing first heading
    // makes first 0, and a missing second makes last -1; either ends the loop at once with no
    // keys.
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const int first = lines.indexOf(QStringLiteral("Shortcut keys")) + 1;
    const int last = lines.indexOf(QStringLiteral("Enter in the fields"));
    QStringList keys;
    for (int i = first; i > 0 && i < last; i += 2)
        keys << lines.at(i);
    return keys;
}

void MoreOptionsTest::guideListsEveryKey()
{
    QString error;
    // Copies the guide to its target path and reports why when it cannot.
    QVERIFY2(ShortcutGuide::install(&error), qPrintable(error));
    QProcess pdftotext;
    // "-" makes pdftotext write the text to standard output. The check for "Quick start" shows the
    // text was actually extracted.
    pdftotext.start(QStringLiteral("pdftotext"), {ShortcutGuide::targetPath(), QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QVERIFY(text.contains(QStringLiteral("Quick start")));
    const QStringList inGuide = guideKeys(text);

    // The screen's keys as its keyboard answers them. Ctrl+0 does nothing (it
    // is only kept from the fields); the quick-pay keys are one line.
    SaleScreen screen;
    const auto* keyboard = screen.pos->findChild<SaleKeyboard*>();
    QVERIFY(keyboard);
    QStringList onScreen;
    // PortableText gives the same spelling as the guide, such as Ctrl+K.
    for (const QKeySequence& key : keyboard->keys())
        onScreen << key.toString(QKeySequence::PortableText);
    // removeOne fails if the screen lacks Ctrl+0 or any of Ctrl+1 to Ctrl+9. The nine are replaced
    // by the guide's single line.
    QVERIFY(onScreen.removeOne(QStringLiteral("Ctrl+0")));
    for (int amount = 1; amount <= 9; ++amount)
        QVERIFY(onScreen.removeOne(QStringLiteral("Ctrl+%1").arg(amount)));
    onScreen << QStringLiteral("Ctrl+1 ... Ctrl+9");

    // Both directions are checked, and each failure message lists the keys that differ.
    QStringList notInGuide, notOnScreen;
    for (const QString& key : onScreen) {
        if (!inGuide.contains(key))
            notInGuide << key;
    }
    for (const QString& key : inGuide) {
        if (!onScreen.contains(key))
            notOnScreen << key;
    }
    QVERIFY2(notInGuide.isEmpty(), qPrintable(QStringLiteral("not in the guide: ") + notInGuide.join(QLatin1String(", "))));
    QVERIFY2(notOnScreen.isEmpty(),
             qPrintable(QStringLiteral("not a key of the screen: ") + notOnScreen.join(QLatin1String(", "))));
}

void MoreOptionsTest::guideIsTheGeneratorsOutput()
{
    const QString generated = QDir::temp().filePath(QStringLiteral("generated_shortcut_keys.pdf"));
    // The source directory comes from the build, so the script is run from the source tree and not
    // from the resources.
    const QString docs = QStringLiteral(TILLVANE_SOURCE_DIR "/resources/docs/");
    QProcess python;
    python.start(QStringLiteral("python3"), {docs + QStringLiteral("generate_shortcut_guide.py"), generated});
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    QFile shipped(QStringLiteral(":/resources/docs/pos_shortcut_keys.pdf"));
    QFile written(generated);
    QVERIFY(shipped.open(QIODevice::ReadOnly) && written.open(QIODevice::ReadOnly));
    // The shipped resource must equal what the generator writes now; the message says how to bring
    // them back in line.
    QVERIFY2(shipped.readAll() == written.readAll(), "run resources/docs/generate_shortcut_guide.py again");
    written.remove();
}

TILLVANE_TEST_MAIN(MoreOptionsTest)
#include "tst_moreoptions.moc"
