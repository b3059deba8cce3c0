#pragma once

#include "foundation/logic/columnvisibilitylist.h"

#include <QList>
#include <QString>

class QLocale;
class QSettings;
class QWidget;

// The process-wide application context: settings store, number locale, date and
// time formats, theme, main window and the logged-in user with the modules the
// user's role is granted. Created on first use, destroyed at process exit.
class AppContext
{
public:
    static AppContext* instance();

    QString dateFormat() const { return m_dateFormat; }
    QString timeFormat() const { return m_timeFormat; }
    QString theme() const { return m_theme; }

    void loadDateFormat();
    void loadTimeFormat();
    void reloadLocale();

    // A select-list item that lets the server format a date column in the
    // display format: " DATE_FORMAT(column,'%d/%m/%Y') as 'alias'".
    QString sqlDateFormatExpression(const QString& column, const QString& alias) const;
    // The date back from such a text, "%1" standing for the text: the sort
    // expression of a PagedQueryModel's formatted date column.
    QString sqlDateSortExpression() const;
    // Where a folder chooser starts: "RECENT_LOCATION", or the folder of the
    // file a file chooser stored there (a folder chooser started at a file
    // offers that file, which it cannot accept).
    QString recentFolder() const;
    bool hasPermission(int module) const;
    QString currentUserName();
    void setPermissions(QList<int> modules);

    QWidget* mainWindow = nullptr;
    QString loginName;
    QString roleId = QStringLiteral("-1");
    QString roleName;
    QList<int> permittedModules;
    // A login or an unlocking without login is in force; logout ends it (the
    // names above stay until the next login).
    bool sessionOpen = false;
    QString m_timeFormat;
    QString m_dateFormat;
    QLocale* locale = nullptr;
    ColumnVisibilityList salesColumns;
    ColumnVisibilityList saleDetailsColumns;
    ColumnVisibilityList inventoryColumns;
    ColumnVisibilityList productColumns;
    ColumnVisibilityList productStockColumns;
    ColumnVisibilityList reportViewerColumns;
    QString m_theme = QStringLiteral("light");
    QSettings* settings = nullptr;

    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

private:
    // The display format in MySQL's words, quoted: "'%d/%m/%Y'".
    QString sqlDateFormat() const;

    AppContext();
    ~AppContext();
};

// The running program's settings store.
inline QSettings* appSettings()
{
    return AppContext::instance()->settings;
}
