#pragma once

#include <QObject>
#include <QString>

class QDateTimeEdit;
class QLineEdit;
class QWidget;

// Lets a whole date be typed into a date edit in its display format. Qt's edit
// types into one section at a time, so "01/12/2022" typed over a shown date
// passes through "01/12/1" and lands elsewhere. Here the typed characters are
// kept and shown as one text and become the date once they read as one in the
// format (DateText::read: "-" or "." may stand for "/"). Digits alone that
// read as no date go to the edit's own section typing; any other text that
// reads as no date is refused: the edit keeps its date, says so in a box when
// the text ends with Enter, and takeTyped() says so before the form stores or
// searches anything.
class TypedDateEntry : public QObject
{
    Q_OBJECT

public:
    // Installs itself on the edit, which owns it.
    static void install(QDateTimeEdit* edit);
    // Makes what was typed into the form's date fields their dates; false,
    // after saying so in a box and giving that field the keyboard, when a
    // shown field holds a refused text.
    static bool takeTyped(QWidget* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TypedDateEntry(QDateTimeEdit* edit);

    void type(const QString& text);
    void showTyped();
    void showShown();
    // Takes the typed text as the edit's value when it reads as one; otherwise
    // gives it to the edit key by key, as if this filter were not there.
    void finish();
    // The refusal in a box over the edit's window; the edit then has the keyboard.
    void sayRefused();

    QDateTimeEdit* m_edit;
    QLineEdit* m_line;
    QString m_typed;
    QString m_shown; // the edit's text when the typing began
    QString m_refused; // typed, read as no date; cleared by the next typing or date
    int m_startCursor = 0;
    int m_startSelection = 0;
    int m_selectionLength = 0;
    bool m_replaying = false;
};
