/*
 * Tests the welcome dialog, built over a main window: whether closing it stores the "do not show
 * again" choice, its frameless look and background picture, the tutorial link, the direction of
 * the Arabic link, and the greeting's language and fit. Each test makes its own window and dialog.
 * The settings test clears stored settings first. The language tests build the dialog while their
 * language object is alive and loaded, so its texts come out translated.
 */
#include "foundation/logic/appcontext.h"
#include "shell/welcomedialog.h"
#include "tests/pos/mirroredprint.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

class WelcomeDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void showWelcomeSetting_data();
    void showWelcomeSetting();
    void frameless();
    void tutorialLink();
    void arabicLinkReadsFromTheRight();
    void greetingInTheUsersLanguage_data();
    void greetingInTheUsersLanguage();
};

void WelcomeDialogTest::showWelcomeSetting_data()
{
    // By the three rows, only Close with the box ticked stores the setting; Escape drops the tick,
    // and Close with the box unticked stores nothing.
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("stored");
    QTest::newRow("ticked, Close") << true << false << true;
    QTest::newRow("unticked, Close") << false << false << false;
    QTest::newRow("ticked, Escape") << true << true << false;
}

void WelcomeDialogTest::showWelcomeSetting()
{
    QFETCH(bool, ticked);
    QFETCH(bool, escape);
    QFETCH(bool, stored);
    // Cleared so that a SHOW_WELCOME left by an earlier row cannot pass the contains() check.
    TestSupport::clearSettings();
    QMainWindow window;
    WelcomeDialog dialog(&window);
    ModalResponder responder;
    // Set up before exec(), which blocks until the dialog closes: the answer sets the box on the
    // shown dialog and then closes it, and waitDone() checks that it ran.
    responder.answerWith([&](QWidget* shown) {
        shown->findChild<QCheckBox*>(QStringLiteral("checkBox"))->setChecked(ticked);
        if (escape)
            QTest::keyClick(shown, Qt::Key_Escape);
        else
            shown->findChild<QPushButton*>(QStringLiteral("pushClose"))->click();
    });
    dialog.setModal(true);
    dialog.exec();
    QVERIFY(responder.waitDone());
    QSettings* settings = AppContext::instance()->settings;
    QCOMPARE(settings->contains(QStringLiteral("SHOW_WELCOME")), stored);
    if (stored)
        QCOMPARE(settings->value(QStringLiteral("SHOW_WELCOME")).toInt(), 0);
}

void WelcomeDialogTest::frameless()
{
    QMainWindow window;
    WelcomeDialog dialog(&window);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    // Checks both that the stylesheet names the picture and that the resource really holds it, so
    // a renamed or missing image fails here.
    QVERIFY(dialog.styleSheet().contains(QStringLiteral("welcom.png")));
    QVERIFY(!QPixmap(QStringLiteral(":/resources/images/welcom.png")).isNull());
    QCOMPARE(dialog.findChild<QCheckBox*>(QStringLiteral("checkBox"))->text(),
             QStringLiteral("Do not show me this message again"));
}

void WelcomeDialogTest::tutorialLink()
{
    QMainWindow window;
    WelcomeDialog dialog(&window);
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("labelYouTube"));
    QVERIFY(label->text().contains(QStringLiteral("Click Here to Watch Tillvane Tutorials")));
    UrlRecorder recorder;
    // Emitted directly, without a click; the recorder must then hold exactly this one URL, so it
    // is opened once and unchanged.
    emit label->linkActivated(QStringLiteral("https://www.tillvane.net/tutorials"));
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl(QStringLiteral("https://www.tillvane.net/tutorials"))});
}

// The Arabic link ends in the program's Latin name: the sentence starts on the
// right and the name stands at its left end, not the other way round.
void WelcomeDialogTest::arabicLinkReadsFromTheRight()
{
    QString html;
    {
        // Only the label's HTML leaves this block, so the layout below runs after the language
        // object and the dialog are gone.
        ArabicProgram arabic;
        QVERIFY(arabic.loaded);
        QMainWindow window;
        WelcomeDialog dialog(&window);
        html = dialog.findChild<QLabel*>(QStringLiteral("labelYouTube"))->text();
    }
    QTextDocument document;
    document.setHtml(html);
    // At 600 pixels the sentence must fit on one line, so the two cursor positions below lie on
    // the same line and can be compared directly.
    document.setTextWidth(600);
    QVERIFY(document.size().height() > 0); // laid out
    const QTextBlock paragraph = document.begin();
    QTextLayout* layout = paragraph.layout();
    QCOMPARE(layout->lineCount(), 1);
    const int name = paragraph.text().indexOf(QStringLiteral("Tillvane"));
    // A positive index means other text comes before the name in logical order; character 0 must
    // then lie to the right of the name.
    QVERIFY2(name > 0, qPrintable(paragraph.text()));
    const QTextLine line = layout->lineAt(0);
    QVERIFY2(line.cursorToX(0) > line.cursorToX(name), qPrintable(paragraph.text()));
}

void WelcomeDialogTest::greetingInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("welcome");
    QTest::addColumn<QString>("notAgain"); // the check box, one space between words
    QTest::newRow("English") << "English" << "Welcome to" << "Do not show me this message again";
    QTest::newRow("German") << "German" << "Willkommen bei" << "Diese Meldung nicht mehr anzeigen";
    QTest::newRow("Arabic") << "Arabic" << QString::fromUtf8("\u0645\u0631\u062d\u0628\u064b\u0627 \u0628\u0643\u0645 \u0641\u064a")
                            << "لا تعرض هذه الرسالة مرة أخرى";
}

// The greeting is the dialog's own text over a picture without words, so it
// reads in the user's language, and each line fits the box.
void WelcomeDialogTest::greetingInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, welcome);
    ProgramInLanguage program(language);
    QVERIFY(program.loaded);
    QMainWindow window;
    WelcomeDialog dialog(&window);
    dialog.show();
    // Waits until the dialog is shown so the labels have their final sizes before the width
    // checks.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* greeting = dialog.findChild<QLabel*>(QStringLiteral("labelWelcome"));
    QCOMPARE(greeting->text(), welcome);
    QTEST(dialog.findChild<QCheckBox*>(QStringLiteral("checkBox"))->text(), "notAgain");
    for (const char* name : {"labelWelcome", "labelName"}) {
        auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
        // Each label must fit its text on one line: the text's advance in the label's font may not
        // exceed its contents width.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(), name);
    }
    auto* tagline = dialog.findChild<QLabel*>(QStringLiteral("labelTagline"));
    const bool english = tagline->text().startsWith(QStringLiteral("Sales, stock, purchases and reports"));
    QCOMPARE(english, language == QLatin1String("English"));
    // heightForWidth at the current width is the height the wrapped tagline needs; it must fit
    // within the height it has.
    QVERIFY(tagline->heightForWidth(tagline->width()) <= tagline->height());
}

TILLVANE_TEST_MAIN(WelcomeDialogTest)
#include "tst_welcomedialog.moc"
