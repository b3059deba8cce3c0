#include "foundation/pdfoutput.h"

#include "foundation/logic/appcontext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

QString fixedPdfPath(const QString& fileName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // A fresh account has no data folder yet; without it the PDF would not be written.
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + fileName;
}

void clearFixedPdfFile(const QString& path)
{
    QFile file(path);
    if (!file.exists() || file.remove())
        return;
    file.setPermissions(file.permissions() | QFileDevice::ReadOther | QFileDevice::WriteOther);
    if (file.remove())
        return;
    QMessageBox::warning(AppContext::instance()->mainWindow, QCoreApplication::translate("ReportPrinter", "PDF Print"),
                         QCoreApplication::translate("ReportPrinter",
                                                     "File [%1] is already opened, or locked. Please close this PDF "
                                                     "file and print again.")
                             .arg(QFileInfo(path).absoluteFilePath()),
                         QMessageBox::Ok);
}
