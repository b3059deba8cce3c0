#include "shell/logic/recoveryanswers.h"

#include "foundation/logic/databasemanager.h"
#include "foundation/logic/passwordhash.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QSqlQuery>

#include <algorithm>

namespace {

const int kQuestionCount = 3;

} // namespace

RecoveryAnswers::RecoveryAnswers(const QString& userId)
    : m_userId(userId)
{
}

QString RecoveryAnswers::hash(const QString& answer)
{
    return PasswordHash::store(answer.toUpper());
}

bool RecoveryAnswers::exist() const
{
    SqlCall query(inventory(), QStringLiteral("SELECT ID FROM tblQuestions WHERE USER_ID = :uid"));
    query.bind(QStringLiteral(":uid"), m_userId);
    return query.exec() && query.next();
}

bool RecoveryAnswers::insert(const QStringList& answers) const
{
    bool allStored = true;
    SqlCall query(inventory(),
                  QStringLiteral("INSERT INTO tblQuestions (USER_ID, QUESTION_ID, ANSWER) VALUES (:uid, :qid, :a)"));
    for (int question = 0; question < kQuestionCount; ++question) {
        query.bind(QStringLiteral(":uid"), m_userId);
        query.bind(QStringLiteral(":qid"), question);
        const QString form = hash(answers.value(question));
        query.bind(QStringLiteral(":a"), form);
        allStored = !form.isEmpty() && query.exec() && allStored;
    }
    return allStored;
}

bool RecoveryAnswers::update(const QStringList& answers) const
{
    bool allStored = true;
    SqlCall query(inventory(),
                  QStringLiteral("UPDATE tblQuestions SET ANSWER = :a WHERE QUESTION_ID = :q AND USER_ID = :uid"));
    for (int question = 0; question < kQuestionCount; ++question) {
        const QString form = hash(answers.value(question));
        query.bind(QStringLiteral(":a"), form);
        query.bind(QStringLiteral(":q"), question);
        query.bind(QStringLiteral(":uid"), m_userId);
        allStored = !form.isEmpty() && query.exec() && query.matched() && allStored;
    }
    return allStored;
}

namespace {

// Wrong answers in a row per user, and when the next try may come.
struct Failures
{
    int count = 0;
    QDeadlineTimer nextTry;
};

QHash<QString, Failures>& failures()
{
    static QHash<QString, Failures> byUser;
    return byUser;
}

// Free tries before the pause; the pause doubles from a second up to this.
const int kFreeTries = 5;
const qint64 kLongestPauseMs = 300000;

} // namespace

int RecoveryAnswers::secondsToWait() const
{
    const qint64 remaining = failures().value(m_userId).nextTry.remainingTime();
    return remaining <= 0 ? 0 : int((remaining + 999) / 1000);
}

bool RecoveryAnswers::verify(const QStringList& answers) const
{
    if (secondsToWait() > 0)
        return false;
    const bool opened = answersOpen(answers);
    Failures& record = failures()[m_userId];
    if (opened) {
        record = Failures();
        return true;
    }
    ++record.count;
    if (record.count >= kFreeTries) {
        const int doublings = std::min(record.count - kFreeTries, 20);
        record.nextTry = QDeadlineTimer(std::min(kLongestPauseMs, qint64(1000) << doublings));
    }
    return false;
}

bool RecoveryAnswers::answersOpen(const QStringList& answers) const
{
    SqlCall query(inventory(),
                  QStringLiteral("SELECT ANSWER FROM tblQuestions WHERE QUESTION_ID = :q AND USER_ID = :uid"));
    bool oldForms = false;
    for (int question = 0; question < kQuestionCount; ++question) {
        query.bind(QStringLiteral(":q"), question);
        query.bind(QStringLiteral(":uid"), m_userId);
        if (!query.exec() || !query.next())
            return false;
        const PasswordHash::Match match =
            PasswordHash::verify(query.value(0).toString(), answers.value(question).toUpper());
        if (match == PasswordHash::Match::No)
            return false;
        oldForms = oldForms || match == PasswordHash::Match::YesOldForm;
    }
    // Answers of an older build opened once are stored anew in the current form.
    if (oldForms)
        update(answers);
    return true;
}

bool RecoveryAnswers::remove() const
{
    SqlCall query(inventory(), QStringLiteral("DELETE FROM tblQuestions WHERE USER_ID = :uid"));
    query.bind(QStringLiteral(":uid"), m_userId);
    return query.exec();
}
