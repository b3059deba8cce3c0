/*
 * Builds and refreshes the dashboard: identity fields and counts from the settings and
 * OverviewFigures, sales totals for yesterday, the last seven days and today, and quick-access
 * buttons bound to the window's actions. The constructor wires the buttons and caption links, then
 * loadOverview reads every figure. loadSales alone rereads the sales when SalesChanges reports a
 * stored sale or when the window is activated. Actions run through trigger, which can reread the
 * overview afterwards for dialogs that may change a figure. A deferred UpdateLayout aligns the
 * columns of the three overview grids.
 */
#include "shell/homescreen.h"
#include "ui_homescreen.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/clock.h"
#include "foundation/logic/money.h"
#include "pos/logic/saleschanges.h"
#include "reports/reportgenerator.h"
#include "shell/logic/overviewfigures.h"
#include "shell/logic/permissionmodule.h"

#include <QAction>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <QScroller>
#include <QSettings>
#include <QTimer>

namespace {

// Reads a settings key as text. The default applies only when the key is absent, so a stored empty
// string comes back empty.
QString setting(const char* key, const QString& defaultValue = QString())
{
    return AppContext::instance()->settings->value(QLatin1String(key), defaultValue).toString();
}

QString orNotSet(const QString& value)
{
    // The placeholder covers both a missing and a stored empty value.
    return value.isEmpty() ? HomeScreen::tr("NOT SET") : value;
}

QString countText(const char* table)
{
    qlonglong rows = 0;
    // When the count cannot be read, the label says so instead of showing 0.
    if (!OverviewFigures::count(table, &rows))
        return HomeScreen::tr("NOT AVAILABLE");
    // Formatted per the application's locale, for example 12345 as 12,345 in an English locale.
    return AppContext::instance()->locale->toString(rows);
}

QString quickAccessSheet(const char* image)
{
    // Draws the image as the button's border image, stretched with a 4-pixel border slice, so it
    // fills the button at any size.
    return QStringLiteral("QPushButton {  border-width: 4px; border-image: url(%1) 4 4 4 4 stretch stretch; }")
        .arg(QLatin1String(image));
}

} // namespace

HomeScreen::HomeScreen(QWidget* parent, const HomeActions& windowActions)
    : QScrollArea(parent)
    , ui(new Ui::HomeScreen)
    , actions(windowActions)
{
    ui->setupUi(this);
    // Centres each cell of the quick-access grid horizontally.
    for (int i = 0; i < ui->gridLayout_quick->count(); ++i)
        ui->gridLayout_quick->itemAt(i)->setAlignment(Qt::AlignHCenter);
    // reload: the dialog may change a figure of this page.
    const struct
    {
        QPushButton* button;
        const char* image;
        QAction* action;
        bool reload;
    } quickAccess[] = {
        {ui->pushAddProducts, ":/resources//images/add_product.png", actions.addProduct, true},
        {ui->pushAddInventory, ":/resources/images/AddEditInventory.png", actions.addBatch, true},
        {ui->pushBackup, ":/resources/images/backup.png", actions.backup, false},
        {ui->pushDatabases, ":/resources/images/database-icon.png", actions.databases, false},
        {ui->pushUsers, ":/resources/images/users.png", actions.users, true},
        {ui->pushVendors, ":/resources/images/vendor.png", actions.vendors, true},
        {ui->pushCustomers, ":/resources/images/customers.png", actions.customers, true},
        {ui->pushSettings, ":/resources/images/Settings.png", actions.settings, true},
    };
    // Each lambda copies the action pointer and the reload flag, so the local array may go out of
    // scope after the constructor.
    for (const auto& quick : quickAccess) {
        quick.button->setStyleSheet(quickAccessSheet(quick.image));
        connect(quick.button, &QPushButton::clicked, this,
                [this, action = quick.action, reload = quick.reload] { trigger(action, reload); });
    }

    // What the owner typed in the settings shows as typed, never as markup.
    // A long one wraps rather than widening the page past the window.
    for (QLabel* typed : {ui->labelCompany, ui->labelCurrency, ui->labelTax, ui->labelTaxB, ui->labelTaxName,
                          ui->labelCurrentUser}) {
        typed->setTextFormat(Qt::PlainText);
        typed->setWordWrap(true);
    }
    loadOverview();
    // Sales stored by this program refresh only the sales figures; other tills' sales appear on
    // window activation, through event.
    connect(SalesChanges::instance(), &SalesChanges::changed, this, &HomeScreen::salesStored);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);

    // Each group of captions passes its link text to one handler, which switches on that text.
    for (QLabel* caption : {ui->label_current_day_sales_label, ui->label_yesterday_sales_label,
                            ui->label_last_7_days_sales_label})
        connect(caption, &QLabel::linkActivated, this, &HomeScreen::on_HyperLink_clicked);
    for (QLabel* caption : {ui->label_current_user, ui->label_company_name, ui->label_store_id,
                            ui->label_currency_symbol, ui->label_sales_tax_name, ui->label_terminal_id})
        connect(caption, &QLabel::linkActivated, this, &HomeScreen::on_Overview_HyperLink_clicked);
    for (QLabel* caption : {ui->label_total_vendors, ui->label_total_products, ui->label_inventory_items,
                            ui->label_purchased_inventory, ui->label_total_customers, ui->label_total_purchase_orders})
        connect(caption, &QLabel::linkActivated, this, &HomeScreen::on_Inventory_Overview_HyperLink_clicked);

    // Column widths are aligned shortly after construction, once the event loop runs.
    QTimer::singleShot(100, this, SLOT(UpdateLayout()));
}

