/*
 * Builds the settings window: a list of page names on the left and a stack of pages on the right,
 * where list row i and stack index i are the same page. Selecting a row switches the stack and
 * loads that page on its first visit. Save checks every loaded page, then saves all pages, sets
 * settingsChanged and lets the general page ask about a restart. Two signals cross pages: a number
 * locale change makes the tax page rewrite its rates, and a database change sets
 * inventoryDatabaseChanged.
 */
#include "settings/settingsdialog.h"
#include "ui_settingsdialog.h"

#include "settings/companypage.h"
#include "settings/currencypage.h"
#include "settings/generalpage.h"
#include "settings/mysqlpage.h"
#include "settings/poledisplaypage.h"
#include "settings/pospage.h"
#include "settings/printingpage.h"
#include "settings/productimagespage.h"
#include "settings/receiptprinterpage.h"
#include "settings/securitypage.h"
#include "settings/settingspage.h"
#include "settings/taxpage.h"

#include <QListWidget>
#include <QScroller>

namespace {

struct PageEntry
{
    const char* text;
    const char* icon;
};

// The row order must match the page list in addPages. The texts are only marked for translation
// here and are translated in the constructor with tr, in the same context.
const PageEntry kPages[] = {
    {QT_TRANSLATE_NOOP("SettingsDialog", "General"), ":/resources/images/settings/general.png"},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Company"), ":/resources/images/settings/company.png"},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Currency"), ":/resources/images/settings/currency.png"},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Tax"), ":/resources/images/settings/tax.png"},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Printing"), ":/resources/images/settings/printer.png"},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Small Receipt"), ":/resources/images/settings/receipt_printer.png"},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Point of Sale"), ":/resources/images/settings/pos.png"},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Pole Display"), ":/resources/images/settings/pole.png"},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Security"), ":/resources/images/settings/security.png"},
    {QT_TRANSLATE_NOOP("SettingsDialog", "Product Images"), ":/resources/images/settings/logo.png"},
    {QT_TRANSLATE_NOOP("SettingsDialog", "MySql Server"), ":/resources/images/settings/mysqlserver.png"},
};

} // namespace

SettingsDialog::SettingsDialog(QWidget* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::SettingsDialog)
{
    ui->setupUi(this);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(ui->contentWidget->viewport(), QScroller::LeftMouseButtonGesture);
    resize(915, 635);
    ui->contentWidget->setIconSize(QSize(32, 32));
    ui->contentWidget->setMaximumWidth(200);
    ui->contentWidget->setSpacing(5);

    // The form's two placeholder pages go, so stack index and list row agree.
    ui->pagesWidget->removeWidget(ui->pagesWidget->widget(0));
    // Each removal shifts the next widget to index 0, so removing index 0 twice drops both
    // placeholders.
    ui->pagesWidget->removeWidget(ui->pagesWidget->widget(0));
    addPages();
    for (const PageEntry& entry : kPages) {
        auto* item = new QListWidgetItem(ui->contentWidget);
        item->setIcon(QIcon(QString::fromLatin1(entry.icon)));
        item->setText(tr(entry.text));
        item->setTextAlignment(Qt::AlignVCenter);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    // Connected before setCurrentRow, so that call shows and loads the starting page.
    connect(ui->contentWidget, &QListWidget::currentItemChanged, this, &SettingsDialog::ChangePage);
    ui->contentWidget->setCurrentRow(GENERAL);
}

SettingsDialog::~SettingsDialog()
{
    delete ui;
}

void SettingsDialog::addPages()
{
    generalPage = new GeneralPage(this);
    auto* mySqlPage = new MySqlPage(this);
    // The lambda only records that the database changed; the flag stays set for the rest of the
    // dialog's life.
    connect(mySqlPage, &MySqlPage::inventoryDatabaseChanged, this, [this] { inventoryDatabaseChanged = true; });
    auto* currencyPage = new CurrencyPage(this);
    auto* taxPage = new TaxPage(this);
    // Wired straight from page to page, so the tax page reacts without going through the dialog.
    connect(currencyPage, &CurrencyPage::numberLocaleChanged, taxPage, &TaxPage::rewriteRates);
    // In the order of the page list.
    const QList<SettingsPage*> pages = {generalPage,           new CompanyPage(this),     currencyPage,
                                        taxPage,               new PrintingPage(this),    new ReceiptPrinterPage(this),
                                        new PosPage(this),     new PoleDisplayPage(this), new SecurityPage(this),
                                        new ProductImagesPage(this), mySqlPage};
    for (SettingsPage* page : pages)
        ui->pagesWidget->addWidget(page);
}

void SettingsDialog::setCurrentPage(int row)
{
    ui->contentWidget->setCurrentRow(row);
}

SettingsPage* SettingsDialog::page(int index) const
{
    // static_cast relies on every stack widget being a SettingsPage, which holds once the
    // placeholders are gone, since only addPages adds widgets.
    return static_cast<SettingsPage*>(ui->pagesWidget->widget(index));
}

void SettingsDialog::ChangePage(QListWidgetItem* current, QListWidgetItem* previous)
{
    // When the list loses its current item, current is null and the previous row's page stays
    // shown; a row of -1 is ignored.
    const int row = ui->contentWidget->row(current ? current : previous);
    if (row < 0)
        return;
    ui->pagesWidget->setCurrentIndex(row);
    // load returns early on later visits, so switching back to a page keeps its unsaved edits.
    page(row)->load();
}

void SettingsDialog::on_pushSave_clicked()
{
    // Nothing is written unless every page accepts its input.
    for (int index = 0; index < ui->pagesWidget->count(); ++index) {
        // Pages never loaded are skipped, since their forms hold nothing to check. On the first
        // page that fails, both the list and the stack switch to it.
        if (page(index)->loaded && !page(index)->check()) {
            ui->contentWidget->setCurrentRow(index);
            ui->pagesWidget->setCurrentIndex(index);
            return;
        }
    }
    // Every page is asked to save; pages never shown return without writing anything.
    for (int index = 0; index < ui->pagesWidget->count(); ++index)
        page(index)->save();
    settingsChanged = true;
    // Asked last, once everything is stored: a restart must not lose a page.
    generalPage->askToRestart();
    close();
}

void SettingsDialog::on_pushClose_clicked()
{
    close();
}
