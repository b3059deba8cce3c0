/*
 * Shows any report definition in a sorted table, reading its rows off the UI thread, and keeps
 * what the printout shows around the table in `printed`. A run operation prepares its widgets and
 * adds choices whose toggles re-read the report. It then calls showRead or showSales, which both
 * wait in awaitReads under a progress box with Cancel. Only a successful read changes `report`,
 * the model and the remembered choice. A cancelled or failed read puts back the previous radio,
 * checkbox or combo index. The read whose rows the model shows is kept in tableRead or salesRead
 * until the next one replaces it.
 */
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
#include "reports/logic/asideread.h"
#include "reports/logic/keptdaytotals.h"
#include "reports/logic/listedstock.h"
#include "reports/logic/periodread.h"
#include "reports/logic/reportveiwermodel.h"
#include "reports/logic/salessummary.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPrinter>
#include <QRadioButton>
#include <QScroller>
#include <QSettings>
#include <QSignalBlocker>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QShowEvent>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// The value always comes back as a string, so callers compare it with strings such as "y" and
// convert numbers themselves.
QString setting(const char* key, const QVariant& defaultValue = QVariant())
{
    return AppContext::instance()->settings->value(QLatin1String(key), defaultValue).toString();
}

QSqlDatabase inventoryDatabase()
{
    return *DatabaseManager::instance()->inventoryDatabase();
}

// Only the Sales source reads the sales database; every other source reads the inventory database.
QSqlDatabase databaseOf(ReportSource source)
{
    return source == ReportSource::Sales ? *DatabaseManager::instance()->salesDatabase() : inventoryDatabase();
}

// The logo at the report's size. Every report opens with it, so it is decoded
// and scaled once per file, modification time and size.
QPixmap scaledLogo(const QString& path, int sizeFactor)
{
    // The key holds the file's modification time in milliseconds, so a logo replaced at the same
    // path misses the cache and is decoded and scaled again.
    const QString key = QStringLiteral("report logo|%1|%2|%3")
                            .arg(path)
                            .arg(QFileInfo(path).lastModified().toMSecsSinceEpoch())
                            .arg(sizeFactor);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const QImage logo(path);
    const QSize size = reportLogoSize(logo, sizeFactor);
    // When reportLogoSize gives an empty size, a null pixmap is returned and nothing is cached, so
    // a later call decodes the file again.
    if (size.isEmpty())
        return QPixmap();
    // The size from reportLogoSize is used exactly as given, without keeping the image's aspect
    // ratio.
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
    // Hidden until a run operation needs them: the order button by setPurchaseOrderId, the filter
    // and stock totals by runStockQuery, the expense total by runExpenseQuery, the returns box by
    // runSalesQuery.
    for (QWidget* widget : std::initializer_list<QWidget*>{ui->pushAddToPurchaseOrder, ui->groupVendorFilter,
                                                           ui->frameTotalExpenses, ui->groupStockCountAndValue,
                                                           ui->checkViewReturns})
        widget->hide();
    // Dragging with the left mouse button scrolls both viewports kinetically.
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(ui->tableViewItems->viewport(), QScroller::LeftMouseButtonGesture);

    // Only the exact value "y" turns sub-items mode on; a missing key counts as "n".
    subItemsMode = setting("SUB_ITEMS_MODE", QStringLiteral("n")) == QLatin1String("y");
    printed.taxName = setting("SALES_TAX_NAME", QStringLiteral("Sales Tax"));
    // Kept as text and converted with toInt where the expense and stock totals are formatted.
    decimalPlaces = setting("decimal_places", QStringLiteral("2"));
    ui->labelTotalSalesTax->setText(tr("Total %1").arg(printed.taxName));

    loadLogo();
    ui->labelStarDate->hide();
    ui->labelEndDate->hide();
    const AppContext* context = AppContext::instance();
    // Taken once at construction, so the printout shows when the viewer was opened, not when it
    // was printed.
    printed.dateText =
        QDateTime::currentDateTime().toString(context->dateFormat() + QLatin1Char(' ') + context->timeFormat());
    ui->labelDate->setText(printed.dateText);

    // Rows flow from the model through the sorting proxy to the view; sorting stays off until the
    // sorting checkbox turns it on.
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
    resize(900, 650);
}

