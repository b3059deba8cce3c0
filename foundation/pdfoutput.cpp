#include "foundation/pdfoutput.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/ownerfile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

QString fixedPdfPath(const QString& fileName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // A fresh account has no data folder yet; without it the PDF would not be written.
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + fileName;
}

void clearFixedPdfFile(const QString& path)
{
    // A report names sales, costs and customers: the new file is its owner's only.
    if (makeOwnerOnlyFile(path))
        return;
    QMessageBox::warning(AppContext::instance()->mainWindow, QCoreApplication::translate("ReportPrinter", "PDF Print"),
                         QCoreApplication::translate("ReportPrinter",
                                                     "File [%1] is already opened, or locked. Please close this PDF "
                                                     "file and print again.")
                             .arg(QFileInfo(path).absoluteFilePath()),
                         QMessageBox::Ok);
}

void openWrittenFile(const QString& path, QWidget* parent)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(absolute)))
        return;
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("WrittenFile", "File Written"),
                    QCoreApplication::translate("WrittenFile",
                                                "The file was written to:\n%1\n\nNo program could be started to show "
                                                "it; please open it from that folder.")
                        .arg(QDir::toNativeSeparators(absolute)),
                    QMessageBox::Ok, parent ? parent : AppContext::instance()->mainWindow);
    // A path is shown as it is, whatever characters it holds.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}
