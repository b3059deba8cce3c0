#pragma once

#include <QString>

// How a picture label shows a product's picture (IMAGE_FILE) as its border image.
struct ProductPicture
{
    QString styleSheet;
    QString missingPath; // the looked-for file when it is not in the images folder
};

// An empty image file shows the no-image picture; with an images folder the
// file's name is looked up in that folder; without one the stored value is used.
ProductPicture productPicture(const QString& imagesFolder, const QString& imageFile);
