/*
 * Drives a purchase order's printouts through ReportEngine. prepare gives the engine one record
 * count (the item model's rows), loads the template chosen by the order's tax mode, and connects
 * the engine's value and image requests to setValue and setValueImage, which look them up in
 * answers. Print, preview and PDF each build a fresh engine on the main window, so no layout state
 * carries over between outputs. sendEmail writes a named PDF and opens an e-mail draft with it
 * attached; checkStockLevels asks for a threshold and shows the low-stock list for an order.
 */
#include "purchasing/purchaseorderoutput.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/emaildraft.h"
#include "foundation/progress.h"
#include "foundation/reportparameterdialog.h"
#include "reportengine/reportengine.h"
#include "reports/logic/reportdefinition.h"
#include "reports/reportviewer.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

// answers is built from the printout and items members, so it has to stay declared after both of
// them.
PurchaseOrderOutput::PurchaseOrderOutput(const PurchaseOrderPrintout& order, const QAbstractItemModel* items)
    : printout(order)
    , items(items)
    , answers(printout, items, *DatabaseManager::instance()->inventoryDatabase())
{
}

void PurchaseOrderOutput::prepare(ReportEngine& engine)
{
    // A single count, for the template's first report page; any later report page prints no data
    // rows.
    engine.recordCounts << items->rowCount();
    // Only logged: a failed load leaves the engine with no report page, so the output that follows
    // prints nothing.
    if (!engine.loadTemplate(purchaseOrderTemplate(printout.taxIncluding)))
        qDebug() << "Report's file not found";
    connect(&engine, &ReportEngine::setValue, this, &PurchaseOrderOutput::setValue);
    connect(&engine, &ReportEngine::setValueImage, this, &PurchaseOrderOutput::setValueImage);
}

void PurchaseOrderOutput::printReport(bool preview)
{
    ReportEngine engine(AppContext::instance()->mainWindow);
    prepare(engine);
    if (preview)
        engine.showPrintPreview(AppContext::instance()->mainWindow);
    else
        engine.printToPrinter(true);
}

void PurchaseOrderOutput::PrintToPDF(const QString& fileName, bool openAfterPrinting)
{
    ReportEngine engine(AppContext::instance()->mainWindow);
    prepare(engine);
    engine.printToPdf(fileName, openAfterPrinting, false);
}

void PurchaseOrderOutput::sendEmail(QWidget* progressParent)
{
    Progress busy(progressParent, tr("Generating PDF file..."));
    busy.show();
    // Lets the busy box appear before the PDF is laid out.
    processEventsWithoutInput(2);
    const QString name = purchaseOrderEmailFileName(printout.orderNumber, QDateTime::currentDateTimeUtc());
    PrintToPDF(name, false);
    // The same place printToPdf writes to: the engine's folder, a slash, then the given name.
    const QString path = ReportEngine::pdfFolder() + QLatin1Char('/') + name;
    processEventsWithoutInput();
    busy.setText(tr("Launching email client..."));
    processEventsWithoutInput(2);
    QString refusal;
    composeEmailDraft(printout.vendorEmail, QString(), purchaseOrderEmailSubject(printout.orderNumber),
                      purchaseOrderEmailBody(path), path, &refusal);
    busy.close();
    if (!refusal.isEmpty())
        QMessageBox::warning(progressParent, tr("E-mail"), refusal);
}

void PurchaseOrderOutput::setValue(int& recNo, QString& paramName, QVariant& paramValue, int /*reportPage*/)
{
    // A null answer leaves the engine's value as it was, so an unknown token prints empty.
    const QVariant answer = answers.value(recNo, paramName);
    if (!answer.isNull())
        paramValue = answer;
}

void PurchaseOrderOutput::setValueImage(int& /*recNo*/, QString& paramName, QImage& paramValue, int /*reportPage*/)
{
    // A null image keeps the engine's transparent placeholder, so an unanswered logo shows
    // nothing.
    const QImage logo = answers.image(paramName);
    if (!logo.isNull())
        paramValue = logo;
}

bool checkStockLevels(const QString& orderNumber, bool closed)
{
    QWidget* mainWindow = AppContext::instance()->mainWindow;
    ReportParameterDialog ask(mainWindow);
    ask.label->setText(QStringLiteral("Enter low stock value"));
    ask.setModal(true);
    ask.lineEditValue->setInputMethodHints(Qt::ImhDigitsOnly);
    // Only the typed text is read afterwards; a dialog closed without a value leaves it empty.
    ask.exec();
    // Cancel, Escape or nothing typed: nothing to check.
    if (ask.value().isEmpty())
        return false;
    // The threshold is written into the statement, to which the viewer appends
    // its filters: only a whole number goes there.
    int threshold = 0;
    if (!parseWholeNumber(ask.value(), &threshold)) {
        QMessageBox::warning(mainWindow, QCoreApplication::translate("AddEditPurchaseOrder", "Check Stock Levels"),
                             QCoreApplication::translate("AddEditPurchaseOrder",
                                                         "The low stock value must be a whole number, such as 5."));
        return false;
    }
    ReportViewer viewer(mainWindow);
    viewer.setPurchaseOrderId(orderNumber, !closed);
    viewer.setModal(true);
    // When the stock query fails, the viewer is not shown and false is returned.
    if (!viewer.runStockQuery(stockListReport(lowStockCheckTitle(threshold), lowStockCheckStatement(threshold))))
        return false;
    viewer.exec();
    return true;
}
