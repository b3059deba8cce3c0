/*
 * Installs the key guide PDF carried in the program's resources into the generic data folder.
 * install first deletes any earlier copy through removeOld, then makes the folder and copies the
 * resource. Each failure leaves a translated message in *error and returns false.
 */
#include "pos/logic/shortcutguide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const char kResource[] = ":/resources/docs/pos_shortcut_keys.pdf";

QString translate(const char* text)
{
    return QCoreApplication::translate("CPOS", text);
}

bool removeOld(const QString& target, QString* error)
{
    QFile old(target);
    // A missing file counts as removed, because QFile::copy will not write over a file that
    // already exists.
    if (!old.exists() || old.remove())
        return true;
    // A copy made read-only (as resources are) is given write permission first.
    old.setPermissions(old.permissions() | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::WriteOwner);
    if (old.remove())
        return true;
    *error = translate("The old guide %1 could not be removed: %2").arg(target, old.errorString());
    return false;
}

} // namespace

namespace ShortcutGuide {

QString targetPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/pos_shortcut_keys.pdf");
}

bool install(QString* error)
{
    const QString target = targetPath();
    if (!removeOld(target, error))
        return false;
    // The result of mkpath is not checked: if the folder is missing, the copy's errorString
    // reports it.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile resource(QString::fromLatin1(kResource));
    if (resource.copy(target))
        return true;
    *error = translate("The guide could not be copied to %1: %2").arg(target, resource.errorString());
    return false;
}

} // namespace ShortcutGuide
