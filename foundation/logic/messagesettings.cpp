/*
 * Keeps, for each numbered tip key, a flag saying whether its message is shown, backed by the
 * application's QSettings store. numberedTips() is the fixed table of keys and titles. The
 * MessageSettings singleton gets one flag per table key when it is built. load() reads every flag
 * from the store, and save() writes back only those marked changed. flag() gives callers a flag to
 * read or change, and numberedTipTitle() turns a key into its translated title.
 */
#include "foundation/logic/messagesettings.h"

#include "foundation/logic/appcontext.h"

#include <QCoreApplication>
#include <QSettings>

const QVector<NumberedTip>& numberedTips()
{
    // Built once, on the first call. QT_TRANSLATE_NOOP only marks the titles for translation; the
    // lookup is done in numberedTipTitle(). An empty title means the tip has no title to show.
    static const QVector<NumberedTip> tips = {
        {"err_msg_1", QT_TRANSLATE_NOOP("MessageSettings", "Print to PDF")},
        {"err_msg_2", QT_TRANSLATE_NOOP("MessageSettings", "Print to PDF")},
        {"err_msg_3", QT_TRANSLATE_NOOP("MessageSettings", "Quick Tillvane Guide")},
        {"err_msg_4", QT_TRANSLATE_NOOP("MessageSettings", "Return Mode")},
        {"err_msg_5", QT_TRANSLATE_NOOP("MessageSettings", "Login/Logout")},
        {"err_msg_6", ""},
        {"err_msg_7", ""},
        {"err_msg_8", ""},
        {"err_msg_9", ""},
        {"err_msg_10", QT_TRANSLATE_NOOP("MessageSettings", "Product Images")},
        {"err_msg_11", QT_TRANSLATE_NOOP("MessageSettings", "Customer Selection")},
        {"err_msg_12", QT_TRANSLATE_NOOP("MessageSettings", "Sale Details")},
        {"err_msg_13", QT_TRANSLATE_NOOP("MessageSettings", "Point of Sale")},
        {"err_msg_14", QT_TRANSLATE_NOOP("MessageSettings", "Product Management")},
        {"err_msg_15", QT_TRANSLATE_NOOP("MessageSettings", "Purchase Order")},
        {"err_msg_16", QT_TRANSLATE_NOOP("MessageSettings", "Add Product")},
        {"err_msg_17", QT_TRANSLATE_NOOP("MessageSettings", "Print Unit Name")},
        {"err_msg_18", QT_TRANSLATE_NOOP("MessageSettings", "Databases")},
        {"err_msg_19", QT_TRANSLATE_NOOP("MessageSettings", "Edit Inventory")},
        {"err_msg_20", QT_TRANSLATE_NOOP("MessageSettings", "Data Export")},
        {"err_msg_21", QT_TRANSLATE_NOOP("MessageSettings", "Server Settings")},
        {"err_msg_22", QT_TRANSLATE_NOOP("MessageSettings", "Barcode Generator")},
        {"err_msg_23", ""},
        {"err_msg_24", ""},
        {"err_msg_25", ""},
        {"err_msg_26", QT_TRANSLATE_NOOP("MessageSettings", "Purchase Order Expense")},
        {"err_msg_27", QT_TRANSLATE_NOOP("MessageSettings", "Delete Item")},
        {"err_msg_28", QT_TRANSLATE_NOOP("MessageSettings", "Sales Report")},
        {"err_msg_29", QT_TRANSLATE_NOOP("MessageSettings", "User Role")},
        {"err_msg_30", QT_TRANSLATE_NOOP("MessageSettings", "Product Images")},
        {"err_msg_31", QT_TRANSLATE_NOOP("MessageSettings", "Inventory Export")},
        {"err_msg_32", QT_TRANSLATE_NOOP("MessageSettings", "Product Images Folder")},
        {"err_msg_33", QT_TRANSLATE_NOOP("MessageSettings", "Update User")},
        {"err_msg_34", ""},
        {"err_msg_35", ""},
        {"err_msg_36", QT_TRANSLATE_NOOP("MessageSettings", "Customers Import")},
        {"err_msg_37", QT_TRANSLATE_NOOP("MessageSettings", "Vendors Import")},
        {"err_msg_38", QT_TRANSLATE_NOOP("MessageSettings", "Barcode Generator")},
        {"err_msg_39", QT_TRANSLATE_NOOP("MessageSettings", "Receive Stock")},
        {"err_msg_40", QT_TRANSLATE_NOOP("MessageSettings", "Receive Stock")},
        {"err_msg_41", QT_TRANSLATE_NOOP("MessageSettings", "Pending Payment")},
        {"err_msg_42", QT_TRANSLATE_NOOP("MessageSettings", "Hide or Show Columns")},
        {"err_msg_43", QT_TRANSLATE_NOOP("MessageSettings", "Print Direction")},
        {"err_msg_44", QT_TRANSLATE_NOOP("MessageSettings", "Buttons Layout")},
        {"err_msg_45", QT_TRANSLATE_NOOP("MessageSettings", "Hide or Show Columns")},
        {"err_msg_46", QT_TRANSLATE_NOOP("MessageSettings", "Email")},
        {"err_msg_47", QT_TRANSLATE_NOOP("MessageSettings", "Secondary Print to PDF")},
        {"err_msg_48", ""},
        {"err_msg_49", ""},
    };
    return tips;
}

QString numberedTipTitle(const QString& key)
{
    // A plain linear scan of about fifty entries, stopping at the first key that matches.
    for (const NumberedTip& tip : numberedTips()) {
        if (key == QLatin1String(tip.key))
            return *tip.title ? QCoreApplication::translate("MessageSettings", tip.title) : QString();
    }
    // A key that is not in the table also gives an empty string.
    return QString();
}

MessageSettings* MessageSettings::instance()
{
    // Built on the first instance() call, so the constructor has filled the flags before any
    // load() runs.
    static MessageSettings settings;
    return &settings;
}

MessageSettings::MessageSettings()
{
    // Each table key gets an entry here, so load() reads it even if no screen has asked for it
    // yet.
    for (const NumberedTip& tip : numberedTips())
        m_flags.insert(QString::fromLatin1(tip.key), MessageFlag());
}

void MessageSettings::load()
{
    // AppContext's settings must be set before load() or save() is called, since the pointer is
    // used without a check.
    QSettings* store = AppContext::instance()->settings;
    for (auto it = m_flags.begin(); it != m_flags.end(); ++it)
        it->show = store->value(it.key(), true).toBool();
}

void MessageSettings::save()
{
    QSettings* store = AppContext::instance()->settings;
    for (auto it = m_flags.cbegin(); it != m_flags.cend(); ++it) {
        // Untouched flags are not written, so their keys stay out of the store and read as shown
        // on the next load().
        if (it->changed)
            store->setValue(it.key(), it->show);
    }
}

MessageFlag& MessageSettings::flag(const QString& key)
{
    auto it = m_flags.find(key);
    // A key outside the table still gets an entry, so the reference returned is always to a real
    // flag, and save() can store it once it is marked changed. It starts as MessageFlag{false,
    // false}, not the default MessageFlag() that the constructor uses.
    if (it == m_flags.end())
        it = m_flags.insert(key, MessageFlag{false, false});
    return *it;
}