ReportViewer::~ReportViewer()
{
    // The table's rows live on the connection of the financial report's reads.
    model->clear();
    // The reads are released only after the model has let go of its rows.
    salesRead.reset();
    tableRead.reset();
    delete ui;
}

void ReportViewer::loadLogo()
{
    printed.logoPath = setting("REPORT_COMPANY_LOGO");
    const QSettings* settings = AppContext::instance()->settings;
    printed.printCompanyInfo = settings->value(QStringLiteral("printCompanyInfoLarge"), true).toBool();
    printed.printLogo = settings->value(QStringLiteral("printCompanyLogoLarge"), true).toBool();

    // The size factor defaults to 20 when the setting is missing.
    const QPixmap logo = scaledLogo(printed.logoPath, settings->value(QStringLiteral("logoSizeLarge"), 20).toInt());
    // Both stay 0 when there is no logo.
    logoWidth = logo.width();
    logoHeight = logo.height();
    printed.logoSize = logo.size();
    // Without a logo the label keeps no pixmap and its size is left unchanged.
    if (logo.isNull())
        return;
    ui->labelLogo->resize(logo.size());
    ui->labelLogo->setMinimumSize(logo.size());
    ui->labelLogo->setPixmap(logo);
}

void ReportViewer::showEvent(QShowEvent* event)
{
    TillvaneDialog::showEvent(event);
    // Once the report shows: its reads serve the events before, and the tip would come first.
    if (!event->spontaneous() && !tipTimed) {
        tipTimed = true;
        // Spontaneous show events from the window system do not count, and tipTimed lets the tip
        // be scheduled at most once per viewer.
        QTimer::singleShot(500, this, SLOT(on_ShowMessage()));
    }
    // Reapplied on each show; a report shown earlier is sized here with the style it shows in.
    ui->tableViewItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableViewItems->resizeColumnsToContents();
    ui->tableViewItems->horizontalHeader()->setStretchLastSection(true);
    ui->tableViewItems->setAlternatingRowColors(true);
    ui->tableViewItems->show();
}

// Reports ---------------------------------------------------------------------------

bool ReportViewer::showRead(const ReportDefinition& shown, const QVector<AsideRead*>& beside)
{
    // The main read starts before the progress box opens, at the same time as the reads beside it,
    // which the caller has already started.
    auto next = std::make_unique<AsideRead>(databaseOf(shown.source));
    next->start(shown.statement);
    QVector<AsideRead*> reads = beside;
    // The main read goes first. Stop and failed cover every read, so a failure beside it, such as
    // the expense total, discards the main report too.
    reads.prepend(next.get());
    QVector<QThread*> threads;
    for (AsideRead* read : reads)
        threads << read->worker();
    const bool read = awaitReads(
        threads,
        [&reads] {
            for (AsideRead* read : reads)
                read->stop();
        },
        [&reads] { return std::any_of(reads.cbegin(), reads.cend(), [](AsideRead* read) { return read->failed(); }); });
    // On cancel or failure, report, the model and tableRead stay untouched, so the previous table
    // remains.
    if (!read)
        return false;
    report = shown;
    ui->labelHeading->setText(report.title);
    // The model takes the new rows before the move assignment destroys the read that held the old
    // ones.
    model->show(report, next->rows());
    // The rows shown before live on the connection of the read they came from.
    tableRead = std::move(next);
    // Before the first show the columns are sized by showEvent, with the style they show in.
    if (isVisible())
        ui->tableViewItems->resizeColumnsToContents();
    return true;
}

bool ReportViewer::awaitReads(const QVector<QThread*>& reads, const std::function<void()>& stop,
                              const std::function<bool()>& failed)
{
    // Run operations are called before the dialog runs, so the box is placed over the main window
    // until the viewer is visible.
    QWidget* over = isVisible() ? this : AppContext::instance()->mainWindow;
    RowProgressBox box(over, QCoreApplication::translate("Progress", "Please wait..."));
    // waitFor gives false when the user cancelled.
    if (!box.waitFor(reads, stop, failed))
        return false;
    // The box also ends when a read stops on error, so failed is asked again to tell a finished
    // read from a broken one.
    if (!failed())
        return true;
    // Zeros in place of figures that could not be read would pass for a quiet period.
    QMessageBox::warning(over, report.title,
                         tr("The report could not be read from the database server, so it is not shown. "
                            "Please try again."),
                         QMessageBox::Ok);
    return false;
}

