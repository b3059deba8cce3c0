/*
 * Dialog over the customers table, filled by a paged query model that the table reads through a
 * sorting proxy. Selecting a row copies its values into the edit fields. Add, Update and Delete
 * hand the typed fields to CustomerStore and then reload the list. In selection mode pick loads
 * the current row and closes, so getSelectedCustomer can hand it back. Import runs inside a
 * Progress dialog's event loop, started by a timer and ended when ImportCustomerData closes that
 * dialog.
 */
#include "pos/managecustomers.h"

#include "foundation/logic/columnwidths.h"
#include "foundation/errordialog.h"
#include "foundation/listheader.h"
#include "foundation/listscreen.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/delimitedtable.h"
#include "foundation/logic/listsorting.h"
#include "foundation/logic/moduleids.h"
#include "foundation/logic/pagedquerymodel.h"
#include "foundation/logic/sortingproxymodel.h"
#include "foundation/modulegate.h"
#include "foundation/progress.h"
#include "foundation/reportprinter.h"
#include "foundation/tableexport.h"
#include "pos/logic/customerstore.h"
#include "ui_managecustomers.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QScroller>
#include <QSettings>
#include <QSqlRecord>
#include <QTimer>

ManageCustomers::ManageCustomers(QWidget* parent, bool selectionMode)
    : TillvaneDialog(parent), ui(new Ui::ManageCustomers), selectionMode(selectionMode)
{
    // The server looks while the form is built.
    SortingLook sorting(inventory(), QStringLiteral("tblCustomers"));
    ui->setupUi(this);
    const bool sorted = sorting.opensSorted();
    // Typing is capped at the stored column sizes, and fitsColumns still checks each record before
    // it is written.
    ui->lineEdit->setMaxLength(ColumnWidth::CustomerName);
    ui->lineEditEmail->setMaxLength(ColumnWidth::CustomerEmail);
    ui->lineEditContact->setMaxLength(ColumnWidth::CustomerContact);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(ui->tableView->viewport(), QScroller::LeftMouseButtonGesture);
    // Opened from the sale screen the dialog only picks a customer, for anyone who
    // may sell; adding, changing, removing and carrying the list out of the
    // program need the customers module.
    if (selectionMode) {
        ui->label_message->setText(tr("DOUBLE CLICK ON A ROW OR USE SELECT BUTTON TO SELECT"));
        for (QWidget* button : {ui->pushButtonAdd, ui->pushButtonUpdate, ui->pushButtonDelete, ui->pushPrint,
                                ui->pushSaveAsPDF, ui->pushExport, ui->pushImport})
            button->hide();
        requireModule(POINT_OF_SALE);
    } else {
        ui->pushSelect->hide();
        requireModule(CUSTOMERS_MANAGEMENT);
    }

    // The first page of every customer; the rest as the list scrolls.
    model = new PagedQueryModel(this);
    model->setIndexedColumns({CustomerColumn::Id});
    model->setQuery(CustomerStore::listStatement(QString()), inventory());
    const char* titles[] = {QT_TR_NOOP("Customer ID"), QT_TR_NOOP("Name"), QT_TR_NOOP("Address"), QT_TR_NOOP("Email"),
                            QT_TR_NOOP("Contact Number")};
    // titles is indexed by column number, so its order must follow CustomerColumn from Id up to
    // Count.
    for (int column = CustomerColumn::Id; column < CustomerColumn::Count; ++column)
        model->setHeaderData(column, Qt::Horizontal, tr(titles[column]));
    proxy = new SortingProxyModel(this);
    // With a dynamic sort filter the proxy sorts again when the model's rows change, such as when
    // further pages load.
    proxy->setDynamicSortFilter(true);
    proxy->setSourceModel(model);
    ListHeader::install(ui->tableView);
    // The view shows the proxy, so its indexes must be mapped back to the model
    // (currentSourceIndex) before a record is read.
    ui->tableView->setModel(proxy);
    ui->lineEdit->setFocus();

    // The view has a selection model only once it has a model, so this connect must come after
    // setModel.
    connect(ui->tableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ManageCustomers::OnCustomerSelected);
    connect(ui->tableView, &QAbstractItemView::doubleClicked, this, &ManageCustomers::OnRowDoubleClicked);
    connect(ui->pushButtonDelete, &QPushButton::clicked, this, &ManageCustomers::OnPushButtonDeleteClicked);
    connect(ui->pushButtonUpdate, &QPushButton::clicked, this, &ManageCustomers::OnPushButtonUpdateClicked);
    // The list takes the height, the address a few lines: a page of customers
    // shows on a 768-pixel screen.
    ui->textEditAddress->setMaximumHeight(ui->textEditAddress->fontMetrics().lineSpacing() * 4);
    resize(800, 650);
    ui->pushSelect->setDefault(true);

    // Small lists sort by the stored id at once; large ones only on request.
    ui->checkEnableSorting->setVisible(!sorted);
    if (sorted)
        on_checkEnableSorting_toggled(true);
    else
        ui->tableView->setSortingEnabled(false);
    ListScreen::fitColumns(ui->tableView);
}

