#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QTimer>
#include <functional>

// Answers the modal boxes and dialogs a test opens, in the order they appear,
// and records what each showed.
class ModalResponder : public QObject
{
    Q_OBJECT

public:
    struct Seen
    {
        QString title;
        QString text;      // a message box's text, or the texts of a dialog's labels joined by '\n'
        QString className; // the window's class, e.g. "QMessageBox" or "ErrorDialog"
    };

    explicit ModalResponder(QObject* parent = nullptr);

    // Queue the answer to the next modal window.
    void answer(QMessageBox::StandardButton button);
    void answerText(const QString& buttonText); // clicks the button with this text ('&' ignored)
    void answerWith(std::function<void(QWidget*)> action);

    // Waits until every queued answer was given.
    bool waitDone(int timeoutMs = 5000);
    int pending() const { return m_actions.size(); }

    QList<Seen> seen;

    // The text a window shows: a message box's text, or its labels' texts.
    static QString visibleText(QWidget* window);

private:
    void poll();
    void give(QWidget* window, const std::function<void(QWidget*)>& action);

    QQueue<std::function<void(QWidget*)>> m_actions;
    QPointer<QWidget> m_lastAnswered;
    std::function<void(QWidget*)> m_lastAction;
    bool m_lastHidden = false;
    QElapsedTimer m_sinceAnswer;
    QTimer m_timer;
};
