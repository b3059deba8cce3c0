/*
 * Turns a product's stored picture file into a label style sheet that uses it as the border image,
 * and reports the path it looked for when the file is absent.
 */
#include "inventory/logic/productpicture.h"

#include <QFileInfo>

namespace {

QString borderImage(const QString& url)
{
    return QStringLiteral("QLabel {border-image:url(") + url + QStringLiteral("); }");
}

} // namespace

ProductPicture productPicture(const QString& imagesFolder, const QString& imageFile)
{
    if (imageFile.isEmpty())
        return {borderImage(QStringLiteral(":/resources/images/NoImageAvailable.jpg")), QString()};
    if (imagesFolder.isEmpty())
        return {borderImage(imageFile), QString()};
    // Only the file name of the stored value is kept, so any folder it carries is dropped.
    const QString path = imagesFolder + QLatin1Char('/') + QFileInfo(imageFile).fileName();
    if (QFileInfo::exists(path))
        return {borderImage(path), QString()};
    return {borderImage(QString()), path};
}
