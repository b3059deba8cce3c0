#include "shell/logic/recoveryanswers.h"

#include "foundation/logic/databasemanager.h"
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
    return hashPassword(answer.toUpper());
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
        query.bind(QStringLiteral(":a"), hash(answers.value(question)));
        allStored = query.exec() && allStored;
    }
    return allStored;
}

bool RecoveryAnswers::update(const QStringList& answers) const
{
    bool allStored = true;
    SqlCall query(inventory(),
                  QStringLiteral("UPDATE tblQuestions SET ANSWER = :a WHERE QUESTION_ID = :q AND USER_ID = :uid"));
    for (int question = 0; question < kQuestionCount; ++question) {
        query.bind(QStringLiteral(":a"), hash(answers.value(question)));
        query.bind(QStringLiteral(":q"), question);
        query.bind(QStringLiteral(":uid"), m_userId);
        allStored = query.exec() && query.matched() && allStored;
    }
    return allStored;
}

bool RecoveryAnswers::verify(const QStringList& answers) const
{
    SqlCall query(inventory(),
                  QStringLiteral("SELECT ANSWER FROM tblQuestions WHERE QUESTION_ID = :q AND USER_ID = :uid"));
    for (int question = 0; question < kQuestionCount; ++question) {
        query.bind(QStringLiteral(":q"), question);
        query.bind(QStringLiteral(":uid"), m_userId);
        // Compared here, not in SQL: the column's collation ignores case and accents.
        if (!query.exec() || !query.next() || query.value(0).toString() != hash(answers.value(question)))
            return false;
    }
    return true;
}

bool RecoveryAnswers::remove() const
{
    SqlCall query(inventory(), QStringLiteral("DELETE FROM tblQuestions WHERE USER_ID = :uid"));
    query.bind(QStringLiteral(":uid"), m_userId);
    return query.exec();
}
