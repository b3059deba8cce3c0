/*
 * Helpers for dialog tests that read the shared settings store and find dialog widgets by object
 * name; a missing or wrongly typed widget ends the whole run through qFatal, instead of handing
 * back null.
 */
#pragma once

// Drives a settings dialog the way a user does: pages chosen in the list,
// fields typed, Save pressed.

#include "foundation/logic/appcontext.h"
#include "settings/settingsdialog.h"
#include "tests/support/testsupport.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QStackedWidget>

inline QSettings* settings()
{
    return AppContext::instance()->settings;
}

inline QVariant stored(const char* key)
{
    return settings()->value(QLatin1String(key));
}

// Widget defaults to QWidget. findChild also returns null when the object exists but is not of the
// asked type, so a wrong type ends the run too.
template <typename Widget = QWidget>
Widget* field(QWidget* dialog, const char* name)
{
    auto* widget = dialog->findChild<Widget*>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// The contents list row doubles as the page number, so tests pass SettingsDialog page enums here.
inline void showPage(SettingsDialog& dialog, int row)
{
    field<QListWidget>(&dialog, "contentWidget")->setCurrentRow(row);
}

inline int shownPage(SettingsDialog& dialog)
{
    return field<QStackedWidget>(&dialog, "pagesWidget")->currentIndex();
}

inline void type(QWidget* dialog, const char* lineEdit, const QString& text)
{
    field<QLineEdit>(dialog, lineEdit)->setText(text);
}

// Sorted so that a comparison with a fixed list does not depend on the order QSettings reports its
// keys in.
inline QStringList storedKeys()
{
    QStringList keys = settings()->allKeys();
    keys.sort();
    return keys;
}
