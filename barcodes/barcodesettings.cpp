/*
 * Runs the barcode generator dialog over one ui form. In design mode every field change builds a
 * throwaway BarcodePrinter that redraws the preview label, and Copy Image cuts that label out of
 * the preview pixmap onto the clipboard. In printing mode, Generate reads the fields into
 * LabelSettings and gathers codes, names and prices from the typed boxes or from the stock list's
 * model. It then refuses what the sheet cannot hold, prints the PDF and opens it. A non-null
 * stockModel is what sends generate down the stock path.
 */
#include "barcodes/barcodesettings.h"
#include "ui_barcodesettings.h"

#include "barcodes/barcodeprinter.h"
#include "barcodes/logic/labelsheet.h"
#include "barcodes/logic/symbologies.h"
#include "foundation/errordialog.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/delimitedtable.h"
#include "foundation/logic/pagedquerymodel.h"
#include "foundation/pdfoutput.h"
#include "foundation/progress.h"
#include "foundation/logic/moduleids.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QHeaderView>
#include <QMessageBox>
#include <QPixmap>
#include <QScroller>
#include <QTableView>

namespace {

// Columns of the stock list's model.
const int kStockCode = 3;
// These column numbers are taken as they stand in the stock model; the table and the sheet both
// depend on them.
const int kProductName = 6;
const int kSalePrice = 13;

// A numbered tip of the generator, shown until the user turns it off.
void runTip(const char* key, const QString& text, bool isHtml)
{
    ErrorDialog tip(QLatin1String(key), BarcodeSettings::tr("Barcode Generator"), text,
                    AppContext::instance()->mainWindow, false, isHtml);
    tip.exec();
}

// Opens the sheet with the desktop's PDF program under a busy box.
void openSheet()
{
    Progress busy(AppContext::instance()->mainWindow);
    busy.show();
    // A few rounds of events let the busy box appear before the sheet is handed to
    // openWrittenFile; user input stays queued meanwhile.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    busy.close();
    openWrittenFile(BarcodePrinter::sheetPath());
}

} // namespace

BarcodeSettings::BarcodeSettings(QWidget* parent, QTableView* stockView)
    : TillvaneDialog(parent)
    , ui(new Ui::BarcodeSettings)
{
    ui->setupUi(this);
    requireModule(BARCODE_GENERATOR);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    ui->labelBarcodeImage->setText(QStringLiteral("      "));
    ui->groupPrinting->hide();
    setDesignMode();
    // Without a stock view, stockModel stays null and the dialog works from the typed boxes only.
    if (stockView)
        showStockRows(stockView->model());
    stockRowsView = stockView;
    // Each symbology name maps to its number for currentSymbology; a name given twice keeps the
    // last number.
    for (const auto& symbology : barcodeSymbologies()) {
        symbologyNumbers.insert(symbology.first, symbology.second);
        ui->comboTypes->addItem(symbology.first);
    }
    // A themed combo box fixes its smallest width before it has items: printing
    // mode would squeeze it until no name can be read.
    ui->comboTypes->setMinimumWidth(ui->comboTypes->sizeHint().width());
}

BarcodeSettings::~BarcodeSettings()
{
    delete ui;
}

// The stock rows show through the stock list's own model: copying hundreds of
// thousands of them into text boxes took far longer than reading them.
void BarcodeSettings::showStockRows(QAbstractItemModel* model)
{
    stockModel = model;
    // The table is a child of groupPrinting, so Qt deletes it with the form and it shows only in
    // printing mode.
    auto* rows = new QTableView(ui->groupPrinting);
    rows->setObjectName(QStringLiteral("tableStockRows"));
    rows->setModel(model);
    for (int column = 0; column < model->columnCount(); ++column)
        rows->setColumnHidden(column, column != kStockCode && column != kProductName && column != kSalePrice);
    // The default column width cut the titles ("Price Without Sales Tax" read "rice Without Sal") and
    // the codes and names ("400638133..."); the view measures the rows it would show, not every row.
    for (int column : {kStockCode, kProductName, kSalePrice})
        rows->resizeColumnToContents(column);
    rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows->verticalHeader()->hide();
    for (QWidget* typed : {static_cast<QWidget*>(ui->textEditCodeValues), static_cast<QWidget*>(ui->textProductNames),
                           static_cast<QWidget*>(ui->textPricesValues), static_cast<QWidget*>(ui->labelCodeValues),
                           static_cast<QWidget*>(ui->labelProductNames), static_cast<QWidget*>(ui->labelPricesValues)})
        typed->hide();
    // The table takes row 1, column 0 of the printing grid and spans two rows and three columns.
    ui->gridPrinting->addWidget(rows, 1, 0, 2, 3);
}

