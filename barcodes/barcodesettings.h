#pragma once

#include "barcodes/logic/labelsheet.h"
#include "foundation/tillvanedialog.h"

#include <QMap>
#include <QString>
#include <QStringList>

class QAbstractItemModel;
class QTableView;

namespace Ui {
class BarcodeSettings;
}

// The barcode generator. Design mode draws one label from the typed code, name
// and price and copies it as an image; printing mode prints labels for the
// codes, names and prices typed one per line, or taken from a stock list, to a
// PDF sheet. Nothing typed is kept between runs.
class BarcodeSettings : public TillvaneDialog
{
    Q_OBJECT

public:
    // With a stock view, the sheet takes every row of its model in place of
    // the three line boxes.
    BarcodeSettings(QWidget* parent, QTableView* stockView);
    ~BarcodeSettings() override;

    void setDesignMode();
    void setPrintingMode();

    QMap<QString, int> symbologyNumbers;
    // The inventory screen reaches the form to check radioPrintingMode.
    Ui::BarcodeSettings* ui;

public slots:
    void on_pushOk_clicked();
    void on_pushCancel_clicked();
    void on_radioDesignMode_toggled(bool checked);
    void on_radioPrintingMode_toggled(bool checked);
    void on_lineCodeValue_textChanged(const QString& text);
    void on_lineWidth_textChanged(const QString& text);
    void on_lineSpacing_textChanged(const QString& text);
    void on_lineFontSize_textChanged(const QString& text);
    void on_lineHeight_textChanged(const QString& text);
    void on_comboTypes_currentTextChanged(const QString& text);
    void on_lineProductName_textChanged(const QString& text);
    void on_linePrice_textChanged(const QString& text);

private:
    void showStockRows(QAbstractItemModel* model);
    // The stock rows' lines; false when they could not be read or the sheet
    // was refused before (the user was told).
    bool stockLines(const LabelSettings& settings, SheetLines* lines);
    SheetLines shownStockLines();
    SheetLines typedLines() const;
    void redrawInDesignMode();
    int currentSymbology() const;
    // What the fields say about the sheet, numbers that are not integers as 0.
    LabelSettings sheetSettings() const;
    void copyImage();
    void generate();

    QAbstractItemModel* stockModel = nullptr;
    QTableView* stockRowsView = nullptr; // the stock list's own view
};

// The stock list's Barcodes button: the generator in printing mode over every
// row of the stock view, with the main window as parent.
void runLabelPrinting(QTableView* stockView);
