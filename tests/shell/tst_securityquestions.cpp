/*
 * Tests the SecurityQuestions dialog and RecoveryAnswers against one test database, set up once
 * with a single admin user. init empties tblQuestions before every test and data row, while the
 * users and their recovery counters stay for the whole run. Dialog tests fill the three answer
 * fields, click pushSave and let a ModalResponder answer the box that opens, recording its title
 * and text. Stored answers are hashed, so they are checked through PasswordHash::verify. The last
 * tests set RECOVERY_FAILURES and RECOVERY_NEXT_TRY directly, and one of them holds the user's row
 * from a second connection on another thread.
 */
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/passwordhash.h"
#include "shell/logic/recoveryanswers.h"
#include "shell/securityquestions.h"
#include "tests/support/serverconnection.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QSqlQuery>
#include <QThread>

#include <memory>

namespace {

// The saves in storeAndReplace show kAdded only when the user had no stored rows; every later save
// shows kUpdated, including one from a new dialog.
const char kAdded[] = "Security answers have been added successfully. You will be asked to answer these questions in "
                      "the case of forgotten password. Please write down these answers in a safe place.";
const char kUpdated[] = "Security answers have been updated successfully. You will be asked to answer these questions "
                        "in the case of forgotten password. Please write down these answers in a safe place.";

// Whether each stored form opens with the answer at its place.
bool opens(const QStringList& stored, const QStringList& answers)
{
    if (stored.size() != answers.size())
        return false;
    for (int i = 0; i < stored.size(); ++i) {
        // Any result other than Match::Yes counts as not opening.
        if (PasswordHash::verify(stored.at(i), answers.at(i)) != PasswordHash::Match::Yes)
            return false;
    }
    return true;
}

} // namespace

class SecurityQuestionsTest : public QObject
{
    Q_OBJECT

private slots:
    // Builds the schema and adds the admin user. Its ID is taken from the first row of tblUsers,
    // which at this point holds only that user.
    void initTestCase();
    // Runs before each test function and before each data row.
    void init();
    void storeAndReplace();
    void blankAnswerRefused_data();
    void blankAnswerRefused();
    void verify_data();
    void verify();
    void oldAnswersOpenOnceAndAreReplaced();
    void wrongAnswersSlowTheNextTries();
    void wrongAnswersCountedWithTheUser();
    void twoTillsAtOnceGetOneTry();

private:
    void type(SecurityQuestions& dialog, const QStringList& answers);
    QStringList storedAnswers();
    // A user whose stored count of wrong tries and pause's end (SQL) are given,
    // with answers stored; its id, empty when that failed.
    QString userWithTries(const QString& login, int failures, const QString& nextTry, const QStringList& answers);

    // One database is shared by every test in the class; only tblQuestions is reset between tests.
    TestDatabase m_db{QStringLiteral("questions")};
    // The admin's ID as text, pasted straight into the SQL strings below.
    QString m_userId;
};

void SecurityQuestionsTest::initTestCase()
{
    QString error;
    QVERIFY2(createShopInventory(m_db, &error), qPrintable(error));
    QVERIFY(m_db.exec(QStringLiteral("INSERT INTO tblUsers (FIRST_NAME, LAST_NAME, LOGIN_NAME, PASSWORD, ROLE_ID) "
                                     "VALUES ('Ada', 'Boss', 'admin', 'x', 1)")));
    QSqlQuery query(m_db.connection());
    QVERIFY(query.exec(QStringLiteral("SELECT ID FROM tblUsers")) && query.next());
    m_userId = query.value(0).toString();
}

void SecurityQuestionsTest::init()
{
    // Without this, a row's answers would already exist when the next case starts, and a first
    // save would report an update instead of an addition.
    QVERIFY(m_db.exec(QStringLiteral("DELETE FROM tblQuestions")));
}

void SecurityQuestionsTest::type(SecurityQuestions& dialog, const QStringList& answers)
{
    // Needs at least three answers and fields named line_a0 to line_a2; at() and the unchecked
    // findChild result give no fallback if either is missing.
    for (int i = 0; i < 3; ++i)
        dialog.findChild<QLineEdit*>(QStringLiteral("line_a%1").arg(i))->setText(answers.at(i));
}

QStringList SecurityQuestionsTest::storedAnswers()
{
    QStringList answers;
    QSqlQuery query(m_db.connection());
    // Reads only the admin's rows. The exec result is not checked, so a failed query gives an
    // empty list.
    query.exec(QStringLiteral("SELECT ANSWER FROM tblQuestions WHERE USER_ID = %1 ORDER BY QUESTION_ID").arg(m_userId));
    while (query.next())
        answers << query.value(0).toString();
    return answers;
}