void ReportViewer::setDateRange(const QDate& start, const QDate& end, bool shown)
{
    startDate = start;
    endDate = end;
    const QString format = AppContext::instance()->dateFormat();
    // These texts are what the printout shows; the QDate members are what the reads use.
    printed.startDate = start.toString(format);
    printed.endDate = end.toString(format);
    ui->labelStarDate->setText(tr("START DATE : ") + printed.startDate);
    ui->labelEndDate->setText(tr("END DATE : ") + printed.endDate);
    ui->labelStarDate->setVisible(shown);
    ui->labelEndDate->setVisible(shown);
}

void ReportViewer::setSummary(const SummaryTexts& texts)
{
    // The view and the printout both show the texts summaryWithDefaults returns.
    printed.summary = summaryWithDefaults(texts);
    ui->lineTotalSales->setText(printed.summary.totalSales);
    ui->linePurchaseCost->setText(printed.summary.purchaseCost);
    ui->lineDiscount->setText(printed.summary.discount);
    ui->lineEditSalesTax->setText(printed.summary.salesTax);
    ui->lineItemsSold->setText(printed.summary.itemsSold);
    ui->lineItemsReturned->setText(printed.summary.itemsReturned);
    ui->lineProfit->setText(printed.summary.netSales);
}

void ReportViewer::setExpenseTotal(const QString& total)
{
    printed.expenses = total;
    ui->lineEditExpenses->setText(total);
}

bool ReportViewer::runSalesQuery(const QString& title, const QVector<SalesGrouping>& offered, FinancialHead* head)
{
    // Set first because showSales builds the report definition from report.title.
    report.title = title;
    ui->groupGroupBy->show();
    ui->group_summary->show();
    ui->checkViewReturns->show();
    ui->groupExpenses->hide();
    return offerGroupings(offered, head);
}

QRadioButton* ReportViewer::addChoice(QGroupBox* box, const char* caption, const std::function<void()>& show)
{
    // The caption is translated in this class's context when the radio is made.
    auto* radio = new QRadioButton(tr(caption), box);
    box->layout()->addWidget(radio);
    // Only checking reacts. The radio being unchecked emits toggled(false), which is ignored, so
    // one switch reads once.
    connect(radio, &QRadioButton::toggled, this, [show](bool checked) {
        if (checked)
            show();
    });
    return radio;
}

bool ReportViewer::offerGroupings(const QVector<SalesGrouping>& offered, FinancialHead* head)
{
    for (const SalesGrouping& offer : offered) {
        // The offer is copied into the lambda. When the read is cancelled or fails,
        // checkShownChoices checks the previous radio again with its signals blocked.
        QRadioButton* radio = addChoice(ui->groupGroupBy, offer.caption, [this, offer] {
            grouping = offer;
            if (!showSales())
                checkShownChoices();
        });
        // The groupBy texts are compared, not the pointers. Signals are blocked so checking the
        // radio does not start a read before the one below.
        if (qstrcmp(offer.groupBy, salesByCategory.groupBy) == 0) {
            const QSignalBlocker quiet(radio);
            radio->setChecked(true);
            grouping = offer;
        }
    }
    // The first read runs here with the head, so a financial report's summary comes from the same
    // pass as its table.
    return showSales(head);
}

