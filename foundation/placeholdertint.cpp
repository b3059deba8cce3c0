/*
 * An application-wide event filter recolours the placeholder text of line edits and text edits
 * whenever they are polished or their palette or style changes. For each colour group, tint sets
 * PlaceholderText to the midpoint of Text and Base. It writes the palette back only when a colour
 * differed.
 */
#include "foundation/placeholdertint.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

QColor halfway(const QColor& from, const QColor& to)
{
    // Integer average of each channel, with alpha dropped; black text (0,0,0) on a white base
    // (255,255,255) gives (127,127,127).
    return QColor((from.red() + to.red()) / 2, (from.green() + to.green()) / 2, (from.blue() + to.blue()) / 2);
}

// Fields that show a placeholder while empty.
bool hasPlaceholder(QObject* object)
{
    return qobject_cast<QLineEdit*>(object) || qobject_cast<QTextEdit*>(object) || qobject_cast<QPlainTextEdit*>(object);
}

void tint(QWidget* field)
{
    QPalette palette = field->palette();
    bool changed = false;
    // All three groups, so a focused, unfocused or disabled field each gets its own midpoint.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor wanted = halfway(palette.color(group, QPalette::Text), palette.color(group, QPalette::Base));
        changed = changed || palette.color(group, QPalette::PlaceholderText) != wanted;
        palette.setColor(group, QPalette::PlaceholderText, wanted);
    }
    // The change comes back as PaletteChange, which then finds nothing to do.
    if (changed)
        field->setPalette(palette);
}

} // namespace

void PlaceholderTint::install()
{
    // A second install returns here; the filter's parent is the application, which deletes it.
    static PlaceholderTint* filter = nullptr;
    if (filter)
        return;
    filter = new PlaceholderTint(qApp);
    qApp->installEventFilter(filter);
}

bool PlaceholderTint::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        if (hasPlaceholder(watched))
            tint(static_cast<QWidget*>(watched));
        break;
    default:
        break;
    }
    // Always false, so every event still reaches its widget.
    return false;
}
