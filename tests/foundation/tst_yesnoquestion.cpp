#include "foundation/yesnoquestion.h"
#include "tests/pos/mirroredprint.h"
#include "tests/support/modalresponder.h"
#include "tests/support/testsupport.h"

#include <QDirIterator>
#include <QRegularExpression>

// Every yes-or-no question of the program is a YesNoQuestion, whose Enter and
// Escape answer No.
class YesNoQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    void keysAnswerNo_data();
    void keysAnswerNo();
    void everyQuestionIsOne();
    void answersReadable_data();
    void answersReadable();
};

void YesNoQuestionTest::keysAnswerNo_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Enter") << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("space on Yes") << int(Qt::Key_Space) << true;
}

void YesNoQuestionTest::keysAnswerNo()
{
    QFETCH(int, key);
    QFETCH(bool, yes);
    ModalResponder responder;
    responder.answerWith([key, yes](QWidget* window) {
        auto* box = static_cast<QMessageBox*>(window);
        if (yes)
            box->button(QMessageBox::Yes)->setFocus();
        // Where a key goes: the box's focus widget.
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : window, Qt::Key(key));
    });
    QCOMPARE(askYesNo(nullptr, QStringLiteral("Delete"), QStringLiteral("Delete it?")), yes);
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).text, QStringLiteral("Delete it?"));
}

// Built any other way, a question would answer Yes to Enter: Qt makes Yes the
// default of a box that names none.
void YesNoQuestionTest::everyQuestionIsOne()
{
    const QRegularExpression otherQuestion(
        QStringLiteral(R"(QMessageBox::question\s*\(|QMessageBox::(Yes|No|Ok|Cancel|Discard)\s*\|)"));
    QStringList found;
    const QDir source(QStringLiteral(TILLVANE_SOURCE_DIR));
    QDirIterator files(source.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = source.relativeFilePath(files.next());
        if (path.startsWith(QLatin1String("tests/")) || path.startsWith(QLatin1String("build"))
            || path.startsWith(QLatin1String("foundation/yesnoquestion.")))
            continue;
        QFile file(source.filePath(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (otherQuestion.match(QString::fromUtf8(file.readAll())).hasMatch())
            found << path;
    }
    QCOMPARE(found, QStringList());
}

void YesNoQuestionTest::answersReadable_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("English") << "English" << false;
    QTest::newRow("German") << "German" << false;
    QTest::newRow("Arabic") << "Arabic" << true;
}

// Yes and No show their whole word (with the platform's icon where it gives
// one); on a right-to-left screen without the icon the platform style would
// lay over it.
void YesNoQuestionTest::answersReadable()
{
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    ProgramInLanguage program(language);
    QVERIFY(program.loaded);
    YesNoQuestion question(nullptr, QStringLiteral("Delete"), QStringLiteral("Delete the line?"));
    question.show();
    QVERIFY(QTest::qWaitForWindowExposed(&question));
    for (QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
        QAbstractButton* button = question.button(answer);
        if (rightToLeft)
            QVERIFY(button->icon().isNull());
        QString word = button->text();
        word.remove(QLatin1Char('&'));
        const int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        QVERIFY2(button->fontMetrics().horizontalAdvance(word) + iconRoom <= button->contentsRect().width(),
                 qPrintable(word));
    }
}

TILLVANE_TEST_MAIN(YesNoQuestionTest)
#include "tst_yesnoquestion.moc"