QString SecurityQuestionsTest::userWithTries(const QString& login, int failures, const QString& nextTry,
                                             const QStringList& answers)
{
    // Both login and nextTry are pasted into the SQL. nextTry is an SQL expression such as NOW() +
    // INTERVAL 1 HOUR, not a quoted value.
    if (!m_db.exec(QStringLiteral("INSERT INTO tblUsers (FIRST_NAME, LAST_NAME, LOGIN_NAME, PASSWORD, ROLE_ID, "
                                  "RECOVERY_FAILURES, RECOVERY_NEXT_TRY) VALUES ('Cy', 'Tries', '%1', 'x', 1, %2, %3)")
                       .arg(login)
                       .arg(failures)
                       .arg(nextTry)))
        return QString();
    // The ID is read back by login. Since tblUsers is never cleared, each caller uses a login not
    // used elsewhere in the run.
    const QString id = rows(m_db.connection(), QStringLiteral("SELECT ID FROM tblUsers WHERE LOGIN_NAME = '%1'").arg(login))
                           .value(0);
    // The result is empty when the insert, the lookup or storing the answers fails; callers check
    // isEmpty before going on.
    return RecoveryAnswers(id).insert(answers) ? id : QString();
}

void SecurityQuestionsTest::storeAndReplace()
{
    // The answers include an apostrophe, a backslash, a non-ASCII letter and a leading blank,
    // which quoting, upper-casing or trimming could change.
    const QStringList first = {QStringLiteral("St. Mary's"), QStringLiteral("Zürich\\"), QStringLiteral(" Mrs Smith")};
    const QStringList second = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // One responder is shared by both dialogs, so seen collects all three boxes in order for the
    // checks at the end.
    ModalResponder responder;
    {
        SecurityQuestions dialog(nullptr);
        dialog.setUser(m_userId, QStringLiteral("admin"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("labelUserName"))->text(), QStringLiteral("admin"));
        type(dialog, first);
        // The answer is set before the click, because the box opens during the click and waitDone
        // then confirms it was answered.
        responder.answer(QMessageBox::Ok);
        dialog.findChild<QPushButton*>(QStringLiteral("pushSave"))->click();
        QVERIFY(responder.waitDone());
        // Stored upper-cased and hashed, blanks kept.
        QVERIFY(opens(storedAnswers(), {QStringLiteral("ST. MARY'S"), QStringLiteral("ZÜRICH\\"),
                                        QStringLiteral(" MRS SMITH")}));
        // The same answers without the leading blank do not open, so blanks are stored rather than
        // trimmed.
        QVERIFY(!opens(storedAnswers(), {QStringLiteral("ST. MARY'S"), QStringLiteral("ZÜRICH\\"),
                                         QStringLiteral("MRS SMITH")}));

        // A second Save in the same dialog replaces the three rows.
        type(dialog, second);
        responder.answer(QMessageBox::Ok);
        dialog.findChild<QPushButton*>(QStringLiteral("pushSave"))->click();
        QVERIFY(responder.waitDone());
        // Three rows, not six: the second save replaced the first three instead of adding to them.
        QCOMPARE(storedAnswers().size(), 3);
        QVERIFY(opens(storedAnswers(), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    }
    {
        // A fresh dialog on the same user still reports an update, because the message follows the
        // stored rows and not the dialog's own history.
        SecurityQuestions dialog(nullptr);
        dialog.setUser(m_userId, QStringLiteral("admin"));
        type(dialog, first);
        responder.answer(QMessageBox::Ok);
        dialog.findChild<QPushButton*>(QStringLiteral("pushSave"))->click();
        QVERIFY(responder.waitDone());
        QCOMPARE(storedAnswers().size(), 3);
        QVERIFY(opens(storedAnswers().mid(0, 1), {QStringLiteral("ST. MARY'S")}));
    }
    // Three saves produced three boxes, all with the same title.
    QCOMPARE(responder.seen.size(), 3);
    for (const ModalResponder::Seen& seen : responder.seen)
        QCOMPARE(seen.title, QStringLiteral("Security Questions"));
    QCOMPARE(responder.seen.at(0).text, QString::fromLatin1(kAdded));
    QCOMPARE(responder.seen.at(1).text, QString::fromLatin1(kUpdated));
    QCOMPARE(responder.seen.at(2).text, QString::fromLatin1(kUpdated));
}

void SecurityQuestionsTest::blankAnswerRefused_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("focused");
    // focused names the first blank field. In the "two blank" row it is line_a1, the earlier of
    // the two.
    QTest::newRow("first empty") << QStringList({"", "b", "c"}) << "line_a0";
    QTest::newRow("second blanks") << QStringList({"a", "   ", "c"}) << "line_a1";
    QTest::newRow("third tab") << QStringList({"a", "b", "\t"}) << "line_a2";
    QTest::newRow("two blank") << QStringList({"a", "", ""}) << "line_a1";
}

void SecurityQuestionsTest::blankAnswerRefused()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, focused);
    // Blanks are refused the same way in save mode and verify mode, before anything is written or
    // checked.
    for (bool verifyMode : {false, true}) {
        SecurityQuestions dialog(nullptr);
        dialog.verifyMode = verifyMode;
        dialog.setUser(m_userId, QStringLiteral("admin"));
        type(dialog, answers);
        ModalResponder responder;
        responder.answer(QMessageBox::Ok);
        dialog.findChild<QPushButton*>(QStringLiteral("pushSave"))->click();
        QVERIFY(responder.waitDone());
        QCOMPARE(responder.seen.size(), 1);
        QCOMPARE(responder.seen.at(0).title, QStringLiteral("Error"));
        QCOMPARE(responder.seen.at(0).text, QStringLiteral("Please answer all questions."));
        QCOMPARE(dialog.focusWidget()->objectName(), focused);
        QVERIFY(!dialog.verified);
    }
    // Neither mode wrote anything for a refused try.
    QVERIFY(storedAnswers().isEmpty());
}

