#pragma once

#include "pos/logic/saledocument.h"

#include <QCoreApplication>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPrinter;

// Paper and look of the small receipt, from the settings.
struct SmallReceiptLayout
{
    int paperWidth = 76; // millimetres
    int marginLeft = 5;  // millimetres
    int marginTop = 15;
    int marginRight = 5;
    int marginBottom = 0;
    bool upsideDown = false;
    bool printLogo = true;
    int logoSize = 10;
};

// The narrow receipt for a thermal roll printer, painted line by line onto a
// page as wide as the roll and exactly as long as the receipt needs.
class SmallReceipt
{
    Q_DECLARE_TR_FUNCTIONS(SmallReceipt)

public:
    SmallReceipt(const SaleDocument& document, const SmallReceiptLayout& layout);

    // The promotional message split at every carriage return or line feed,
    // without empty parts.
    static QStringList promoLines(const QString& message);

    // Width and length of the paper in millimetres.
    QSizeF paperSize() const;
    // Margins and paper size. The page's top margin takes the "marginBottom"
    // setting and its bottom margin "marginTop", which also lengthens the paper.
    void setupPage(QPrinter* printer) const;
    // Paints the whole receipt; the printer must be set up already.
    void paint(QPrinter* printer) const;

private:
    SaleDocument document;
    SmallReceiptLayout layout;
};
