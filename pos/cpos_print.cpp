// Sale screen: receipts and invoices, printed through the templates or as the
// small receipt, and e-mailed as PDF.

#include "pos/cpos.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/emaildraft.h"
#include "foundation/logic/money.h"
#include "foundation/logic/ownerfile.h"
#include "foundation/errordialog.h"
#include "foundation/pdfoutput.h"
#include "foundation/progress.h"
#include "pos/logic/saleemail.h"
#include "pos/logic/saletemplatevalues.h"
#include "pos/logic/salesmodel.h"
#include "pos/smallreceipt.h"
#include "reportengine/reportengine.h"
#include "ui_cpos.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QDebug>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The small receipt is chosen only when SMALL_RECEIPT is 1. With no setting the value is 0, and
// the templates are used.
bool smallReceiptChosen()
{
    return AppContext::instance()->settings->value(QStringLiteral("SMALL_RECEIPT"), 0).toInt() == 1;
}

// A date field's text in its own format and order: a right-to-left screen
// shows the sections of a date and time the other way round.
QString shownText(const QDateTimeEdit* field)
{
    return field->locale().toString(field->dateTime(), field->displayFormat());
}

} // namespace

// Gathers everything a printed receipt or invoice shows, from the screen's fields, the shop's
// settings and the session, into one document. Both the templates and the small receipt are built
// from it.
SaleDocument CPOS::saleDocument() const
{
    SaleDocument document;
    document.invoiceMode = invoiceMode;
    document.receiptTitle = receiptTitle;
    document.invoiceTitle = invoiceTitle;
    document.companyName = companyName;
    document.companyAddress = companyAddress;
    document.companyPhone = companyPhone;
    // Without a logo, the document's logo is left as default constructed.
    if (companyLogo)
        document.companyLogo = *companyLogo;
    document.saleNumber = transactionId;
    // An invoice is dated by its sent date. A receipt uses its time stamp both as its date and as
    // its time stamp.
    document.dateText = shownText(invoiceMode ? ui->dateSentDate : ui->dateTimeReceiptTimeStamp);
    document.timeStampText = shownText(invoiceMode ? ui->dateTimeInvoiceTimeStamp : ui->dateTimeReceiptTimeStamp);
    document.dueDate = ui->dateDueDate->date().toString(AppContext::instance()->dateFormat());
    document.servedBy = AppContext::instance()->currentUserName();
    document.customerId = selectedCustomer.id;
    document.customerName = selectedCustomer.name;
    document.customerAddress = selectedCustomer.address;
    document.customerContact = selectedCustomer.contact;
    document.shipName = ui->lineShipName->text();
    document.shipAddress = ui->textShipAddress->toPlainText();
    document.shipContact = ui->lineShipContact->text();
    document.shipVia = ui->lineShipVia->text();
    document.receiptNotes = ui->textReceiptNotes->toPlainText();
    // In receipt mode the notes are the receipt notes, the same text as receiptNotes.
    document.notes = invoiceMode ? ui->textNotes->toPlainText() : document.receiptNotes;
    document.paymentType = ui->comboPaymentType->currentText();
    document.promoMessage = promoMessage;
    document.currencySymbol = currencySymbol;
    document.taxName = taxName;
    document.taxEnabled = taxEnabled;
    // The session's figures: the fields may not show the last lines yet.
    const Payment rules = session.payment();
    document.totalText = rules.format(grandTotal);
    document.taxText = fixedText(session.shownTax(), decimalPlaces, *locale);
    document.paidText = rules.format(session.paid());
    // The change field shows what is still owed. The change given is filled in only when more was
    // paid than was due, and is otherwise left empty.
    document.changeText = rules.format(Payment::owed(session.amountDue()));
    if (Payment::change(session.amountDue()) > 0)
        document.changeGivenText = rules.format(Payment::change(session.amountDue()));
    document.totalDiscount = totalDiscount;
    document.decimalPlaces = decimalPlaces;
    document.finalAmountPrecision = finalAmountPrecision;
    document.roundingMode = taxRoundingMode;
    document.locale = *locale;
    document.lines = SaleDocument::linesOf(*salesModel);
    return document;
}

