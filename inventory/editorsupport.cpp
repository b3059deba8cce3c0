/*
 * Gives the product and stock editors their shared context, which is the settings, the locale and
 * the inventory database, taken from the application and database singletons. It also drives the
 * editors' status label: flashStatus colours it by mode, and priceTypedWithTax converts a price
 * typed with tax, leaving a flagged red notice when no price reaches it.
 */
#include "inventory/editorsupport.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/money.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSqlDatabase>

namespace EditorSupport {

QSettings* settings()
{
    return AppContext::instance()->settings;
}

const QLocale& appLocale()
{
    return *AppContext::instance()->locale;
}

QSqlDatabase inventoryDatabase()
{
    return *DatabaseManager::instance()->inventoryDatabase();
}

void processPendingEvents()
{
    // Excluding user input lets pending paints and timers run without delivering clicks or key
    // presses made meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void flashStatus(QLabel* label, const QString& parentStyle, const QString& text, int mode)
{
    if (mode == 0)
        label->setStyleSheet(QStringLiteral("QLabel {background-color: red; color:white }"));
    else if (mode == 1)
        label->setStyleSheet(QStringLiteral("QLabel {background-color: green; color:white }"));
    else
        label->setStyleSheet(parentStyle);
    label->setText(text);
}

double priceTypedWithTax(QLabel* status, const Money& money, double typed, double rate)
{
    // The flag lives as a dynamic property on the label, so it persists between calls and belongs
    // to that label alone.
    static const char kNotice[] = "priceNotice";
    bool reachable = false;
    const double price = money.withoutTax(typed, rate, &reachable);
    if (reachable) {
        // Only a notice this function put there is cleared; a message set through flashStatus
        // stays.
        if (status->property(kNotice).toBool())
            status->clear();
        status->setProperty(kNotice, false);
        return price;
    }
    const int places = money.decimalPlaces();
    const QString notice = QCoreApplication::translate("EditorSupport",
                                                       "No price without tax gives %1 with tax at %2 %: %3 will be "
                                                       "charged.")
                               .arg(appLocale().toString(typed, 'f', places), appLocale().toString(rate, 'g', 6),
                                    appLocale().toString(money.withTax(price, rate), 'f', places));
    status->setStyleSheet(QStringLiteral("QLabel {background-color: red; color:white }"));
    status->setText(notice);
    status->setProperty(kNotice, true);
    // The unreachable case still returns withoutTax's result, and the notice shows withTax of that
    // same price, the amount that will be charged.
    return price;
}

} // namespace EditorSupport