bool ReportViewer::showSales(FinancialHead* head)
{
    // The head's pass shows the sold lines: a new viewer's choice.
    const bool returns = !head && ui->checkViewReturns->isChecked();
    const ReportDefinition shown =
        salesGroupingReport(grouping, report.title, startDate, endDate, returns, subItemsMode);
    // A financial report's closed days come from their kept totals, the days after them from their lines.
    QDate lastKept = startDate.addDays(-1);
    AsideRead kept(*DatabaseManager::instance()->salesDatabase());
    // The kept totals are only used for a financial report; when that read fails or is cancelled,
    // nothing else is read.
    if (head && !readKept(&kept, &lastKept, head->expenses))
        return false;
    // On connections of its own: the table reads the shown rows meanwhile, and keeps them when cancelled.
    auto next = std::make_unique<PeriodRead>(*DatabaseManager::instance()->salesDatabase(), lastKept.addDays(1), endDate);
    // Each part of the period gets its own statement. The head's pass uses the financial
    // statement; other parts use the grouping report for that sub-range.
    next->start([this, returns, head, part = next->inParts()](const QDate& first, const QDate& last) {
        if (head)
            return financialPassStatement(grouping, first, last, subItemsMode);
        return salesGroupingReport(grouping, report.title, first, last, returns, subItemsMode, part).statement;
    });
    QVector<QThread*> reads = next->workers();
    // The expenses read was started by the caller and is awaited together with the period's parts.
    AsideRead* expenses = head ? head->expenses : nullptr;
    if (expenses)
        reads << expenses->worker();
    const bool read = awaitReads(
        reads,
        [&next, expenses] {
            next->stop();
            if (expenses)
                expenses->stop();
        },
        [&next, expenses] { return next->failed() || (expenses && expenses->failed()); });
    if (!read)
        return false;
    report = shown;
    ui->labelHeading->setText(report.title);
    QVector<QSqlQuery> parts = next->rows();
    // The kept days are the earliest ones, so their rows go before the period's parts.
    if (kept.rows().isActive())
        parts.prepend(kept.rows());
    if (head) {
        // One pass over all parts fills both the head's summary and the sold rows in the
        // grouping's order.
        FinancialPass pass = financialPass(parts, groupOrderOf(grouping));
        head->summary = pass.summary;
        model->showAdded(report, std::move(pass.sold));
    } else if (parts.size() == 1) {
        model->show(report, parts.first());
    } else {
        model->showAdded(report, addedGroups(parts, groupOrderOf(grouping)));
    }
    // The old period read is destroyed only after the model has replaced its rows.
    salesRead = std::move(next);
    if (isVisible())
        ui->tableViewItems->resizeColumnsToContents();
    // These three let checkShownChoices put back exactly what the table shows after a later read
    // fails.
    rememberShownChoice(ui->groupGroupBy);
    shownOffer = grouping;
    shownReturns = returns;
    return true;
}

bool ReportViewer::readKept(AsideRead* kept, QDate* lastKept, AsideRead* expenses)
{
    // The grouping and dates are copied for the worker thread. lastKept is written there and read
    // only after awaitReads has returned.
    kept->start([grouping = grouping, first = startDate, last = endDate, subItems = subItemsMode,
                 lastKept](const QSqlDatabase& db, QSqlQuery* rows) {
        KeptDaysRead read;
        if (!readKeptDays(db, grouping, first, last, subItems, &read))
            return false;
        *rows = read.rows;
        *lastKept = read.lastKept;
        return true;
    });
    // Only the kept read's worker is awaited. The expenses read keeps running and is stopped only
    // on cancel or failure.
    return awaitReads(
        {kept->worker()},
        [kept, expenses] {
            kept->stop();
            if (expenses)
                expenses->stop();
        },
        [kept, expenses] { return kept->failed() || (expenses && expenses->failed()); });
}

void ReportViewer::checkShownChoices()
{
    // Still null before any sales table has been shown.
    if (shownGrouping) {
        const QSignalBlocker quiet(shownGrouping);
        shownGrouping->setChecked(true);
    }
    const QSignalBlocker quiet(ui->checkViewReturns);
    ui->checkViewReturns->setChecked(shownReturns);
    // Restored so the next toggle of the returns box reads the grouping the table shows.
    grouping = shownOffer;
}

void ReportViewer::rememberShownChoice(QGroupBox* box)
{
    // When no radio is checked, shownGrouping keeps its previous value.
    for (QRadioButton* radio : box->findChildren<QRadioButton*>()) {
        if (radio->isChecked())
            shownGrouping = radio;
    }
}