// Printing clears printOnEnter. The Enter handlers then no longer treat the sale as waiting to be
// printed.
void CPOS::on_pushPrint_clicked()
{
    printOnEnter = false;
    if (smallReceiptChosen())
        printSmallReceipt(false, false);
    else
        printReport(false);
}

// Both PDF flags are forced on for the preview and put back to what they were afterwards, so
// whatever reads them during the preview sees PDF output.
void CPOS::on_pushPrintPreview_clicked()
{
    const bool receiptToPdf = receiptPrintToPdf;
    const bool secondaryToPdf = secondaryPrintToPdf;
    receiptPrintToPdf = true;
    secondaryPrintToPdf = true;
    if (smallReceiptChosen())
        printSmallReceipt(true, false);
    else
        printReport(true);
    // The secondary print is previewed too, when it is set to follow each print.
    if (autoPrintSecondary) {
        if (smallReceiptChosen())
            printSmallReceipt(true, true);
        else
            printReport(true, QString(), true, true);
    }
    receiptPrintToPdf = receiptToPdf;
    secondaryPrintToPdf = secondaryToPdf;
}

// Whether preview or file, the template's values are built once and reached through printValues
// while the engine calls setValue and setValueImage. printValues points at a local, so it is reset
// to null before returning.
void CPOS::printReport(bool preview, QString file_name, bool open_afer_printing, bool secondary_print)
{
    // A preview is always opened and a named file never.
    Q_UNUSED(open_afer_printing)
    const SaleTemplateValues values = templateValues();
    printValues = &values;
    ReportEngine report(this);
    report.recordCounts.append(salesModel->rowCount());
    // A template that fails to load is only logged, and the print call below still runs.
    if (!report.loadTemplate(SaleTemplateValues::templatePath(invoiceMode, taxEnabled)))
        qDebug() << "Report's file not found";
    connect(&report, &ReportEngine::setValue, this, &CPOS::setValue);
    connect(&report, &ReportEngine::setValueImage, this, &CPOS::setValueImage);
    // A file name takes precedence over preview, then preview over secondary, and the normal
    // printer is the last case.
    if (!file_name.isEmpty())
        report.printToPdf(file_name, false, false);
    else if (preview)
        report.printToPdf(QString(), true, secondary_print);
    else if (secondary_print)
        report.printToSecondaryPrinter();
    else
        report.printToPrinter(false);
    printValues = nullptr;
}

SaleTemplateValues CPOS::templateValues() const
{
    SaleTemplateValues::Options options;
    options.printCompanyInfo = printCompanyInfoLarge;
    options.printCompanyLogo = printCompanyLogoLarge;
    options.logoSize = logoSizeLarge;
    return SaleTemplateValues(saleDocument(), options);
}

// During a print the values built for it are used. Otherwise a fresh set is built for each call.
// An invalid answer leaves paramValue as the engine passed it.
void CPOS::setValue(int& recNo, QString& paramName, QVariant& paramValue, int reportPage)
{
    Q_UNUSED(reportPage)
    const QVariant answer =
        printValues ? printValues->value(recNo, paramName) : templateValues().value(recNo, paramName);
    if (answer.isValid())
        paramValue = answer;
}

// Images come from the same source as setValue: the print's values while printing, otherwise a
// fresh set.
void CPOS::setValueImage(int& recNo, QString& paramName, QImage& paramValue, int reportPage)
{
    Q_UNUSED(recNo)
    Q_UNUSED(reportPage)
    if (printValues)
        printValues->image(paramName, &paramValue);
    else
        templateValues().image(paramName, &paramValue);
}

