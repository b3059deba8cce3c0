#include "shell/logic/recoveryanswers.h"

#include "foundation/logic/databasemanager.h"
#include "shell/logic/queryexec.h"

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
    QSqlQuery* query = DatabaseManager::instance()->inventoryQuery();
    query->prepare(QStringLiteral("SELECT ID FROM tblQuestions WHERE USER_ID = :uid"));
    query->bindValue(QStringLiteral(":uid"), m_userId);
    return execOrLog(query) && query->next();
}

bool RecoveryAnswers::insert(const QStringList& answers) const
{
    bool allStored = true;
    for (int question = 0; question < kQuestionCount; ++question) {
        QSqlQuery* query = DatabaseManager::instance()->inventoryQuery();
        query->prepare(QStringLiteral("INSERT INTO tblQuestions (USER_ID, QUESTION_ID, ANSWER) VALUES (:uid, :qid, :a)"));
        query->bindValue(QStringLiteral(":uid"), m_userId);
        query->bindValue(QStringLiteral(":qid"), question);
        query->bindValue(QStringLiteral(":a"), hash(answers.value(question)));
        allStored = execOrLog(query) && allStored;
    }
    return allStored;
}

bool RecoveryAnswers::update(const QStringList& answers) const
{
    bool allStored = true;
    for (int question = 0; question < kQuestionCount; ++question) {
        QSqlQuery* query = DatabaseManager::instance()->inventoryQuery();
        query->prepare(QStringLiteral("UPDATE tblQuestions SET ANSWER = :a WHERE QUESTION_ID = :q AND USER_ID = :uid"));
        query->bindValue(QStringLiteral(":a"), hash(answers.value(question)));
        query->bindValue(QStringLiteral(":q"), question);
        query->bindValue(QStringLiteral(":uid"), m_userId);
        allStored = execOrLog(query) && allStored;
    }
    return allStored;
}

bool RecoveryAnswers::verify(const QStringList& answers) const
{
    for (int question = 0; question < kQuestionCount; ++question) {
        QSqlQuery* query = DatabaseManager::instance()->inventoryQuery();
        query->prepare(QStringLiteral("SELECT ANSWER FROM tblQuestions WHERE QUESTION_ID = :q AND USER_ID = :uid"));
        query->bindValue(QStringLiteral(":q"), question);
        query->bindValue(QStringLiteral(":uid"), m_userId);
        // Compared here, not in SQL: the column's collation ignores case and accents.
        if (!execOrLog(query) || !query->next() || query->value(0).toString() != hash(answers.value(question)))
            return false;
    }
    return true;
}

bool RecoveryAnswers::remove() const
{
    QSqlQuery* query = DatabaseManager::instance()->inventoryQuery();
    query->prepare(QStringLiteral("DELETE FROM tblQuestions WHERE USER_ID = :uid"));
    query->bindValue(QStringLiteral(":uid"), m_userId);
    return execOrLog(query);
}