bool ReportViewer::runExpenseQuery(const QString& title, const QVector<ExpenseGrouping>& offered)
{
    report.title = title;
    ui->groupGroupBy->hide();
    ui->group_summary->hide();
    ui->frameTotalExpenses->show();
    for (const ExpenseGrouping& offer : offered) {
        QRadioButton* radio = addChoice(ui->groupExpenses, offer.caption, [this, offer] {
            // On success the radio becomes the shown choice; otherwise the previously shown radio
            // is checked again.
            if (showRead(expenseGroupingReport(offer, report.title, startDate, endDate)))
                rememberShownChoice(ui->groupExpenses);
            else
                checkShownChoices();
        });
        // Comparing addresses picks the list's first element, whose radio is checked silently
        // because it is read below.
        if (&offer == &offered.first()) {
            const QSignalBlocker quiet(radio);
            radio->setChecked(true);
        }
    }
    // The total is read beside the first grouping.
    AsideRead total(inventoryDatabase());
    total.start(expenseTotalStatement(startDate, endDate));
    // An empty list shows nothing and returns false; otherwise the total is read beside the first
    // grouping and discarded with it on failure.
    if (offered.isEmpty() || !showRead(expenseGroupingReport(offered.first(), title, startDate, endDate), {&total}))
        return false;
    rememberShownChoice(ui->groupExpenses);
    printed.expenseTotal =
        expenseTotalText(firstValueOf(total.rows()), *AppContext::instance()->locale, decimalPlaces.toInt());
    ui->lineTotalExpensesSummary->setText(printed.expenseTotal);
    return true;
}

void ReportViewer::on_checkViewReturns_toggled(bool)
{
    // groupBy is null until runSalesQuery has chosen a grouping, so the box does nothing in other
    // reports.
    if (grouping.groupBy && !showSales())
        checkShownChoices();
}

bool ReportViewer::runStockQuery(const ReportDefinition& stock)
{
    stockList = stock;
    ui->groupGroupBy->hide();
    ui->group_summary->hide();
    ui->groupExpenses->hide();
    ui->groupVendorFilter->show();
    // A category filter lists product categories; any other filter lists vendors.
    const bool byCategory = stock.filter == ReportFilter::Category;
    if (byCategory)
        ui->label_FilterResults->setText(tr("Filter by Category"));
    fillFilterCombo(byCategory ? NamedRows::Table::ProductCategories : NamedRows::Table::Vendors);
    if (stock.summary == ReportSummary::StockValue)
        ui->groupStockCountAndValue->show();
    // A null id means no category, so the first totals cover the whole stock.
    return showStock(stock, QVariant());
}

bool ReportViewer::showStock(const ReportDefinition& shown, const QVariant& categoryId)
{
    // Only the stock value report reads the count and value totals beside its rows.
    if (stockList.summary != ReportSummary::StockValue)
        return showRead(shown);
    AsideRead count(inventoryDatabase());
    AsideRead value(inventoryDatabase());
    count.start(stockCountStatement(categoryId));
    value.start(stockValueSumStatement(categoryId));
    if (!showRead(shown, {&count, &value}))
        return false;
    const StockTotals totals = stockTotals(firstValueOf(count.rows()), firstValueOf(value.rows()),
                                           *AppContext::instance()->locale, decimalPlaces.toInt());
    printed.stockCount = totals.count;
    printed.stockValue = totals.value;
    ui->lineStockCount->setText(printed.stockCount);
    ui->lineTotalPurchaseValue->setText(printed.stockValue);
    return true;
}

void ReportViewer::fillFilterCombo(NamedRows::Table table)
{
    filterModel = NamedRows::model(table, this, inventoryDatabase());
    filterModel->select();
    // Nothing chosen: the table keeps the whole list.
    const QSignalBlocker blocker(ui->comboBoxVendors);
    ui->comboBoxVendors->setModel(filterModel);
    ui->comboBoxVendors->setModelColumn(NamedRows::nameColumn(filterModel));
    // With signals blocked, index -1 selects no filter without starting a read.
    ui->comboBoxVendors->setCurrentIndex(-1);
}

