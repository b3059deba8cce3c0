#pragma once

#include "foundation/tillvanedialog.h"

#include <QStringList>

class QPushButton;

namespace Ui {
class SecurityQuestions;
}

// Stores one user's answers to the three password-recovery questions or, in
// verification mode, checks typed answers against the stored ones.
class SecurityQuestions : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit SecurityQuestions(QWidget* parent);
    ~SecurityQuestions() override;

    void setUser(QString userId, QString userName);
    // Focuses the first blank answer; false when there is one.
    bool allAnswered();
    void verifyAnswers();

    // Set by the caller before exec(): Save then verifies instead of storing.
    bool verifyMode = false;
    // Set by a successful verification; read after exec().
    bool verified = false;

    // The Save button; in verification mode the caller captions it "Verify".
    QPushButton* pushSave;

private slots:
    void on_pushSave_clicked();
    void on_pushClose_clicked();

private:
    QStringList answers() const;
    void storeAnswers();

    Ui::SecurityQuestions* ui;
    QString userId;
    QString userName;
    bool answersExist = false;
};