void SecurityQuestionsTest::verify_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("verified");
    const QStringList right = {QStringLiteral("St. Mary's"), QStringLiteral("Zürich\\"), QStringLiteral(" Mrs Smith")};
    QTest::newRow("same") << true << right << true;
    // Case is ignored: each typed answer matches its stored one after upper-casing.
    QTest::newRow("other case") << true << QStringList({"ST. MARY'S", "zürich\\", " mrs SMITH"}) << true;
    // This row differs from "other case" by the missing leading blank on the third answer, and it
    // fails: blanks count, case does not.
    QTest::newRow("two of three") << true << QStringList({"st. mary's", "zürich\\", "Mrs Smith"}) << false;
    // Upper-casing does not fold u and ü together, so this answer is wrong.
    QTest::newRow("one wrong") << true << QStringList({"st. mary's", "zurich\\", " Mrs Smith"}) << false;
    QTest::newRow("nothing stored") << false << right << false;
}

void SecurityQuestionsTest::verify()
{
    QFETCH(bool, stored);
    QFETCH(QStringList, typed);
    QFETCH(bool, verified);
    // Answers are stored through RecoveryAnswers, so no save box comes before the one being
    // checked.
    if (stored)
        QVERIFY(RecoveryAnswers(m_userId).insert(
            {QStringLiteral("St. Mary's"), QStringLiteral("Zürich\\"), QStringLiteral(" Mrs Smith")}));

    SecurityQuestions dialog(nullptr);
    dialog.verifyMode = true;
    dialog.findChild<QPushButton*>(QStringLiteral("pushSave"))->setText(QStringLiteral("Verify"));
    dialog.setUser(m_userId, QStringLiteral("admin"));
    type(dialog, typed);
    // The dialog is shown so that isVisible afterwards tells whether a success closed it.
    dialog.show();
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    dialog.findChild<QPushButton*>(QStringLiteral("pushSave"))->click();
    QVERIFY(responder.waitDone());

    QCOMPARE(dialog.verified, verified);
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Security Questions"));
    if (verified) {
        QCOMPARE(responder.seen.at(0).text,
                 QStringLiteral("Verified successfully. Now you will be logged into the system, and from Users dialog "
                                "you can reset you password."));
        QVERIFY(!dialog.isVisible());
    } else {
        QCOMPARE(responder.seen.at(0).text, QStringLiteral("Not verified successfully. Please try again."));
        QVERIFY(dialog.isVisible());
    }
    // Verifying never writes.
    QCOMPARE(storedAnswers().size(), stored ? 3 : 0);
}