void ReportViewer::on_comboBoxVendors_currentIndexChanged(int index)
{
    // Each choice starts from the unfiltered list, so filters never stack.
    ReportDefinition filtered = stockList;
    QVariant id;
    QString category;
    if (index >= 0) {
        const QSqlRecord chosen = filterModel->record(index);
        id = chosen.value(QStringLiteral("ID"));
        const QString name = chosen.value(QStringLiteral("NAME")).toString();
        if (stockList.filter == ReportFilter::Category) {
            category = name;
            filtered.statement = stockFilterStatement(stockList.statement.text, true, id);
        } else if (name != QLatin1String("NONE")) { // the vendor "NONE" stands for every vendor
            filtered.statement = stockFilterStatement(stockList.statement.text, false, id);
        }
    }
    // Only a category choice narrows the totals; a vendor filter leaves them at the whole stock.
    if (!showStock(filtered, stockList.filter == ReportFilter::Category ? id : QVariant())) {
        const QSignalBlocker quiet(ui->comboBoxVendors);
        // The previous index is restored silently, or -1 when no filter was shown.
        ui->comboBoxVendors->setCurrentIndex(shownFilter);
        return;
    }
    shownFilter = index;
    // Empty for a vendor filter, so the printout names only a chosen category.
    printed.category = category;
}

// Table -------------------------------------------------------------------------------

void ReportViewer::on_checkEnableSorting_toggled(bool checked)
{
    // Sorting by the first column before enabling sets a known ascending order rather than the
    // header's last indicator.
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
    // exec gives null when the menu is dismissed without a choice.
    if (!menu.exec(ui->tableViewItems->viewport()->mapToGlobal(pos)))
        return;

    // The shared list is rebuilt from the proxy's headers and current visibility on each use; the
    // selector edits it in place.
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
    // Columns are matched by position. Columns beyond the list's size keep their current state.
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
    // Starts from `printed`; the company settings are read when printing, so changes made while
    // the viewer is open show up.
    ReportHtml html = printed;
    html.kind = report.summary;
    html.title = report.title;
    html.groupingTitle = report.groupingTitle;
    html.companyName = setting("REPORT_COMPANY_NAME");
    html.companyAddress = setting("REPORT_COMPANY_ADDRESS");
    html.phoneNumber = setting("REPORT_PHONE_NUMBER");
    html.currency = setting("CURRENCY_SYMBOL", QStringLiteral("$"));
    return html;
}

void ReportViewer::writeHtml(QTextStream& out)
{
    Progress progress(AppContext::instance()->mainWindow);
    progress.show();
    // The callback runs for each row, and processEventsWithoutInput keeps the window painting
    // without accepting input while the HTML is written.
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
    // The whole document is built in memory before printing starts.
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
    // When the setting is missing, reports go to the PDF file.
    if (context->settings->value(QStringLiteral("ReportPrintToPDF"), true).toBool()) {
        ErrorDialog tip(QStringLiteral("err_msg_2"), tr("Print to PDF"),
                        tr("Please change Report Printer settings from Settings dialog. Currently it is configured to "
                           "print to PDF file."),
                        context->mainWindow);
        tip.exec();
        // The fixed file is cleared before the printer writes to it.
        clearFixedPdfFile(pdfPath);
        printer.setOutputFileName(pdfPath);
    } else {
        // The printer is chosen by the name stored in the settings.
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
    // This path always writes to the fixed PDF file and opens it afterwards, whatever the printer
    // settings say.
    clearFixedPdfFile(pdfPath);
    printer.setOutputFileName(pdfPath);
    printDocument(&printer, tr("Generating PDF document, please wait..."), true);
    openWrittenFile(pdfPath, this);
}

void ReportViewer::on_pushExport_clicked()
{
    exportTableToCsv(report.title, ui->tableViewItems, this);
}

// Purchase order ----------------------------------------------------------------------

void ReportViewer::setPurchaseOrderId(const QString& orderId, bool open)
{
    purchaseOrderId = orderId;
    ui->pushAddToPurchaseOrder->setVisible(open);
    // The button is visible when the order is open, but enabled only once the order has an id
    // other than "-1".
    ui->pushAddToPurchaseOrder->setEnabled(orderId != QLatin1String("-1"));
}

void ReportViewer::on_pushAddToPurchaseOrder_clicked()
{
    // The stock comes from the source model, so sorting and hidden columns in the view do not
    // change what is added.
    if (addListedStockToOrder(inventoryDatabase(), purchaseOrderId, listedStockOf(model))) {
        QMessageBox::information(this, tr("Purchase Items"), QStringLiteral("Items added to purchase order."),
                                 QMessageBox::Ok);
    } else {
        QMessageBox::warning(this, tr("Error"), QStringLiteral("Error occurred while adding purchase items."),
                             QMessageBox::Ok);
    }
}
