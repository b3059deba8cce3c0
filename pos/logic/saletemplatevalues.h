#pragma once

#include "pos/logic/saledocument.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QVariant>

// What the sale receipt and invoice templates print for each of their tokens,
// from the sale as the screen shows it.
class SaleTemplateValues
{
    Q_DECLARE_TR_FUNCTIONS(SaleTemplateValues)

public:
    struct Options
    {
        bool printCompanyInfo = true; // company name, address and contact
        bool printCompanyLogo = true;
        int logoSize = 20; // the logo is 6 times this wide
    };

    SaleTemplateValues(const SaleDocument& document, const Options& options);

    // The template of a mode, with or without the tax columns.
    static QString templatePath(bool invoiceMode, bool taxEnabled);

    // The text of a token for the line at record (counted from 0); an invalid
    // value for a token that prints nothing.
    QVariant value(int record, const QString& token) const;
    // The image of the token "image" (the company logo, scaled); false when the
    // token gets no image.
    bool image(const QString& token, QImage* image) const;

private:
    QVariant documentValue(const QString& token) const;
    QVariant lineValue(const SaleDocumentLine& line, const QString& token) const;
    static QString caption(const QString& token);

    SaleDocument document;
    Options options;
};