// Answers stored by an older build open once and are then stored in the current
// form. These answers' old forms kept their whole digests (no U+FFFD, no zero).
void SecurityQuestionsTest::oldAnswersOpenOnceAndAreReplaced()
{
    QSqlQuery insert(m_db.connection());
    // A prepared insert keeps the old-form hashes out of the SQL text.
    insert.prepare(QStringLiteral("INSERT INTO tblQuestions (USER_ID, QUESTION_ID, ANSWER) VALUES (?, ?, ?)"));
    const QStringList upper = {QStringLiteral("ROME 4299"), QStringLiteral("REX 31527"), QStringLiteral("BLUE 15403")};
    for (int i = 0; i < upper.size(); ++i) {
        insert.addBindValue(m_userId);
        insert.addBindValue(i);
        insert.addBindValue(PasswordHash::oldForm(upper.at(i)));
        QVERIFY(insert.exec());
    }
    const RecoveryAnswers answers(m_userId);
    // With two right answers and one wrong, verify fails. The next line shows that the first row
    // was not rewritten, although its answer matched.
    QVERIFY(!answers.verify({QStringLiteral("rome 4299"), QStringLiteral("rex 31527"), QStringLiteral("red")}));
    QCOMPARE(storedAnswers().at(0), PasswordHash::oldForm(upper.at(0)));
    // Right answers in mixed case open the old forms, and this successful try rewrites all three
    // rows.
    QVERIFY(answers.verify({QStringLiteral("Rome 4299"), QStringLiteral("rex 31527"), QStringLiteral("Blue 15403")}));
    // The rows now open with PasswordHash::verify, so they hold the current form.
    QVERIFY(opens(storedAnswers(), upper));
    // A second try against the rewritten rows still succeeds.
    QVERIFY(answers.verify(upper));
}

// Five wrong tries in a row, and the next one, right answers too, is refused
// unchecked with a word of the pause; another user is not held up.
void SecurityQuestionsTest::wrongAnswersSlowTheNextTries()
{
    QVERIFY(m_db.exec(QStringLiteral("INSERT INTO tblUsers (FIRST_NAME, LAST_NAME, LOGIN_NAME, PASSWORD, ROLE_ID) "
                                     "VALUES ('Bo', 'Guess', 'guessed', 'x', 1)")));
    // A second user with the same answers as the admin, so only the failure counts can tell them
    // apart.
    const QString guessed = rows(m_db.connection(), "SELECT ID FROM tblUsers WHERE LOGIN_NAME = 'guessed'").value(0);
    const QStringList right = {QStringLiteral("Oslo"), QStringLiteral("Rex"), QStringLiteral("Blue")};
    QVERIFY(RecoveryAnswers(guessed).insert(right));
    QVERIFY(RecoveryAnswers(m_userId).insert(right));

    SecurityQuestions dialog(nullptr);
    dialog.verifyMode = true;
    dialog.setUser(guessed, QStringLiteral("guessed"));
    dialog.show();
    ModalResponder responder;
    type(dialog, {QStringLiteral("Oslo"), QStringLiteral("Rex"), QStringLiteral("Red")});
    // Each of the five wrong tries gets the normal refusal; the pause starts only after them.
    for (int i = 0; i < 5; ++i) {
        responder.answer(QMessageBox::Ok);
        dialog.findChild<QPushButton*>(QStringLiteral("pushSave"))->click();
        QVERIFY(responder.waitDone());
        QCOMPARE(responder.seen.last().text, QStringLiteral("Not verified successfully. Please try again."));
    }
    type(dialog, right);
    responder.answer(QMessageBox::Ok);
    dialog.findChild<QPushButton*>(QStringLiteral("pushSave"))->click();
    QVERIFY(responder.waitDone());
    // Only the start of the text is fixed; the rest states a wait that depends on the clock.
    QVERIFY2(responder.seen.last().text.startsWith(QStringLiteral("Too many wrong answers. Please try again in ")),
             qPrintable(responder.seen.last().text));
    QVERIFY(!dialog.verified);
    // The admin's try succeeds: failures are counted per user.
    QVERIFY(RecoveryAnswers(m_userId).verify(right));
}