// The sheet takes the stock rows in the order the list shows them. A list that
// sorts has read all its rows already; otherwise the list's own statement runs
// once without its page limit, after a count has told whether the sheet is
// within the labels' limit, and only the three columns of each row are kept.
bool BarcodeSettings::stockLines(const LabelSettings& settings, SheetLines* lines)
{
    // Only a PagedQueryModel can rerun its statement without the page limit. Any other model, or a
    // view that sorts, is read through the rows the view shows, so the sheet keeps the view's
    // order.
    auto* paged = dynamic_cast<PagedQueryModel*>(sourceModelOf(stockModel));
    if (!paged || stockRowsView->isSortingEnabled()) {
        *lines = shownStockLines();
        return true;
    }
    QString refused;
    // Refused and Failed both tell the user here and return false, so generate stops without a
    // second message.
    switch (LabelSheet::readList(*paged, {kStockCode, kProductName, kSalePrice}, settings, lines, &refused)) {
    case LabelSheet::ListRead::Read:
        return true;
    case LabelSheet::ListRead::Refused:
        QMessageBox::warning(this, tr("Barcode Label Generator"), refused, QMessageBox::Ok);
        return false;
    case LabelSheet::ListRead::Failed:
        // Failed falls through to the error box below, which reports the list's last SQL error.
        break;
    }
    QMessageBox::warning(this, tr("Barcode Label Generator"),
                         tr("The stock rows could not be read: %1").arg(sqlErrorText(paged->lastError())),
                         QMessageBox::Ok);
    return false;
}

// Every row the view shows, in its order, fetched to the end.
SheetLines BarcodeSettings::shownStockLines()
{
    // Fetches every remaining row first; without this, rowCount would cover only the rows fetched
    // so far.
    fetchAllRows(stockModel);
    SheetLines lines;
    for (int row = 0; row < stockModel->rowCount(); ++row) {
        // simplified trims the ends and folds inner runs of whitespace to one space, so stray
        // spaces do not reach the encoder or the label text.
        lines.codes << stockModel->index(row, kStockCode).data().toString().simplified();
        lines.names << stockModel->index(row, kProductName).data().toString().simplified();
        lines.prices << stockModel->index(row, kSalePrice).data().toString().simplified();
    }
    return lines;
}

SheetLines BarcodeSettings::typedLines() const
{
    const QString codes = ui->textEditCodeValues->toPlainText();
    // An empty box yields no codes; splitting it would give one empty code instead.
    if (codes.isEmpty())
        return {};
    SheetLines lines{LabelSheet::splitLines(codes), {}, {}};
    // Names and prices are padded to the code count so every code has an entry; extra lines beyond
    // the codes are kept but never used. Example: three codes and one name give names [name, "",
    // ""].
    lines.names = LabelSheet::padded(LabelSheet::splitLines(ui->textProductNames->toPlainText()), lines.codes.size());
    lines.prices = LabelSheet::padded(LabelSheet::splitLines(ui->textPricesValues->toPlainText()), lines.codes.size());
    return lines;
}

void BarcodeSettings::setDesignMode()
{
    ui->groupPrinting->hide();
    ui->groupDesign->show();
    // The same button copies in design mode and generates in printing mode; on_pushOk_clicked
    // chooses by the radio button, not by this text.
    ui->pushOk->setText(tr("Copy Image"));
    ui->groupPrintLayout->hide();
    ui->groupQuantity->hide();
}

