#include "foundation/typeddate.h"

#include "foundation/logic/datetext.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>

#include <algorithm>

namespace {

// The date and time the text reads as in the format: in the edit's locale or,
// typed on a keyboard with Latin digits, in the C locale.
QDateTime readAs(const QDateTimeEdit& edit, const QString& text, const QString& format)
{
    for (const QLocale& locale : {edit.locale(), QLocale::c()}) {
        const QDateTime value = DateText::read(text, format, locale);
        if (value.isValid())
            return value;
    }
    return QDateTime();
}

// Whether the text is all of the value in the format, as the edit would show it.
bool isWhole(const QDateTimeEdit& edit, const QString& text, const QDateTime& value, const QString& format)
{
    const QString written = DateText::withFormatSeparators(text, format);
    return edit.locale().toString(value, format) == written || QLocale::c().toString(value, format) == written;
}

// Digits alone are typed into the section under the cursor; a separator or a
// letter makes the text a whole date.
bool isWholeDateTyping(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar character) { return !character.isDigit(); });
}

bool withinRange(const QDateTimeEdit& edit, const QDateTime& value)
{
    return value.isValid() && value >= edit.minimumDateTime() && value <= edit.maximumDateTime();
}

} // namespace

void TypedDateEntry::install(QDateTimeEdit* edit)
{
    if (!edit->findChild<TypedDateEntry*>(QString(), Qt::FindDirectChildrenOnly))
        edit->installEventFilter(new TypedDateEntry(edit));
}

TypedDateEntry::TypedDateEntry(QDateTimeEdit* edit)
    : QObject(edit)
    , m_edit(edit)
    , m_line(edit->findChild<QLineEdit*>())
{
    connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this] { m_refused.clear(); });
}

bool TypedDateEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit || m_replaying || !m_line)
        return false;
    if (event->type() == QEvent::FocusOut) {
        finish();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    const bool typing = !text.isEmpty() && text.at(0).isPrint()
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typing) {
        type(text);
        return true;
    }
    if (m_typed.isEmpty())
        return false;
    switch (key->key()) {
    case Qt::Key_Backspace:
        m_typed.chop(1);
        showTyped();
        return true;
    case Qt::Key_Escape:
        m_typed.clear();
        m_refused.clear();
        showShown();
        return true;
    default:
        // Enter, Tab, arrows: the typed text first becomes the value.
        finish();
        if (m_refused.isEmpty() || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
            return false;
        // The Enter answers the refusal, never the form's default button.
        sayRefused();
        return true;
    }
}

void TypedDateEntry::type(const QString& text)
{
    if (m_typed.isEmpty()) {
        m_refused.clear();
        m_startCursor = m_line->cursorPosition();
        m_startSelection = m_line->selectionStart();
        m_selectionLength = m_line->selectedText().size();
        m_shown = m_line->text();
    }
    m_typed += text;
    showTyped();
    // A text complete in the format needs no Enter to count.
    const QString format = m_edit->displayFormat();
    const QDateTime value = readAs(*m_edit, m_typed, format);
    if (withinRange(*m_edit, value) && isWhole(*m_edit, m_typed, value, format))
        finish();
}

void TypedDateEntry::showTyped()
{
    // Unseen by the edit, which would read each step as a date of its own.
    const QSignalBlocker blocker(m_line);
    m_line->setText(m_typed);
}

void TypedDateEntry::showShown()
{
    const QSignalBlocker blocker(m_line);
    m_line->setText(m_shown);
}

void TypedDateEntry::finish()
{
    if (m_typed.isEmpty())
        return;
    const QString typed = m_typed;
    m_typed.clear();
    const QDateTime value = readAs(*m_edit, typed, m_edit->displayFormat());
    // The edit's own text again; a new value replaces it.
    showShown();
    if (withinRange(*m_edit, value)) {
        if (m_edit->displayedSections() & QDateTimeEdit::TimeSections_Mask)
            m_edit->setDateTime(value);
        else
            m_edit->setDate(value.date());
        return;
    }
    if (isWholeDateTyping(typed)) {
        m_refused = typed;
        return;
    }
    m_replaying = true;
    if (m_selectionLength > 0)
        m_line->setSelection(m_startSelection, m_selectionLength);
    else
        m_line->setCursorPosition(m_startCursor);
    for (const QChar character : typed) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(m_edit, &press);
    }
    m_replaying = false;
}

void TypedDateEntry::sayRefused()
{
    const QString text =
        tr("\"%1\" is not a date in the form %2.").arg(m_refused, DateText::form(m_edit->displayFormat()));
    QMessageBox box(QMessageBox::Warning, m_edit->window()->windowTitle(), text, QMessageBox::Ok, m_edit->window());
    box.setTextFormat(Qt::PlainText);
    box.exec();
    m_edit->setFocus();
}

bool TypedDateEntry::takeTyped(QWidget* form)
{
    const QList<TypedDateEntry*> entries = form->findChildren<TypedDateEntry*>();
    for (TypedDateEntry* entry : entries)
        entry->finish();
    for (TypedDateEntry* entry : entries) {
        if (entry->m_refused.isEmpty() || !entry->m_edit->isVisibleTo(form) || !entry->m_edit->isEnabled())
            continue;
        entry->sayRefused();
        return false;
    }
    return true;
}
