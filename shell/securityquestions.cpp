/*
 * Runs the security-questions dialog for one user. setUser must come first: it records the user id
 * and whether stored answers exist, and storeAnswers uses that to choose between update and
 * insert. Save first requires all three answers to be non-blank. It then stores them or, with
 * verifyMode set, checks them through RecoveryAnswers and sets verified. The answers always travel
 * in the order of the three line edits.
 */
#include "shell/securityquestions.h"
#include "ui_securityquestions.h"

#include "shell/logic/recoveryanswers.h"

#include <QMessageBox>
#include <QScroller>

SecurityQuestions::SecurityQuestions(QWidget* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::SecurityQuestions)
{
    ui->setupUi(this);
    pushSave = ui->pushSave;
    // Lets a left-button drag scroll the answer area kinetically.
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    ui->line_a0->setFocus();
}

SecurityQuestions::~SecurityQuestions()
{
    delete ui;
}

void SecurityQuestions::setUser(QString userId, QString userName)
{
    this->userId = userId;
    this->userName = userName;
    ui->labelUserName->setText(userName);
    // Decides whether the first Save updates existing rows or inserts new ones.
    answersExist = RecoveryAnswers(userId).exist();
}

QStringList SecurityQuestions::answers() const
{
    return {ui->line_a0->text(), ui->line_a1->text(), ui->line_a2->text()};
}

bool SecurityQuestions::allAnswered()
{
    for (QLineEdit* answer : {ui->line_a0, ui->line_a1, ui->line_a2}) {
        // Whitespace-only answers count as blank, but answers() still hands on the untrimmed text.
        if (answer->text().trimmed().isEmpty()) {
            answer->setFocus();
            return false;
        }
    }
    return true;
}

void SecurityQuestions::on_pushSave_clicked()
{
    if (!allAnswered()) {
        QMessageBox::warning(this, tr("Error"), tr("Please answer all questions."));
        return;
    }
    if (verifyMode)
        verifyAnswers();
    else
        storeAnswers();
}

void SecurityQuestions::storeAnswers()
{
    const RecoveryAnswers stored(userId);
    const bool updating = answersExist;
    // Insert or update follows answersExist, as read by setUser or set by an earlier successful
    // save.
    if (!(updating ? stored.update(answers()) : stored.insert(answers()))) {
        QMessageBox::warning(this, tr("Security Questions"),
                             tr("Error occurred while saving security answers. Please try again."));
        return;
    }
    // From now on a further Save replaces these rows instead of adding three more.
    answersExist = true;
    if (updating)
        QMessageBox::information(this, tr("Security Questions"),
                                 tr("Security answers have been updated successfully. You will be asked to answer "
                                    "these questions in the case of forgotten password. Please write down these "
                                    "answers in a safe place."));
    else
        QMessageBox::information(this, tr("Security Questions"),
                                 tr("Security answers have been added successfully. You will be asked to answer these "
                                    "questions in the case of forgotten password. Please write down these answers in "
                                    "a safe place."));
}

void SecurityQuestions::verifyAnswers()
{
    const RecoveryAnswers stored(userId);
    bool paused = false;
    // verified takes verify's result whatever message follows, including while a pause is
    // reported.
    verified = stored.verify(answers(), &paused);
    // The pause may have been started by another till's try a moment ago.
    const int wait = paused ? stored.secondsToWait() : 0;
    // A running pause outranks the verdict; when paused is set but the wait is 0, the verdict
    // messages are shown instead.
    if (wait > 0) {
        QMessageBox::warning(this, tr("Security Questions"),
                             tr("Too many wrong answers. Please try again in %1 s.").arg(wait));
    } else if (verified) {
        QMessageBox::information(this, tr("Security Questions"),
                                 tr("Verified successfully. Now you will be logged into the system, and from Users "
                                    "dialog you can reset you password."));
        // Only success closes the dialog; a failure or a pause keeps it open for another try.
        close();
    } else {
        QMessageBox::warning(this, tr("Security Questions"), tr("Not verified successfully. Please try again."));
    }
}

void SecurityQuestions::on_pushClose_clicked()
{
    close();
}
