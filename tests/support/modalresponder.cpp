/*
 * Answers modal windows from a queue of actions: each answer call queues one and starts a 20 ms
 * timer, and on every tick poll takes the active modal widget, records its title, text and class
 * in seen, and hands it the next action. A window that was just answered does not take a new
 * action, but if it hides and shows again within a second it is given the same action once more.
 * The timer stops only when the queue is empty and no recent answer is still being watched. Also
 * here are test helpers for a one-module role, the first window a click opens and a login prompt.
 */
#include "tests/support/modalresponder.h"

#include "foundation/logic/appcontext.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

namespace {

// How long after an answer the same window showing again counts as the same question.
const qint64 kReshowWindowMs = 1000;

// Both sides are stripped, so "&Yes" matches "Yes".
QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

ModalResponder::ModalResponder(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &ModalResponder::poll);
}

void ModalResponder::answer(QMessageBox::StandardButton button)
{
    answerWith([button](QWidget* window) {
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            if (QAbstractButton* b = box->button(button)) {
                b->click();
                return;
            }
        }
        // Dialogs without standard buttons: accept or reject.
        if (auto* dialog = qobject_cast<QDialog*>(window)) {
            // Ok, Yes, Save and Apply accept; any other button, such as No or Cancel, rejects.
            const bool positive = button == QMessageBox::Ok || button == QMessageBox::Yes
                || button == QMessageBox::Save || button == QMessageBox::Apply;
            positive ? dialog->accept() : dialog->reject();
        } else {
            window->close();
        }
    });
}

void ModalResponder::answerText(const QString& buttonText)
{
    answerWith([buttonText](QWidget* window) {
        // The first button in findChildren order whose text matches is clicked.
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (withoutMnemonic(button->text()) == withoutMnemonic(buttonText)) {
                button->click();
                return;
            }
        }
        qWarning("ModalResponder: no button \"%s\" in %s", qPrintable(buttonText),
                 window->metaObject()->className());
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
    });
}

void ModalResponder::answerWith(std::function<void(QWidget*)> action)
{
    m_actions.enqueue(std::move(action));
    if (!m_timer.isActive())
        m_timer.start();
}

bool ModalResponder::waitDone(int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // qWait keeps the event loop running, so the timer's poll can answer while this waits.
    while (!m_actions.isEmpty() && elapsed.elapsed() < timeoutMs)
        QTest::qWait(10);
    return m_actions.isEmpty();
}

QString ModalResponder::visibleText(QWidget* window)
{
    if (auto* box = qobject_cast<QMessageBox*>(window))
        return box->text();
    QStringList texts;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    for (QTextBrowser* browser : window->findChildren<QTextBrowser*>())
        texts << browser->toPlainText();
    return texts.join(QLatin1Char('\n'));
}

void ModalResponder::poll()
{
    QWidget* window = QApplication::activeModalWidget();
    const bool visible = window && window->isVisible();
    // The last answered window is watched for up to kReshowWindowMs; if it hid after its answer
    // and is the active modal window again within that time, it gets the same action.
    if (m_lastAnswered) {
        if (!m_lastAnswered->isVisible()) {
            m_lastHidden = true;
        } else if (m_lastHidden && window == m_lastAnswered && m_sinceAnswer.elapsed() < kReshowWindowMs) {
            // A dialog shown before its exec() starts can be answered in
            // between; exec() then shows it again: give the same answer again.
            give(window, m_lastAction);
            return;
        }
        if (m_sinceAnswer.elapsed() >= kReshowWindowMs)
            m_lastAnswered = nullptr;
    }
    if (m_actions.isEmpty()) {
        // The timer keeps running while a recent answer is watched, so a re-show within the second
        // is still answered.
        if (!m_lastAnswered)
            m_timer.stop();
        return;
    }
    // A window already answered is skipped, so a dialog that is still closing does not use up the
    // next queued action.
    if (!visible || window == m_lastAnswered)
        return;
    m_lastAnswered = window;
    m_sinceAnswer.start();
    // Recorded before the action runs, since the action may close or delete the window.
    seen.append({window->windowTitle(), visibleText(window), QString::fromLatin1(window->metaObject()->className())});
    give(window, m_actions.dequeue());
}

void ModalResponder::give(QWidget* window, const std::function<void(QWidget*)>& action)
{
    m_lastAction = action;
    m_lastHidden = false;
    // The guard notices if the action deletes the window; a deleted window counts as hidden.
    QPointer<QWidget> guard(window);
    action(window);
    // Hidden right after the answer means a later showing of the same window is a re-show that
    // gets this action again.
    m_lastHidden = !guard || !guard->isVisible();
}

namespace TestSupport {

OneModuleRole::OneModuleRole(int module)
{
    AppContext::instance()->roleName = QStringLiteral("ONE MODULE");
    AppContext::instance()->setPermissions({module});
}

OneModuleRole::~OneModuleRole()
{
    // The one-module permissions are cleared before the administrator role is taken again.
    AppContext::instance()->setPermissions({});
    actAsAdministrator();
}

QString firstWindowOfClick(QAbstractButton* button)
{
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    button->click();
    // An empty title when no modal window was answered within waitDone's default 5000 ms.
    if (!responder.waitDone())
        return QString();
    return responder.seen.value(0).title;
}

std::function<void(QWidget*)> typeServerLogin(const QString& user, const QString& password)
{
    return [user, password](QWidget* prompt) {
        // The prompt needs line edits named lineUserName and lineUserPassword and a button box
        // with an Ok button.
        prompt->findChild<QLineEdit*>(QStringLiteral("lineUserName"))->setText(user);
        prompt->findChild<QLineEdit*>(QStringLiteral("lineUserPassword"))->setText(password);
        prompt->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
}

} // namespace TestSupport
