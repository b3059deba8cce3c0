#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

// Show-again state of one numbered tip.
struct MessageFlag
{
    bool show = true;     // the tip is shown when asked for
    bool changed = false; // set by the user in this run; written by save()
};

// One numbered tip: its help key and the title the showing screen passes.
// The help texts belong to the screens that show the tips.
struct NumberedTip
{
    const char* key;
    const char* title; // empty for the keys no screen shows
};

// The 49 numbered tips "err_msg_1" .. "err_msg_49", in number order.
const QVector<NumberedTip>& numberedTips();

// The translated title of a numbered tip; empty for an unknown or unused key.
QString numberedTipTitle(const QString& key);

// Process-wide registry of the show-again flag of every help key, kept in the
// settings store under the key's own name.
class MessageSettings : public QObject
{
    Q_OBJECT

public:
    static MessageSettings* instance();

    void load();
    void save();

    // A key not in the map is inserted with show false, so such a tip never shows.
    MessageFlag& flag(const QString& key);

private:
    MessageSettings();

    QMap<QString, MessageFlag> m_flags;
};