void BarcodeSettings::setPrintingMode()
{
    ui->groupPrinting->show();
    ui->groupDesign->hide();
    ui->pushOk->setText(tr("Generate"));
    ui->groupPrintLayout->show();
    ui->groupQuantity->show();
}

int BarcodeSettings::currentSymbology() const
{
    // A name that is not in the map gives 0.
    return symbologyNumbers.value(ui->comboTypes->currentText());
}

void BarcodeSettings::on_pushOk_clicked()
{
    if (ui->radioDesignMode->isChecked())
        copyImage();
    else
        generate();
}

void BarcodeSettings::on_pushCancel_clicked()
{
    close();
}

void BarcodeSettings::on_radioDesignMode_toggled(bool checked)
{
    if (checked)
        setDesignMode();
}

void BarcodeSettings::on_radioPrintingMode_toggled(bool checked)
{
    if (checked)
        setPrintingMode();
}

void BarcodeSettings::on_lineCodeValue_textChanged(const QString&)
{
    // A fresh printer per change reads the currency symbol again and owns its own encoder. Design
    // mode shows the name and price lines whenever they are typed. Numbers that do not parse read
    // 0, which labelRefusal rejects, leaving a blank preview.
    BarcodePrinter printer;
    printer.preview(ui->labelBarcodeImage, currentSymbology(), LabelSheet::readNumber(ui->lineSpacing->text()),
                    LabelSheet::readNumber(ui->lineWidth->text()), LabelSheet::readNumber(ui->lineHeight->text()),
                    ui->lineCodeValue->text(), ui->lineProductName->text(), ui->linePrice->text(), true, true,
                    LabelSheet::readNumber(ui->lineFontSize->text()));
}

void BarcodeSettings::redrawInDesignMode()
{
    // In printing mode the preview is not redrawn, and switching back to design mode does not
    // redraw it until a field changes again.
    if (ui->radioDesignMode->isChecked())
        on_lineCodeValue_textChanged(ui->lineCodeValue->text());
}

void BarcodeSettings::on_lineWidth_textChanged(const QString&)
{
    redrawInDesignMode();
}

void BarcodeSettings::on_lineSpacing_textChanged(const QString&)
{
    redrawInDesignMode();
}

void BarcodeSettings::on_lineFontSize_textChanged(const QString&)
{
    redrawInDesignMode();
}

void BarcodeSettings::on_lineHeight_textChanged(const QString&)
{
    redrawInDesignMode();
}

void BarcodeSettings::on_comboTypes_currentTextChanged(const QString&)
{
    redrawInDesignMode();
}

void BarcodeSettings::on_lineProductName_textChanged(const QString&)
{
    redrawInDesignMode();
}

void BarcodeSettings::on_linePrice_textChanged(const QString&)
{
    redrawInDesignMode();
}

void BarcodeSettings::copyImage()
{
    // The tip runs before the size checks, so it shows even when nothing is copied.
    runTip("err_msg_38",
           tr("<p>Barcode image has been copied to clipboard. You can paste it into a Word, or Excel document or "
              "any other program of your choice, such as Paint. This image can be scaled, cropped or modified, and "
              "you can create your custom barcode sheet for printing.</p> <p>If you switch to Printing mode, then "
              "you can print to PDF with the same configuration which you have used to design this barcode "
              "image.</p>"),
           true);
    const int width = LabelSheet::readNumber(ui->lineWidth->text());
    const int height = LabelSheet::readNumber(ui->lineHeight->text());
    const QString refused = LabelSheet::labelRefusal(width, height);
    if (!refused.isEmpty()) {
        QMessageBox::warning(this, tr("Barcode Generator"), refused, QMessageBox::Ok);
        return;
    }
    // The preview centred the label on its own pixmap, 10 pixels below its top.
    const QPixmap preview = ui->labelBarcodeImage->pixmap(Qt::ReturnByValue);
    // Example: a 400 pixel wide preview and a 300 pixel label give x 50. The copied band is the
    // label's height plus 20 from the pixmap's top, which leaves 10 pixels spare above and below
    // the label.
    const int x = (preview.width() - width) / 2;
    // With an empty code no label was painted, so the copied area is plain white.
    QApplication::clipboard()->setImage(preview.copy(x, 0, width, height + 20).toImage());
    QMessageBox::information(AppContext::instance()->mainWindow, tr("BarCode Generator"),
                             tr("Barcode image has been copied, and you can paste to other documents or work sheets."),
                             QMessageBox::Ok);
}