ManageCustomers::~ManageCustomers()
{
    delete ui;
}

// Reads the fields rather than the model, so it relies on pick having loaded the current row into
// them just before close.
void ManageCustomers::getSelectedCustomer(QString& id, QString& name, QString& address, QString& email,
                                          QString& contact) const
{
    if (!picked)
        return;
    id = selectedCustomerId;
    name = ui->lineEdit->text();
    address = ui->textEditAddress->toPlainText();
    email = ui->lineEditEmail->text();
    contact = ui->lineEditContact->text();
}

void ManageCustomers::on_pushButtonClose_clicked()
{
    close();
}

QModelIndex ManageCustomers::currentSourceIndex() const
{
    return proxy->mapToSource(ui->tableView->currentIndex());
}

CustomerRecord ManageCustomers::typedCustomer() const
{
    // selectedCustomerId is the id of the last row selected, and it stays empty until a row has
    // been chosen.
    return {selectedCustomerId, ui->lineEdit->text(), ui->textEditAddress->toPlainText(), ui->lineEditEmail->text(),
            ui->lineEditContact->text()};
}

int ManageCustomers::currentId() const
{
    const QModelIndex index = currentSourceIndex();
    // 0 means no row, which Update and Delete treat as nothing to do; an id that does not read as
    // a number also gives 0.
    return index.isValid() ? model->record(index.row()).value(CustomerColumn::Id).toInt() : 0;
}

bool ManageCustomers::written(bool done, const QString& failureText, const QString& reason)
{
    if (done)
        clearFields();
    else
        QMessageBox::warning(this, windowTitle(),
                             reason.isEmpty() ? failureText : failureText + QLatin1Char('\n') + reason);
    return done;
}

void ManageCustomers::clearFields()
{
    ui->lineEdit->clear();
    ui->textEditAddress->clear();
    ui->lineEditEmail->clear();
    ui->lineEditContact->clear();
}

void ManageCustomers::refreshView()
{
    // A sorted list keeps its order: the model sorts on the server.
    model->setQuery(CustomerStore::listStatement(ui->lineEditFilter->text()), inventory());
    // Only the columns follow the contents: the view keeps the size its layout gives it.
    ListScreen::fitColumns(ui->tableView);
}

bool ManageCustomers::fitsColumns(const CustomerRecord& customer)
{
    // An empty message from tooLong means every text fits; any other message is shown and blocks
    // the write.
    const QString tooLong = CustomerStore::tooLong(customer);
    if (!tooLong.isEmpty())
        QMessageBox::warning(this, windowTitle(), tooLong);
    return tooLong.isEmpty();
}