HomeScreen::~HomeScreen()
{
    delete ui;
}

void HomeScreen::loadOverview()
{
    AppContext* context = AppContext::instance();
    const QLocale* locale = context->locale;

    // Kept as text and converted with toInt where used; a non-numeric stored value gives 0
    // decimals.
    finalAmountPrecision = setting("final_amount_precision", QStringLiteral("2"));
    ui->labelCompany->setText(orNotSet(setting("REPORT_COMPANY_NAME")));
    decimalPlaces = setting("decimal_places", QStringLiteral("2"));
    currency = setting("CURRENCY_SYMBOL", QStringLiteral("$"));
    // Both a missing and a stored empty symbol fall back to $.
    if (currency.isEmpty())
        currency = QStringLiteral("$");
    ui->labelCurrency->setText(currency);
    // labelTax and labelTaxB show the store id and the terminal id.
    ui->labelTax->setText(orNotSet(setting("store_id")));
    ui->labelTaxB->setText(orNotSet(setting("terminal_id")));
    QString taxName = setting("SALES_TAX_NAME", QStringLiteral("Sales Tax"));
    // An empty stored name is replaced by TAX and written back, so later readers find a name; a
    // missing key shows Sales Tax without writing anything.
    if (taxName.isEmpty()) {
        taxName = QStringLiteral("TAX");
        context->settings->setValue(QStringLiteral("SALES_TAX_NAME"), taxName);
    }
    ui->labelTaxName->setText(taxName);

    // Each count is its own query through OverviewFigures, so a failed one shows NOT AVAILABLE on
    // its own.
    ui->labelProduct->setText(countText("tblProducts"));
    ui->labelInventory->setText(countText("tblInventory"));
    ui->labelVendors->setText(countText("tblVendors"));
    ui->labelTotalCustomers->setText(countText("tblCustomers"));
    ui->labelCurrentUser->setText(context->currentUserName());

    double stockValue = 0;
    // The stock value is rounded to decimal_places, while the sales totals use
    // final_amount_precision.
    ui->labelPurcasedInventory->setText(OverviewFigures::stockValue(&stockValue)
                                            ? currency + QLatin1Char(' ')
                                                  + locale->toString(stockValue, 'f', decimalPlaces.toInt())
                                            : tr("NOT AVAILABLE"));

    loadSales();
    ui->labelPOrders->setText(countText("tblPOrders"));

    // The groups are only hidden; their figures were read all the same.
    if (!context->hasPermission(SALES_INVENTORY_OVERVIEW)) {
        ui->group_inventory_overview->hide();
        ui->group_sales_overview->hide();
    }
}

void HomeScreen::loadSales()
{
    const QLocale* locale = AppContext::instance()->locale;
    const QDate today = Clock::today();
    // Uses the currency and precision that loadOverview stored, so a sales read before the first
    // loadOverview would have neither.
    auto salesText = [&](const SalesPeriod& period) {
        return currency + QLatin1Char(' ')
            + fixedText(OverviewFigures::salesTotal(period), finalAmountPrecision.toInt(), *locale);
    };
    // All three periods are relative to the same today, read once, so they agree even across
    // midnight.
    ui->labelYesterdaySales->setText(salesText(SalesPeriod::lastDay(today)));
    ui->labelLast7Days->setText(salesText(SalesPeriod::lastDays(7, today)));
    ui->labelLastCurrentDay->setText(salesText(SalesPeriod::currentDay(today)));
}

void HomeScreen::salesStored()
{
    // A burst of scans is read once; a sale screen over the page reads nothing
    // until the page's window is active again.
    if (salesReadPending)
        return;
    // The flag stays set until the queued read runs, so each further changed signal before then
    // returns early; ten sales emitted before the event loop turns cause one read.
    salesReadPending = true;
    QTimer::singleShot(0, this, [this] {
        salesReadPending = false;
        // Skipped when the page is hidden or behind another window; event reloads on the next
        // activation.
        if (isVisible() && isActiveWindow())
            loadSales();
    });
}