// The printer ends up printing to PDF for a preview, for a PDF setting, or for a missing printer.
// The written file is then opened for the cashier.
void CPOS::printSmallReceipt(bool preview, bool secondary)
{
    QPrinter printer(QPrinter::ScreenResolution);
    setupReceiptPrinter(&printer, preview, secondary);
    smallReceipt().paint(&printer);
    if (printer.outputFormat() == QPrinter::PdfFormat)
        openWrittenFile(printer.outputFileName(), this);
}

SmallReceipt CPOS::smallReceipt() const
{
    SmallReceiptLayout layout;
    // Paper width comes from the paperWidth setting, 76 when it is not set.
    layout.paperWidth = AppContext::instance()->settings->value(QStringLiteral("paperWidth"), 76).toInt();
    layout.marginLeft = marginLeft;
    layout.marginTop = marginTop;
    layout.marginRight = marginRight;
    layout.marginBottom = marginBottom;
    layout.upsideDown = printDirection;
    layout.printLogo = printLogo;
    layout.logoSize = logoSize;
    return SmallReceipt(saleDocument(), layout);
}

// The two PDF tips are shown only for a real print, not a preview, whose destination is set to
// PDF: the first for the receipt printer, the second for the secondary printer.
void CPOS::setupReceiptPrinter(QPrinter* printer, bool preview, bool secondary)
{
    if (receiptPrintToPdf && !preview && !secondary) {
        ErrorDialog tip(QStringLiteral("err_msg_1"), tr("Print to PDF"),
                        tr("Please change Point of Sale printer settings from Settings dialog. You can change to "
                           "desktop printer or receipt printer. Currently it is configured to print to PDF file. "
                           "Please make sure Adobe Reader is installed, which is required to view the PDF receipt. "
                           "You can open Settings dialog by clicking on More button or F1 then on Settings button."),
                        this);
        showTip(&tip);
    }
    if (secondaryPrintToPdf && !preview && secondary) {
        ErrorDialog tip(QStringLiteral("err_msg_47"), tr("Secondary Print to PDF"),
                        tr("Secondary printer is used for printing simultaneously to another printer. Whenever you "
                           "print a receipt, depending upon the printer settings, a second print will be sent to "
                           "secondary printer. This feature is useful in restaurants when you need to print "
                           "simultaneously to kitchen printer. Please change Secondary POS printer settings from "
                           "Settings dialog. You can change to desktop printer or receipt printer. Currently it is "
                           "configured to print to PDF file. Please make sure Adobe Reader is installed, which is "
                           "required to view the PDF receipt. You can open Settings dialog by clicking on More button "
                           "or F1 then on Settings button."),
                        this);
        showTip(&tip);
    }

    // A named printer that turns out to give PDF output also switches to the PDF file, so toPdf
    // can change below.
    bool toPdf = preview || (secondary ? secondaryPrintToPdf : receiptPrintToPdf);
    if (!toPdf) {
        const QString printerName = secondary ? secondaryPrinterName : receiptPrinterName;
        printer->setPrinterName(printerName);
        // A printer that is not installed leaves a PDF printer without a file;
        // the receipt then goes to its PDF file rather than nowhere.
        if (printer->outputFormat() == QPrinter::PdfFormat) {
            qDebug() << "No printer" << printerName << "- printing the receipt to its PDF file instead";
            toPdf = true;
        }
    }
    if (toPdf) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfPrintFilePath(secondary));
    }
    // The page is set up from a small receipt built with the printDirection held now. The value
    // read on the next line is the one the later paint in printSmallReceipt lays out with.
    smallReceipt().setupPage(printer);
    printDirection = AppContext::instance()->settings->value(QStringLiteral("printDirection"), false).toBool();

    ErrorDialog tip(
        QStringLiteral("err_msg_43"), tr("Print Direction"),
        tr("<p><b>Receipt Settings:</b> You can change the receipt settings from Settings dialog. Default settings are "
           "for 3 inch or 76.2 mm size paper. You might have to change your thermal printing settings as well. Please "
           "make sure you select document printing mode on your thermal printer, and not as page by page printing. "
           "Tillvane prints receipt as a document. Settings dialog can be opened by clicking on More button and then "
           "on Settings option. </p><p><b>Logo Printing on Receipt:</b> You can also set whether to print logo on "
           "small receipt from the settings dialog. You can also set the size of this logo on receipt.</p><p><b>"
           "Receipt Printing Direction:</b> You can change the direction of printing from Settings dialog under Small "
           "Receipt settings from Settings dialog. You can choose <b>Upside Down</b> or <b>Upside Up</b>. Your "
           "selection will effect the printing via receipt printer and the way it comes out of the printer.</p>"),
        this, false, true);
    showTip(&tip);
}

