#include "reports/reportviewer.h"
#include "ui_reportviewer.h"

#include "foundation/documentprinter.h"
#include "foundation/errordialog.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/sortingproxymodel.h"
#include "foundation/logic/tablereport.h"
#include "foundation/pdfoutput.h"
#include "foundation/progress.h"
#include "foundation/selector.h"
#include "foundation/tableexport.h"
#include "foundation/valuedirection.h"
#include "reports/logic/listedstock.h"
#include "reports/logic/reporthtml.h"
#include "reports/logic/reportkind.h"
#include "reports/logic/reportstatements.h"
#include "reports/logic/reportveiwermodelsubitems.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPrinter>
#include <QScroller>
#include <QSettings>
#include <QSignalBlocker>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTextStream>
#include <QTimer>

namespace {

QString setting(const char* key, const QVariant& defaultValue = QVariant())
{
    return AppContext::instance()->settings->value(QLatin1String(key), defaultValue).toString();
}

QSqlDatabase inventoryDatabase()
{
    return *DatabaseManager::instance()->inventoryDatabase();
}

// A database total as the stock report shows it: "0" when there is none.
QString totalText(const QVariant& value, bool money, int decimalPlaces)
{
    const QLocale* locale = AppContext::instance()->locale;
    if (money)
        return locale->toString(value.toDouble(), 'f', decimalPlaces);
    return locale->toString(value.toLongLong());
}

// The logo at the report's size. Every report opens with it, so it is decoded
// and scaled once per file, modification time and size.
QPixmap scaledLogo(const QString& path, int sizeFactor)
{
    const QString key = QStringLiteral("report logo|%1|%2|%3")
                            .arg(path)
                            .arg(QFileInfo(path).lastModified().toMSecsSinceEpoch())
                            .arg(sizeFactor);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const QImage logo(path);
    const QSize size = reportLogoSize(logo, sizeFactor);
    if (size.isEmpty())
        return QPixmap();
    pixmap = QPixmap::fromImage(logo.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

ReportViewer::ReportViewer(QWidget* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::ReportViewer)
{
    ui->setupUi(this);
    for (QWidget* widget : std::initializer_list<QWidget*>{ui->pushAddToPurchaseOrder, ui->groupVendorFilter,
                                                           ui->frameTotalExpenses, ui->groupStockCountAndValue,
                                                           ui->checkViewReturns})
        widget->hide();
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(ui->tableViewItems->viewport(), QScroller::LeftMouseButtonGesture);

    subItemsMode = setting("SUB_ITEMS_MODE", QStringLiteral("n")) == QLatin1String("y");
    taxName = setting("SALES_TAX_NAME", QStringLiteral("Sales Tax"));
    decimalPlaces = setting("decimal_places", QStringLiteral("2"));
    ui->labelTotalSalesTax->setText(tr("Total %1").arg(taxName));

    loadLogo();
    ui->labelStarDate->hide();
    ui->labelEndDate->hide();
    const AppContext* context = AppContext::instance();
    ui->labelDate->setText(
        QDateTime::currentDateTime().toString(context->dateFormat() + QLatin1Char(' ') + context->timeFormat()));

    if (subItemsMode)
        model = new ReportVeiwerModelSubItems(this);
    else
        model = new ReportVeiwerModel(this);
    proxy = new SortingProxyModel(this);
    proxy->setDynamicSortFilter(true);
    proxy->setSourceModel(model);
    ui->tableViewItems->setModel(proxy);
    ui->tableViewItems->setItemDelegate(new ValueDirectionDelegate(ui->tableViewItems));
    ui->tableViewItems->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableViewItems, SIGNAL(customContextMenuRequested(QPoint)), this,
            SLOT(ShowContextMenuOnTable(QPoint)));
    ui->tableViewItems->setSortingEnabled(false);

    QTimer::singleShot(500, this, SLOT(on_ShowMessage()));
    resize(900, 650);
}

ReportViewer::~ReportViewer()
{
    delete ui;
}

void ReportViewer::loadLogo()
{
    logoPath = setting("REPORT_COMPANY_LOGO");
    if (logoPath.isEmpty())
        logoPath = QStringLiteral(":/resources/images/logos/sample_logo.png");
    printCompanyInfo = AppContext::instance()->settings->value(QStringLiteral("printCompanyInfoLarge"), true).toBool();
    printCompanyLogo = AppContext::instance()->settings->value(QStringLiteral("printCompanyLogoLarge"), true).toBool();
    logoSize = AppContext::instance()->settings->value(QStringLiteral("logoSizeLarge"), 20).toInt();

    const QPixmap logo = scaledLogo(logoPath, logoSize);
    logoWidth = logo.width();
    logoHeight = logo.height();
    if (logo.isNull())
        return;
    ui->labelLogo->resize(logo.size());
    ui->labelLogo->setMinimumSize(logo.size());
    ui->labelLogo->setPixmap(logo);
}

void ReportViewer::showEvent(QShowEvent* event)
{
    TillvaneDialog::showEvent(event);
    ui->tableViewItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableViewItems->resizeColumnsToContents();
    ui->tableViewItems->horizontalHeader()->setStretchLastSection(true);
    ui->tableViewItems->setAlternatingRowColors(true);
    ui->tableViewItems->show();
}

// Reports ---------------------------------------------------------------------------

void ReportViewer::setTitle(const QString& title)
{
    reportTitle = title;
    ui->labelHeading->setText(title);
}

void ReportViewer::setDateRange(const QDate& start, const QDate& end)
{
    startDate = start;
    endDate = end;
    const QString format = AppContext::instance()->dateFormat();
    ui->labelStarDate->setText(tr("START DATE : ") + start.toString(format));
    ui->labelEndDate->setText(tr("END DATE : ") + end.toString(format));
}

void ReportViewer::setSummary(const QString& totalSales, const QString& purchaseCost, const QString& discount,
                              const QString& salesTax, const QString& itemsSold, const QString& itemsReturned)
{
    const SummaryTexts texts =
        summaryWithDefaults({totalSales, purchaseCost, discount, salesTax, itemsSold, itemsReturned});
    ui->lineTotalSales->setText(texts.totalSales);
    ui->linePurchaseCost->setText(texts.purchaseCost);
    ui->lineDiscount->setText(texts.discount);
    ui->lineEditSalesTax->setText(texts.salesTax);
    ui->lineItemsSold->setText(texts.itemsSold);
    ui->lineItemsReturned->setText(texts.itemsReturned);
    ui->lineProfit->setText(netSalesText(texts, *AppContext::instance()->locale, decimalPlaces.toInt()));
}

void ReportViewer::setExpenseTotal(const QString& total)
{
    ui->lineEditExpenses->setText(total);
}

void ReportViewer::runSalesQuery()
{
    ui->groupGroupBy->show();
    ui->group_summary->show();
    ui->checkViewReturns->show();
    showSalesByCategory();
    ui->groupExpenses->hide();
}

void ReportViewer::runExpenseQuery()
{
    currentReportKind = ExpenseReport;
    ui->groupGroupBy->hide();
    ui->group_summary->hide();
    ui->frameTotalExpenses->show();
    ui->radioIndividualExpenses->setChecked(true);
    ui->lineTotalExpensesSummary->setText(expenseTotalText(inventoryDatabase(), startDate, endDate,
                                                           *AppContext::instance()->locale, decimalPlaces.toInt()));
    isExpenseReport = true;
}

void ReportViewer::runStockQuery(bool valueReport)
{
    runStatement({reportQuery, {}}, false);
    ui->groupGroupBy->hide();
    ui->group_summary->hide();
    ui->groupExpenses->hide();
    ui->groupVendorFilter->show();
    if (!valueReport) {
        currentReportKind = StockListReport;
        fillFilterCombo(QStringLiteral("tblVendors"));
        return;
    }
    isStockValueReport = true;
    currentReportKind = StockValueReport;
    ui->groupStockCountAndValue->show();
    ui->label_FilterResults->setText(tr("Filter by Category"));
    fillFilterCombo(QStringLiteral("tblProductCategories"));
    updateStockTotals(QVariant());
}

void ReportViewer::runStatement(const BoundStatement& statement, bool salesDatabase)
{
    DatabaseManager* manager = DatabaseManager::instance();
    runIntoModel(model, statement, salesDatabase ? *manager->salesDatabase() : *manager->inventoryDatabase());
    // Before the first show the columns are sized by showEvent, with the style they show in.
    if (isVisible())
        ui->tableViewItems->resizeColumnsToContents();
}

void ReportViewer::fillFilterCombo(const QString& table)
{
    filterModel = new QSqlTableModel(this, inventoryDatabase());
    filterModel->setTable(table);
    filterModel->setSort(filterModel->fieldIndex(QStringLiteral("NAME")), Qt::AscendingOrder);
    filterModel->select();
    // Nothing chosen: the table keeps the whole list.
    const QSignalBlocker blocker(ui->comboBoxVendors);
    ui->comboBoxVendors->setModel(filterModel);
    ui->comboBoxVendors->setModelColumn(filterModel->fieldIndex(QStringLiteral("NAME")));
    ui->comboBoxVendors->setCurrentIndex(-1);
}

void ReportViewer::updateStockTotals(const QVariant& categoryId)
{
    const QSqlDatabase db = inventoryDatabase();
    ui->lineStockCount->setText(totalText(firstValue(stockCountStatement(categoryId), db), false, 0));
    ui->lineTotalPurchaseValue->setText(
        totalText(firstValue(stockValueSumStatement(categoryId), db), true, decimalPlaces.toInt()));
}

void ReportViewer::on_comboBoxVendors_currentIndexChanged(int index)
{
    if (index < 0) {
        runStatement({reportQuery, {}}, false);
        return;
    }
    const QVariant id = filterModel->record(index).value(QStringLiteral("ID"));
    if (isStockValueReport) {
        runStatement(stockFilterStatement(reportQuery, true, id), false);
        updateStockTotals(id);
    } else if (ui->comboBoxVendors->currentText() == QLatin1String("NONE")) {
        runStatement({reportQuery, {}}, false);
    } else {
        runStatement(stockFilterStatement(reportQuery, false, id), false);
    }
}

// Groupings ---------------------------------------------------------------------------

void ReportViewer::showSales(int kind, SalesGrouping grouping)
{
    currentReportKind = kind;
    runStatement(salesGroupingStatement(grouping, startDate, endDate,
                                        ui->checkViewReturns->isChecked(), subItemsMode),
                 true);
}

void ReportViewer::showSalesByProduct()
{
    showSales(SalesByProductReport, SalesGrouping::Product);
}

void ReportViewer::showSalesByCustomer()
{
    showSales(SalesByCustomerReport, SalesGrouping::Customer);
}

void ReportViewer::showSalesByCategory()
{
    showSales(SalesByCategoryReport, SalesGrouping::Category);
}

void ReportViewer::showSalesByUser()
{
    showSales(SalesByUserReport, SalesGrouping::User);
}

void ReportViewer::showSalesByDate()
{
    showSales(SalesByDateReport, SalesGrouping::Date);
}

void ReportViewer::showExpenses(ExpenseGrouping grouping)
{
    runStatement(expenseGroupingStatement(grouping, startDate, endDate), false);
}

void ReportViewer::showIndividualExpenses()
{
    showExpenses(ExpenseGrouping::Individual);
}

void ReportViewer::showExpensesByCategory()
{
    showExpenses(ExpenseGrouping::Category);
}

void ReportViewer::showExpensesByDate()
{
    showExpenses(ExpenseGrouping::Date);
}

void ReportViewer::on_radioProduct_toggled(bool checked)
{
    if (checked)
        showSalesByProduct();
}

void ReportViewer::on_radioCustomer_toggled(bool checked)
{
    if (checked)
        showSalesByCustomer();
}

void ReportViewer::on_radioUser_toggled(bool checked)
{
    if (checked)
        showSalesByUser();
}

void ReportViewer::on_radioDate_toggled(bool checked)
{
    if (checked)
        showSalesByDate();
}

void ReportViewer::on_radioSalesCategory_toggled(bool checked)
{
    if (checked)
        showSalesByCategory();
}

void ReportViewer::on_checkViewReturns_toggled(bool)
{
    if (ui->radioSalesCategory->isChecked())
        showSalesByCategory();
    else if (ui->radioCustomer->isChecked())
        showSalesByCustomer();
    else if (ui->radioDate->isChecked())
        showSalesByDate();
    else if (ui->radioProduct->isChecked())
        showSalesByProduct();
    else if (ui->radioUser->isChecked())
        showSalesByUser();
}

void ReportViewer::on_radioIndividualExpenses_toggled(bool checked)
{
    if (checked)
        showIndividualExpenses();
}

void ReportViewer::on_radioCategory_toggled(bool checked)
{
    if (checked)
        showExpensesByCategory();
}

void ReportViewer::on_radioDate_2_toggled(bool checked)
{
    if (checked)
        showExpensesByDate();
}

// Table -------------------------------------------------------------------------------

void ReportViewer::on_checkEnableSorting_toggled(bool checked)
{
    if (checked)
        ui->tableViewItems->sortByColumn(0, Qt::AscendingOrder);
    ui->tableViewItems->setSortingEnabled(checked);
}

void ReportViewer::on_group_summary_toggled(bool checked)
{
    ui->frame_summary->setVisible(checked);
}

void ReportViewer::on_ShowMessage()
{
    ErrorDialog tip(QStringLiteral("err_msg_45"), tr("Hide or Show Columns"),
                    tr("<p><b>Hide or Show Columns</b> If you right click anywhere on the table area, a context menu "
                       "will be shown. Using this menu you can easily hide or show the columns for better "
                       "visibility</p>"),
                    AppContext::instance()->mainWindow, false, true);
    tip.exec();
}

void ReportViewer::ShowContextMenuOnTable(const QPoint& pos)
{
    QMenu menu;
    menu.addAction(QStringLiteral("Hide and Show Columns..."));
    if (!menu.exec(ui->tableViewItems->viewport()->mapToGlobal(pos)))
        return;

    ColumnVisibilityList& columns = AppContext::instance()->reportViewerColumns;
    columns.clear();
    for (int column = 0; column < proxy->columnCount(); ++column)
        columns.append({proxy->headerData(column, Qt::Horizontal).toString(), !ui->tableViewItems->isColumnHidden(column)});
    Selector selector(AppContext::instance()->mainWindow);
    selector.setItems(&columns, tr("Please check all column names which you want to show"), tr("Hide/Show Columns"));
    selector.exec();
    if (!selector.isCancelled)
        applyColumnVisibility();
}

void ReportViewer::applyColumnVisibility()
{
    const ColumnVisibilityList& columns = AppContext::instance()->reportViewerColumns;
    for (int column = 0; column < columns.size(); ++column)
        ui->tableViewItems->setColumnHidden(column, !columns[column].shown);
    ui->tableViewItems->resizeColumnsToContents();
}

void ReportViewer::on_buttonClose_clicked()
{
    close();
}

// Output ------------------------------------------------------------------------------

ReportHtml ReportViewer::htmlContent() const
{
    ReportHtml report;
    report.title = reportTitle;
    report.printLogo = printCompanyLogo;
    report.logoPath = logoPath;
    report.logoSize = QSize(logoWidth, logoHeight);
    report.printCompanyInfo = printCompanyInfo;
    report.companyName = setting("REPORT_COMPANY_NAME");
    report.companyAddress = setting("REPORT_COMPANY_ADDRESS");
    report.phoneNumber = setting("REPORT_PHONE_NUMBER");
    report.dateText = ui->labelDate->text();
    report.currency = setting("CURRENCY_SYMBOL", QStringLiteral("$"));

    report.stockValueReport = isStockValueReport;
    report.stockCount = ui->lineStockCount->text();
    report.stockValue = ui->lineTotalPurchaseValue->text();
    report.category = ui->comboBoxVendors->currentText();

    report.expenseReport = isExpenseReport;
    report.expenseTotal = ui->lineTotalExpensesSummary->text();

    report.financialReport = isFinancialReport;
    const QString format = AppContext::instance()->dateFormat();
    report.startDate = startDate.toString(format);
    report.endDate = endDate.toString(format);
    report.summary = {ui->lineTotalSales->text(), ui->linePurchaseCost->text(), ui->lineDiscount->text(),
                      ui->lineEditSalesTax->text(), ui->lineItemsSold->text(),  ui->lineItemsReturned->text()};
    report.netSales = ui->lineProfit->text();
    report.expenses = ui->lineEditExpenses->text();
    report.taxName = taxName;
    if (ui->radioDate->isChecked())
        report.groupingTitle = tr("RESULTS GROUPED BY DATE");
    else if (ui->radioCustomer->isChecked())
        report.groupingTitle = tr("RESULTS GROUPED BY CUSTOMER");
    else if (ui->radioProduct->isChecked())
        report.groupingTitle = tr("RESULTS GROUPED BY PRODUCT");
    else if (ui->radioUser->isChecked())
        report.groupingTitle = tr("RESULTS GROUPED BY USER");
    else if (ui->radioSalesCategory->isChecked())
        report.groupingTitle = tr("RESULTS GROUPED BY CATEGORY");
    return report;
}

void ReportViewer::writeHtml(QTextStream& out)
{
    Progress progress(AppContext::instance()->mainWindow);
    progress.show();
    writeReportHtml(out, htmlContent(), proxy, shownColumnsOf(ui->tableViewItems), [&progress](int row, int rowCount) {
        progress.setText(tr("Processing line %1 of %2 for printing...").arg(row).arg(rowCount));
        processEventsWithoutInput();
    });
    processEventsWithoutInput(5);
    progress.hide();
}

void ReportViewer::printDocument(QPrinter* printer, const QString& busyText, bool debug)
{
    QString html;
    QTextStream stream(&html, QIODevice::ReadWrite);
    writeHtml(stream);
    stream.flush();

    Progress progress(AppContext::instance()->mainWindow, busyText);
    progress.show();
    processEventsWithoutInput();
    printHtmlInBackground(&html, printer, debug);
    processEventsWithoutInput(5);
    progress.hide();
}

void ReportViewer::on_buttonPrint_clicked()
{
    AppContext* context = AppContext::instance();
    QPrinter printer(QPrinter::ScreenResolution);
    const QString pdfPath = fixedPdfPath(QStringLiteral("report.pdf"));
    if (context->settings->value(QStringLiteral("ReportPrintToPDF"), true).toBool()) {
        ErrorDialog tip(QStringLiteral("err_msg_2"), tr("Print to PDF"),
                        tr("Please change Report Printer settings from Settings dialog. Currently it is configured to "
                           "print to PDF file."),
                        context->mainWindow);
        tip.exec();
        clearFixedPdfFile(pdfPath);
        printer.setOutputFileName(pdfPath);
    } else {
        printer.setPrinterName(setting("reportPrinter"));
    }
    printDocument(&printer, tr("Printing document, please wait..."), false);
    // An unknown printer name falls back to PDF output without a file: nothing to open then.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName() == pdfPath)
        openWrittenFile(pdfPath, this);
}

void ReportViewer::on_pushPrintToPDF_clicked()
{
    QPrinter printer(QPrinter::ScreenResolution);
    const QString pdfPath = fixedPdfPath(QStringLiteral("report.pdf"));
    clearFixedPdfFile(pdfPath);
    printer.setOutputFileName(pdfPath);
    printDocument(&printer, tr("Generating PDF document, please wait..."), true);
    openWrittenFile(pdfPath, this);
}

void ReportViewer::on_pushExport_clicked()
{
    exportTableToCsv(reportTitle, ui->tableViewItems, this);
}

// Purchase order ----------------------------------------------------------------------

void ReportViewer::setPurchaseOrderId(const QString& orderId)
{
    purchaseOrderId = orderId;
    ui->pushAddToPurchaseOrder->show();
    ui->pushAddToPurchaseOrder->setEnabled(orderId != QLatin1String("-1"));
}

void ReportViewer::on_pushAddToPurchaseOrder_clicked()
{
    if (addListedStockToOrder(inventoryDatabase(), purchaseOrderId, listedStockOf(model))) {
        QMessageBox::information(this, tr("Purchase Items"), QStringLiteral("Items added to purchase order."),
                                 QMessageBox::Ok);
    } else {
        QMessageBox::warning(this, tr("Error"), QStringLiteral("Error occurred while adding purchase items."),
                             QMessageBox::Ok);
    }
}