bool ManageCustomers::IsEmptyText()
{
    // Only spaces are stripped, and only from a copy of the text: a name of spaces alone counts as
    // empty, but a tab does not.
    return ui->lineEdit->text().remove(QLatin1Char(' ')).isEmpty();
}

void ManageCustomers::on_pushButtonAdd_clicked()
{
    // The permission is checked on every call because Enter in the fields reaches this slot even
    // in selection mode, where the buttons are hidden.
    if (!checkModulePermission(this, CUSTOMERS_MANAGEMENT))
        return;
    if (IsEmptyText())
        return;
    const CustomerRecord customer = typedCustomer();
    if (!fitsColumns(customer))
        return;
    // After a refusal the typed fields stay for another try.
    QString reason;
    if (written(CustomerStore::add(inventory(), customer, &reason), tr("Customer could not be added."), reason))
        refreshView();
}

void ManageCustomers::on_lineEdit_returnPressed()
{
    // Enter in the name, email or contact field adds a customer, just as the Add button does.
    on_pushButtonAdd_clicked();
}

void ManageCustomers::on_lineEditEmail_returnPressed()
{
    on_pushButtonAdd_clicked();
}

void ManageCustomers::on_lineEditContact_returnPressed()
{
    on_pushButtonAdd_clicked();
}

void ManageCustomers::OnCustomerSelected()
{
    const QModelIndex index = currentSourceIndex();
    // With no current row, the fields and buttons keep their state.
    if (!index.isValid())
        return;
    const QSqlRecord record = model->record(index.row());
    using namespace CustomerColumn;
    // The id is kept as text for getSelectedCustomer; Update and Delete read it again from the
    // current row through currentId.
    selectedCustomerId = record.value(Id).toString();
    ui->lineEdit->setText(record.value(Name).toString());
    ui->textEditAddress->setPlainText(record.value(Address).toString());
    ui->lineEditEmail->setText(record.value(Email).toString());
    ui->lineEditContact->setText(record.value(Contact).toString());
    ui->pushButtonDelete->setEnabled(true);
    ui->pushButtonUpdate->setEnabled(true);
}

void ManageCustomers::OnPushButtonUpdateClicked()
{
    if (!checkModulePermission(this, CUSTOMERS_MANAGEMENT))
        return;
    if (IsEmptyText())
        return;
    const int id = currentId();
    if (id == 0)
        return;
    const CustomerRecord customer = typedCustomer();
    if (!fitsColumns(customer))
        return;
    QString reason;
    written(CustomerStore::update(inventory(), id, customer, &reason), tr("Customer could not be updated."), reason);
    // The list is reloaded even after a failed update, so it shows what the server holds.
    refreshView();
}

void ManageCustomers::OnPushButtonDeleteClicked()
{
    if (!checkModulePermission(this, CUSTOMERS_MANAGEMENT))
        return;
    const int id = currentId();
    if (id == 0)
        return;
    QString reason;
    written(CustomerStore::remove(inventory(), id, &reason), tr("Customer could not be deleted."), reason);
    refreshView();
}

void ManageCustomers::on_pushFilter_clicked()
{
    refreshView();
    ui->tableView->show();
}

void ManageCustomers::on_lineEditFilter_textChanged(const QString& /*text*/)
{
    // Each keystroke in the filter reloads the list from the server with the new text.
    on_pushFilter_clicked();
}

void ManageCustomers::pick()
{
    // picked is set even when no row is current, and then the fields hand back whatever was typed.
    OnCustomerSelected();
    picked = true;
    close();
}

void ManageCustomers::on_pushSelect_clicked()
{
    pick();
}

void ManageCustomers::OnRowDoubleClicked(QModelIndex /*index*/)
{
    // Outside selection mode a double-click only selects the row, through currentRowChanged.
    if (selectionMode)
        pick();
}

