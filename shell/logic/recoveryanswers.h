#pragma once

#include <QString>
#include <QStringList>

// One user's answers to the three password-recovery questions in tblQuestions
// (QUESTION_ID 0, 1, 2). Answers are stored only in the password form
// (PasswordHash) of the upper-cased answer, so they match regardless of letter case.
class RecoveryAnswers
{
public:
    explicit RecoveryAnswers(const QString& userId);

    // A new stored form of the answer (empty only when hashing failed).
    static QString hash(const QString& answer);

    // Whether the user has stored answers.
    bool exist() const;
    // Store three answers as new rows, or replace the stored ones. All three
    // statements run even when one fails; true when all succeeded.
    bool insert(const QStringList& answers) const;
    bool update(const QStringList& answers) const;
    // True when each of the three answers opens its stored form; forms of an
    // older build are then replaced by current ones. After five wrong tries
    // in a row each further one waits a pause that doubles from a second up
    // to five minutes; a try during it is refused unchecked (*paused set, as
    // for a try that could not be recorded). The count and the pause are kept
    // in the user's row, for every run and till, and each try is recorded in
    // the statement that checks the pause.
    bool verify(const QStringList& answers, bool* paused = nullptr) const;
    // The seconds the user's next try still has to wait, 0 when it may come now.
    int secondsToWait() const;
    // Removes the user's answers; true when the statement succeeded.
    bool remove() const;

private:
    bool answersOpen(const QStringList& answers) const;

    QString m_userId;
};
