#include "foundation/logic/appcontext.h"

#include "foundation/logic/constants.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

namespace {

struct DateFormatRow
{
    const char* setting;
    const char* display;
    const char* sql;
};

// "DATE_FORMAT" setting -> Qt display format and MySQL format: dates show and
// print as the setting names them.
const DateFormatRow kDateFormats[] = {
    {"YYYY/MM/DD", "yyyy/MM/dd", "'%Y/%m/%d'"},
    {"MM/DD/YYYY", "MM/dd/yyyy", "'%m/%d/%Y'"},
    {"DD/MM/YYYY", "dd/MM/yyyy", "'%d/%m/%Y'"},
};

const DateFormatRow* dateFormatRow(const QString& setting)
{
    for (const DateFormatRow& row : kDateFormats) {
        if (setting == QLatin1String(row.setting))
            return &row;
    }
    return nullptr;
}

QString storedDateFormat(const QSettings* settings)
{
    return settings->value(QStringLiteral("DATE_FORMAT"), QStringLiteral("YYYY/MM/DD")).toString();
}

} // namespace

AppContext* AppContext::instance()
{
    // A function-local static is destroyed at process exit, after main returned.
    static AppContext context;
    return &context;
}

AppContext::AppContext()
    : settings(new QSettings(QString::fromLatin1(ORGANIZATION_NAME), QString::fromLatin1(APPLICATION_NAME)))
{
    // The settings hold the server's password: readable by their owner only.
    if (QFile::exists(settings->fileName()))
        QFile::setPermissions(settings->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    loadDateFormat();
    loadTimeFormat();
    if (settings->contains(QStringLiteral("locale_lang_index")))
        reloadLocale();
    else
        locale = new QLocale();
}

AppContext::~AppContext()
{
    delete settings;
    delete locale;
}

void AppContext::loadDateFormat()
{
    // Unknown values keep the format in force; the settings page never writes one.
    if (const DateFormatRow* row = dateFormatRow(storedDateFormat(settings)))
        m_dateFormat = QString::fromLatin1(row->display);
}

void AppContext::loadTimeFormat()
{
    switch (settings->value(QStringLiteral("time_format"), 0).toInt()) {
    case 0:
        m_timeFormat = QStringLiteral("hh:mm:ss");
        break;
    case 1:
        m_timeFormat = QStringLiteral("h:mm:ss AP");
        break;
    default:
        m_timeFormat = QStringLiteral("h:mm:ss ap");
        break;
    }
}

void AppContext::reloadLocale()
{
    delete locale;
    const auto language = static_cast<QLocale::Language>(settings->value(QStringLiteral("locale_lang_index")).toInt());
    locale = new QLocale(language, QLocale::AnyCountry);
}

QString AppContext::recentFolder() const
{
    const QString recent = settings->value(QStringLiteral("RECENT_LOCATION")).toString();
    if (recent.isEmpty() || QFileInfo(recent).isDir())
        return recent;
    return QFileInfo(recent).absolutePath();
}

QString AppContext::sqlDateFormat() const
{
    // An unknown stored value falls back to the ISO order, as the display does.
    const DateFormatRow* row = dateFormatRow(storedDateFormat(settings));
    return QString::fromLatin1(row ? row->sql : kDateFormats[0].sql);
}

QString AppContext::sqlDateSortExpression() const
{
    return QStringLiteral("STR_TO_DATE(%1,") + sqlDateFormat() + QLatin1Char(')');
}

QString AppContext::sqlDateFormatExpression(const QString& column, const QString& alias) const
{
    const QString sqlFormat = sqlDateFormat();
    // The alias is often a translated column title: quoted as an identifier, so
    // an apostrophe in it (French "Date d'envoi") stays part of the name.
    QString quoted = alias;
    quoted.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QStringLiteral(" DATE_FORMAT(") + column + QLatin1Char(',') + sqlFormat + QStringLiteral(") as `") + quoted
        + QLatin1Char('`');
}

bool AppContext::hasPermission(int module) const
{
    return roleName == QLatin1String("ADMINISTRATOR") || permittedModules.contains(module);
}

QString AppContext::currentUserName()
{
    if (loginName.isEmpty())
        loginName = QStringLiteral("NO LOGGED IN USER");
    return loginName;
}

void AppContext::setPermissions(QList<int> modules)
{
    permittedModules = std::move(modules);
}