// The primary and secondary prints each reuse one fixed PDF path, which is made readable by its
// owner only.
QString CPOS::pdfPrintFilePath(bool secondary)
{
    const QString path =
        fixedPdfPath(secondary ? QStringLiteral("pdf_print_secondary.pdf") : QStringLiteral("pdf_print.pdf"));
    // A receipt names customers and amounts: the new file is its owner's only.
    if (makeOwnerOnlyFile(path))
        return path;
    // When the file cannot be made, the cashier is warned that it may be open or locked. The path
    // is still returned and is printed to.
    QMessageBox::warning(AppContext::instance()->mainWindow, tr("PDF Print"),
                         tr("File %1 is already opened, or locked. Please close this PDF file and print again.")
                             .arg(QFileInfo(path).absoluteFilePath()),
                         QMessageBox::Ok);
    return path;
}

void CPOS::on_pushEmailReceiptToCustomer_clicked()
{
    emailToCustomer(false);
}

void CPOS::on_pushEmailInvoiceToCustomer_clicked()
{
    emailToCustomer(true);
}

// The tip is shown before the checks. A customer and a sale are required before any PDF is made.
void CPOS::emailToCustomer(bool invoice)
{
    const QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    ErrorDialog tip(
        QStringLiteral("err_msg_46"), tr("Email"),
        tr("<p><b>Email to Customer: </b> System will now generate a PDF document with unique name. It will also open "
           "default Email client on your machine  with a ready to send message and attach this PDF document with this "
           "email as well. This feature works with Microsoft Outlook and many other email clients. </p><p><b>Location "
           "of Generated PDFs: </b> PDF documents will be generated in following directory by default.<br><b>%1</b>"
           "</p>")
            .arg(location.toHtmlEscaped()),
        AppContext::instance()->mainWindow, false, true);
    showTip(&tip);

    if (selectedCustomer.id.isEmpty()) {
        showStatus(tr("No customer selected."), true);
        return;
    }
    if (transactionId.isEmpty()) {
        showStatus(invoice ? tr("Please start new invoice first.") : tr("Please start new receipt first."), true);
        return;
    }

    // The progress window is given a few event-loop passes, without user input, so that it is
    // drawn before the PDF work and the e-mail client start.
    Progress busy(this, tr("Generating PDF file..."));
    busy.show();
    processEventsWithoutInput(2);
    // The current time in seconds goes into the e-mail's composition together with the data
    // location, and the PDF is written to the resulting fileName.
    const SaleEmail email =
        SaleEmail::compose(invoice, transactionId, QDateTime::currentSecsSinceEpoch(), location);
    // The template follows the screen's mode, not the button.
    printReport(false, email.fileName);
    processEventsWithoutInput(1);
    busy.setText(tr("Launching email client..."));
    processEventsWithoutInput(2);
    QString refusal;
    // composeEmailDraft reports a refusal through the string. A non-empty refusal is shown as an
    // error once the progress window is hidden.
    composeEmailDraft(selectedCustomer.email, QString(), email.subject, email.body, email.attachmentPath, &refusal);
    busy.hide();
    if (!refusal.isEmpty())
        showStatus(refusal, true);
}
