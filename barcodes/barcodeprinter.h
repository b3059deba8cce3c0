#pragma once

#include <QObject>
#include <QPrinter>
#include <QString>
#include <QStringList>

class QLabel;
class QZint;

// Draws barcode labels: a sheet of them into "barcode.pdf" in the shared data
// folder, or one label into the generator's preview. Lives for one print or one
// preview.
class BarcodePrinter : public QObject
{
    Q_OBJECT

public:
    BarcodePrinter();
    ~BarcodePrinter() override;

    // Points the printer at a fresh "barcode.pdf" (A4, 110 dpi) and sets printerReady.
    void setupPdfPrinter();
    // Draws quantity labels of every code, names[i] and prices[i] with codes[i];
    // names and prices hold at least as many entries as codes. False when
    // nothing was written: settings that the sheet cannot hold, or a PDF that
    // could not be opened.
    bool printLabels(int symbology, int spacing, int width, int height, int quantity, int rows, int columns,
                     const QStringList& codes, const QStringList& names, const QStringList& prices, bool printName,
                     bool printPrice, int fontSize);
    // Draws one label centred on a new pixmap of the target's size (larger when
    // the label needs it) and shows it there; an empty name or price is left out.
    void preview(QLabel* target, int symbology, int spacing, int width, int height, const QString& code,
                 const QString& name, const QString& price, bool showName, bool showPrice, int fontSize);

    // The path of the sheet.
    static QString sheetPath();

    bool printerReady = false;
    QPrinter printer{QPrinter::ScreenResolution};
    QZint* encoder;
    QString currencySymbol;
};