void ManageCustomers::on_checkEnableSorting_toggled(bool checked)
{
    // The list is sorted by Customer ID ascending before the header takes clicks; the sort
    // indicator stays hidden either way.
    if (checked)
        ui->tableView->sortByColumn(CustomerColumn::Id, Qt::AscendingOrder);
    ui->tableView->setSortingEnabled(checked);
    ui->tableView->horizontalHeader()->setSortIndicatorShown(false);
}

void ManageCustomers::on_pushPrint_clicked()
{
    if (!checkModulePermission(this, CUSTOMERS_MANAGEMENT))
        return;
    // Print and Save as PDF differ only in the last argument.
    ReportPrinter(this).printTable(tr("CUSTOMERS REPORT"), ui->tableView, true, false);
}

void ManageCustomers::on_pushSaveAsPDF_clicked()
{
    if (!checkModulePermission(this, CUSTOMERS_MANAGEMENT))
        return;
    ReportPrinter(this).printTable(tr("CUSTOMERS REPORT"), ui->tableView, true, true);
}

void ManageCustomers::on_pushExport_clicked()
{
    if (!checkModulePermission(this, CUSTOMERS_MANAGEMENT))
        return;
    exportTableToCsv(QStringLiteral("Customers"), ui->tableView, this);
}

void ManageCustomers::on_pushImport_clicked()
{
    if (!checkModulePermission(this, CUSTOMERS_MANAGEMENT))
        return;
    ErrorDialog tip(QStringLiteral("err_msg_36"), tr("Customers Import"),
                    tr("<p>In the next step you will asked to provide the CSV file containing customer data. This file "
                       "should be exactly in the same format as generated by the Export function of customers data. "
                       "You can use this file to update existing customer data, or add new customers to the "
                       "system.<p> <p><b>Import Template:</b> You can generate import template by first exporting "
                       "customer data to CSV file. Same format will be used for importing customer data.</p> "),
                    AppContext::instance()->mainWindow, false, true);
    tip.exec();

    QSettings* settings = AppContext::instance()->settings;
    // The file dialog opens at the last file chosen, which is kept under RECENT_LOCATION in the
    // shared settings.
    const QString fileName =
        QFileDialog::getOpenFileName(this, tr("Open File"), settings->value(QStringLiteral("RECENT_LOCATION")).toString(),
                                     tr("Data Files (*.txt *.csv)"));
    if (fileName.isEmpty())
        return;
    settings->setValue(QStringLiteral("RECENT_LOCATION"), QFileInfo(fileName).absoluteFilePath());
    importFile.setFileName(fileName);
    // A cancelled dialog, or a file that cannot be opened, ends the import without a message.
    if (!importFile.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // The import is queued before exec, so it runs inside the progress dialog's loop with
    // importProgress already set; it closes that dialog, which lets exec return.
    QTimer::singleShot(10, this, &ManageCustomers::ImportCustomerData);
    Progress progress(AppContext::instance()->mainWindow, tr("Import operation started. Please wait...   "));
    importProgress = &progress;
    progress.exec();
    // The pointer is cleared because progress lives only until this function returns.
    importProgress = nullptr;
}

void ManageCustomers::ImportCustomerData()
{
    // The separator is mapped by exportDelimiter from the stored delimiter setting, using 0 when
    // none is stored.
    const QChar delimiter =
        exportDelimiter(AppContext::instance()->settings->value(QStringLiteral("delimiter"), 0).toInt());
    // Called for each line with its number and whether it was valid; processEvents repaints the
    // progress text while user input stays blocked.
    const QList<int> failed = CustomerImport(inventory()).importFile(&importFile, delimiter, [this](int line, bool valid) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        importProgress->setText(valid ? tr("Processing record %1").arg(line) : tr("Invalid line at index %1").arg(line));
    });
    importFile.close();
    // The summary in the message box is built from the line numbers in failed.
    importProgress->close();
    QMessageBox::information(AppContext::instance()->mainWindow, tr("Import/Update"),
                             CustomerImport::completionText(failed), QMessageBox::Ok);
    refreshView();
    ui->tableView->show();
}
