#include "shell/logic/recoveryanswers.h"

#include "foundation/logic/databasemanager.h"
#include "foundation/logic/passwordhash.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"

#include <QSqlQuery>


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

// Free tries before the pause; the pause doubles from a second up to this.
const int kFreeTries = 5;
const int kLongestPauseSeconds = 300;

} // namespace

int RecoveryAnswers::secondsToWait() const
{
    // The server's clock: every till reads the same pause.
    SqlCall query(inventory(), QStringLiteral("SELECT GREATEST(0, TIMESTAMPDIFF(SECOND, NOW(), RECOVERY_NEXT_TRY)) "
                                              "FROM tblUsers WHERE ID = :uid"));
    query.bind(QStringLiteral(":uid"), m_userId);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

bool RecoveryAnswers::verify(const QStringList& answers, bool* paused) const
{
    // A try during the pause is refused unchecked.
    if (secondsToWait() > 0) {
        if (paused)
            *paused = true;
        return false;
    }
    const bool opened = answersOpen(answers);
    // The try is recorded in the statement that checks the pause: two tills
    // answering at once queue on the user's row, and the second one sees the
    // pause the first one's wrong try started. A wrong try is counted from the
    // stored value; the pause starts at the fifth in a row.
    SqlCall record(inventory(),
                   opened ? QStringLiteral("UPDATE tblUsers SET RECOVERY_FAILURES = 0, RECOVERY_NEXT_TRY = NULL WHERE "
                                           "ID = :uid AND (RECOVERY_NEXT_TRY IS NULL OR RECOVERY_NEXT_TRY <= NOW())")
                          : QStringLiteral("UPDATE tblUsers SET RECOVERY_FAILURES = RECOVERY_FAILURES + 1, "
                                           "RECOVERY_NEXT_TRY = IF(RECOVERY_FAILURES >= :free, NOW() + INTERVAL "
                                           "LEAST(:longest, POW(2, LEAST(RECOVERY_FAILURES - :first, 20))) SECOND, "
                                           "NULL) WHERE ID = :uid AND (RECOVERY_NEXT_TRY IS NULL OR "
                                           "RECOVERY_NEXT_TRY <= NOW())"));
    if (!opened) {
        record.bind(QStringLiteral(":free"), kFreeTries);
        record.bind(QStringLiteral(":first"), kFreeTries);
        record.bind(QStringLiteral(":longest"), kLongestPauseSeconds);
    }
    record.bind(QStringLiteral(":uid"), m_userId);
    // A try that could not be recorded opens nothing either.
    const bool recorded = record.exec() && record.matched();
    if (paused)
        *paused = !recorded;
    return opened && recorded;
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