// The count and the pause live in the user's row: five wrong answers another
// run or till gave hold this one's try too, and each try goes on from the
// stored count.
void SecurityQuestionsTest::wrongAnswersCountedWithTheUser()
{
    const QStringList right = {QStringLiteral("Oslo"), QStringLiteral("Rex"), QStringLiteral("Blue")};
    // Five failures with a pause ending an hour from now, as another till could have left them.
    const QString id = userWithTries(QStringLiteral("elsewhere"), 5, QStringLiteral("NOW() + INTERVAL 1 HOUR"), right);
    QVERIFY(!id.isEmpty());
    // Returns the failure count and whether the pause is still ahead, as one "count|flag" string.
    const auto stored = [&] {
        return rows(m_db.connection(), QStringLiteral("SELECT RECOVERY_FAILURES, RECOVERY_NEXT_TRY > NOW() FROM "
                                                      "tblUsers WHERE ID = %1")
                                           .arg(id));
    };
    // Moves the pause one second into the past, so the next try is checked.
    const auto pauseOver = [&] {
        return m_db.exec(QStringLiteral("UPDATE tblUsers SET RECOVERY_NEXT_TRY = NOW() - INTERVAL 1 SECOND WHERE ID = %1")
                             .arg(id));
    };

    QVERIFY(RecoveryAnswers(id).secondsToWait() > 0);
    QVERIFY(!RecoveryAnswers(id).verify(right));
    // The refused try during the pause left the count at 5.
    QCOMPARE(stored(), QStringList{"5|1"});

    QVERIFY(pauseOver());
    QVERIFY(!RecoveryAnswers(id).verify({QStringLiteral("Oslo"), QStringLiteral("Rex"), QStringLiteral("Red")}));
    // A wrong try after the pause raises the count from 5 to 6 and sets a new pause ahead.
    QCOMPARE(stored(), QStringList{"6|1"});

    QVERIFY(pauseOver());
    QVERIFY(RecoveryAnswers(id).verify(right));
    // A right try resets the count to 0 and clears the pause.
    QCOMPARE(stored(), QStringList{"0|NULL"});
}

// Two tills answer for one user at the same moment, the pause just over: the
// other till's wrong try, counted in a unit not yet committed, starts a long
// pause. This till's try, right answers and all, waits for that row and is then
// refused unchecked: one try between the two, and only that one counted.
void SecurityQuestionsTest::twoTillsAtOnceGetOneTry()
{
    const QStringList right = {QStringLiteral("Oslo"), QStringLiteral("Rex"), QStringLiteral("Blue")};
    // Twelve failures and a pause that has just ended, so this till may try.
    const QString id = userWithTries(QStringLiteral("twice"), 12, QStringLiteral("NOW() - INTERVAL 1 SECOND"), right);
    QVERIFY(!id.isEmpty());

    // Lets the main thread start its try only once the other till has counted inside its
    // still-open transaction.
    QSemaphore counted;
    bool otherCounted = false;
    const QString database = m_db.name();
    // The other till runs on its own thread with its own named connection, because a QSqlDatabase
    // connection belongs to the thread that made it.
    std::unique_ptr<QThread> otherTill(QThread::create([&] {
        {
            QSqlDatabase db = openServerConnection(QStringLiteral("OTHER_TILL"), database);
            QSqlQuery query(db);
            // Holds the user's row inside the uncommitted transaction. The semaphore is released
            // even if this fails, so the main thread never waits forever; QVERIFY(otherCounted)
            // then reports the failure.
            otherCounted = query.exec(QStringLiteral("START TRANSACTION"))
                && query.exec(QStringLiteral("UPDATE tblUsers SET RECOVERY_FAILURES = RECOVERY_FAILURES + 1, "
                                             "RECOVERY_NEXT_TRY = NOW() + INTERVAL 5 MINUTE WHERE ID = %1")
                                  .arg(id));
            counted.release();
            // Committed once this till's statement waits for the row (or after a minute, for a build
            // whose try never touches it).
            for (int waited = 0; otherCounted && waited < 60000; waited += 20) {
                // Counts other connections on the same database that are running an UPDATE of
                // tblUsers, which is this till's try waiting for the locked row.
                if (rows(db, QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = ? AND ID "
                                            "<> CONNECTION_ID() AND INFO LIKE 'UPDATE tblUsers%'"),
                         {database})
                        .value(0)
                        .toInt()
                    > 0)
                    break;
                QThread::msleep(20);
            }
            // Releases the row, so the waiting try then sees 13 failures and a pause five minutes
            // ahead.
            query.exec(QStringLiteral("COMMIT"));
            db.close();
        }
        // Called only after the scope above ends, because removeDatabase needs every QSqlDatabase
        // and QSqlQuery on that connection to be gone first.
        QSqlDatabase::removeDatabase(QStringLiteral("OTHER_TILL"));
    }));
    otherTill->start();
    counted.acquire();
    // Blocks on the row the other till holds until it commits.
    const bool verified = RecoveryAnswers(id).verify(right);
    otherTill->wait();
    QVERIFY(otherCounted);
    QVERIFY(!verified);
    // 13 means only the other till's try was counted: this till's refused try did not add to it.
    QCOMPARE(rows(m_db.connection(),
                  QStringLiteral("SELECT RECOVERY_FAILURES, RECOVERY_NEXT_TRY > NOW() FROM tblUsers WHERE ID = %1")
                      .arg(id)),
             QStringList{"13|1"});
}

TILLVANE_TEST_MAIN(SecurityQuestionsTest)
#include "tst_securityquestions.moc"