bool HomeScreen::event(QEvent* event)
{
    // Back to the page: other tills' sales, and a new day, show too. A locked
    // window (a database just changed, a logout) reads nothing.
    if (event->type() == QEvent::WindowActivate && isVisible() && AppContext::instance()->sessionOpen)
        loadSales();
    // The base handler still runs for every event, activation included.
    return QScrollArea::event(event);
}

void HomeScreen::UpdateLayout()
{
    // The six columns of the three overview grids line up as one table.
    const QList<QGridLayout*> grids = {ui->gridLayout_homeOverview, ui->gridLayout_group_inventory_overview,
                                       ui->gridLayout_group_sales_overview};
    // Each grid is scanned for six columns; itemAtPosition gives null for an empty cell or one
    // outside the grid, and such cells are skipped.
    for (int column = 0; column < 6; ++column) {
        QList<QWidget*> cells;
        for (QGridLayout* grid : grids) {
            for (int row = 0; row < grid->rowCount(); ++row) {
                if (QLayoutItem* item = grid->itemAtPosition(row, column))
                    cells << item->widget();
            }
        }
        // From what each cell needs, not from its width now: a page laid out before the
        // window took its size would otherwise keep that width.
        int widest = 0;
        for (QWidget* cell : cells)
            widest = qMax(widest, cell->minimumSizeHint().width());
        for (QWidget* cell : cells)
            cell->setMinimumWidth(widest);
    }
}

// Quick access -------------------------------------------------------------------

void HomeScreen::trigger(QAction* action, bool reload)
{
    // A null action, one not given in HomeActions, makes its button or link do nothing, and
    // nothing is reloaded.
    if (!action)
        return;
    // QAction::trigger runs the connected slots at once, so when a slot runs a modal dialog, the
    // reload reads after that dialog closes.
    action->trigger();
    if (reload)
        loadOverview();
}

// Links ------------------------------------------------------------------------

bool HomeScreen::reportsPermitted()
{
    // Shows the refusal box itself, so callers only test the result.
    if (AppContext::instance()->hasPermission(REPORTS_MANAGEMENT))
        return true;
    QMessageBox::information(this, tr("Module Permission"),
                             tr("You are not allowed to access system reports. Please contact "
                                "ADMINISTRATOR user of Tillvane and request reports management "
                                "permissions."),
                             QMessageBox::Ok);
    return false;
}

void HomeScreen::on_HyperLink_clicked(const QString& link)
{
    if (!reportsPermitted())
        return;
    // A link text that matches none of the three leaves the generator unused.
    ReportGenerator generator(this);
    if (link == QLatin1String("CURRENT_DAY_SALES"))
        generator.financialReportToday();
    else if (link == QLatin1String("YESTERDAY_SALES"))
        generator.financialReportYesterday();
    else if (link == QLatin1String("LAST_7_DAY_SALES"))
        generator.financialReportLast7Days();
}

void HomeScreen::openSettingsAt(int page)
{
    // The row reaches whoever opens the dialog before the action runs; the overview is reread
    // afterwards, since Save may change the names and the symbol.
    emit settingsPageChosen(page);
    trigger(actions.settings, true);
}

void HomeScreen::on_Overview_HyperLink_clicked(QString link)
{
    if (link == QLatin1String("CURRENT_USER")) {
        trigger(actions.users, true);
    } else if (link == QLatin1String("COMPANY_NAME") || link == QLatin1String("STORE_ID")
               || link == QLatin1String("TERMINAL_ID")) {
        // Rows follow SettingsDialog::Page: 1 is COMPANY, 2 is CURRENCY and 3 is TAX.
        openSettingsAt(1);
    } else if (link == QLatin1String("CURRENCY_SYMBOL")) {
        openSettingsAt(2);
    } else if (link == QLatin1String("SALES_TAX_NAME")) {
        openSettingsAt(3);
    }
}

void HomeScreen::on_Inventory_Overview_HyperLink_clicked(QString link)
{
    if (link == QLatin1String("TOTAL_VENDORS")) {
        trigger(actions.vendors, true);
    } else if (link == QLatin1String("TOTAL_CUSTOMERS")) {
        trigger(actions.customers, true);
    } else if (link == QLatin1String("TOTAL_PRODUCTS")) {
        // These three pass false, so the overview is not reread after the view they open.
        trigger(actions.products, false);
    } else if (link == QLatin1String("TOTAL_INVENTORY_ITEMS")) {
        trigger(actions.inventory, false);
    } else if (link == QLatin1String("TOTAL_PURCHASE_ORDERS")) {
        trigger(actions.purchaseOrders, false);
    } else if (link == QLatin1String("PURCHASED_INVENTORY") && reportsPermitted()) {
        // Because of the && order, the permission is asked only for this link text; the generator
        // lives only for this call.
        ReportGenerator(this).stockValueReport();
    }
}
