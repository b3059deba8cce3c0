#include "foundation/typeddate.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The format with each number's leading zero optional: "1-2-2022" for
// "dd-MM-yyyy". The year keeps its digits.
QString withoutLeadingZeros(QString format)
{
    for (const char* part : {"dd", "MM", "hh", "HH", "mm", "ss"})
        format.replace(QLatin1String(part), QString(QLatin1Char(part[0])));
    return format;
}

// The date and time the text reads as in the format: in the edit's locale or,
// typed on a keyboard with Latin digits, in the C locale.
QDateTime readAs(const QDateTimeEdit& edit, const QString& text, const QString& format)
{
    for (const QLocale& locale : {edit.locale(), QLocale::c()}) {
        const QDateTime value = locale.toDateTime(text, format);
        if (value.isValid())
            return value;
    }
    return QDateTime();
}

// Whether the text is all of the value in the format, as the edit would show it.
bool isWhole(const QDateTimeEdit& edit, const QString& text, const QDateTime& value, const QString& format)
{
    return edit.locale().toString(value, format) == text || QLocale::c().toString(value, format) == text;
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
        showShown();
        return true;
    default:
        // Enter, Tab, arrows: the typed text first becomes the value.
        finish();
        return false;
    }
}

void TypedDateEntry::type(const QString& text)
{
    if (m_typed.isEmpty()) {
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
    const QString format = m_edit->displayFormat();
    QDateTime value = readAs(*m_edit, typed, format);
    if (!value.isValid())
        value = readAs(*m_edit, typed, withoutLeadingZeros(format));
    // The edit's own text again; a new value replaces it.
    showShown();
    if (withinRange(*m_edit, value)) {
        if (m_edit->displayedSections() & QDateTimeEdit::TimeSections_Mask)
            m_edit->setDateTime(value);
        else
            m_edit->setDate(value.date());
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
