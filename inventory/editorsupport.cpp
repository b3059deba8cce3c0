#include "inventory/editorsupport.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"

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

} // namespace EditorSupport