void BarcodeSettings::generate()
{
    runTip(
        "err_msg_22",
        tr("Barcode generator will generate the barcode labels for the values entered in the available box on this "
           "screen. A PDF file will be generated containing all the barcode labels. Please save this file for "
           "printing. Adobe PDF reader is required for this purpose. Please install PDF reader. It can take few "
           "seconds to load the file after barcode generation. You can save this file to a different location, or "
           "simply print. After printing the barcodes, you can use these for the inventory or stock items. Barcode "
           "scanner will read these barcodes  and feed directly to Point of Sale module. You can use a scissors or a "
           "cutter for cutting the sheet into individual barcode labels, which you can paste to your inventory or "
           "stock items."),
        false);
    // The settings are read first because the stock path refuses an oversized sheet before reading
    // its rows.
    const LabelSettings settings = sheetSettings();
    SheetLines lines;
    if (!stockModel)
        lines = typedLines();
    else if (!stockLines(settings, &lines))
        return;
    if (lines.codes.isEmpty()) {
        QMessageBox::information(this, tr("Barcode Label Generator"),
                                 tr("Please enter one or more code values in the box."), QMessageBox::Ok);
        return;
    }
    const QStringList& codes = lines.codes;
    const QStringList& names = lines.names;
    const QStringList& prices = lines.prices;
    // The typed lines and the view's rows are checked only here; the paged list was already
    // checked against its count in readList.
    const QString refused = LabelSheet::refusal(settings, codes.size());
    if (!refused.isEmpty()) {
        QMessageBox::warning(this, tr("Barcode Label Generator"), refused, QMessageBox::Ok);
        return;
    }

    // printLabels also returns false when the PDF cannot be opened, which is the case the message
    // below reports.
    BarcodePrinter printer;
    if (!printer.printLabels(settings.symbology, settings.spacing, settings.width, settings.height, settings.quantity,
                             settings.rows, settings.columns, codes, names, prices, settings.printName,
                             settings.printPrice, settings.fontSize)) {
        QMessageBox::warning(this, tr("Barcode Label Generator"),
                             tr("The label sheet could not be written to %1.").arg(BarcodePrinter::sheetPath()),
                             QMessageBox::Ok);
        return;
    }
    openSheet();
}

LabelSettings BarcodeSettings::sheetSettings() const
{
    LabelSettings settings;
    settings.symbology = currentSymbology();
    settings.spacing = LabelSheet::readNumber(ui->lineSpacing->text());
    settings.width = LabelSheet::readNumber(ui->lineWidth->text());
    settings.height = LabelSheet::readNumber(ui->lineHeight->text());
    settings.fontSize = LabelSheet::readNumber(ui->lineFontSize->text());
    settings.quantity = LabelSheet::readNumber(ui->lineQuantity->text());
    settings.rows = LabelSheet::readNumber(ui->lineRowsPerPage->text());
    settings.columns = LabelSheet::readNumber(ui->lineColumnsPerPage->text());
    settings.printName = ui->checkPrintProductName->isChecked();
    settings.printPrice = ui->checkPrintProductPrice->isChecked();
    return settings;
}

void runLabelPrinting(QTableView* stockView)
{
    BarcodeSettings dialog(AppContext::instance()->mainWindow, stockView);
    // When the button was not already checked, this fires on_radioPrintingMode_toggled, which
    // switches the form to printing mode before the dialog shows.
    dialog.ui->radioPrintingMode->setChecked(true);
    dialog.setModal(true);
    dialog.exec();
}
