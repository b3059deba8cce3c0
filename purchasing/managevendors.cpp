/*
 * A dialog for listing, adding, editing, deleting, filtering, exporting, printing and importing
 * vendors. The list is a PagedQueryModel over VendorStore::listStatement behind a
 * SortingProxyModel. Selecting a row copies its stored values into the edit fields. Every write
 * goes through VendorStore and is followed by reload(), which runs the statement again with the
 * filter text. The vendor named NONE is refused for update and delete. An import opens the file,
 * then runs VendorImport from a timer inside the modal progress dialog's event loop.
 */
#include "purchasing/managevendors.h"
#include "foundation/logic/columnwidths.h"
#include "ui_managevendors.h"

#include "foundation/errordialog.h"
#include "foundation/listheader.h"
#include "foundation/listscreen.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/delimitedtable.h"
#include "foundation/logic/listsorting.h"
#include "foundation/logic/pagedquerymodel.h"
#include "foundation/logic/sortingproxymodel.h"
#include "foundation/progress.h"
#include "foundation/reportprinter.h"
#include "foundation/tableexport.h"
#include "purchasing/logic/vendorimport.h"
#include "purchasing/logic/vendorstore.h"
#include "foundation/logic/moduleids.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScroller>
#include <QSettings>
#include <QSqlRecord>
#include <QTimer>

namespace {

// The vendor number column, used for the ascending sort when sorting is on.
const int kSortColumn = 0; // vendor number

} // namespace

ManageVendors::ManageVendors(QWidget* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::ManageVendors)
{
    // The server looks while the form is built.
    SortingLook sorting(inventory(), QStringLiteral("tblVendors"));
    ui->setupUi(this);
    const bool sorted = sorting.opensSorted();
    requireModule(VENDORS_MANAGEMENT);
    QScroller::grabGesture(ui->tableView->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    // The address is a plain text edit with no length cap, so it is guarded only by checkLengths
    // on add and update.
    ui->lineEdit->setMaxLength(ColumnWidth::VendorName);
    ui->lineEditEmail->setMaxLength(ColumnWidth::VendorEmail);
    ui->lineEditContact->setMaxLength(ColumnWidth::VendorContact);
    // Update and Delete stay off until a row is selected.
    ui->pushButtonUpdate->setEnabled(false);
    ui->pushButtonDelete->setEnabled(false);

    // The first page of every vendor; the rest as the list scrolls.
    vendorModel = new PagedQueryModel(this);
    vendorModel->setIndexedColumns({0});
    vendorModel->setQuery(VendorStore::listStatement(QString()), inventory());
    const char* headers[] = {QT_TR_NOOP("Vendor ID"), QT_TR_NOOP("Name"), QT_TR_NOOP("Address"), QT_TR_NOOP("Email"),
                             QT_TR_NOOP("Contact Number")};
    // There are five headers for the five columns listStatement selects; QT_TR_NOOP only marks
    // them, and tr() translates them here.
    for (int column = 0; column < 5; ++column)
        vendorModel->setHeaderData(column, Qt::Horizontal, tr(headers[column]), Qt::EditRole);
    auto* proxy = new SortingProxyModel(this);
    proxy->setDynamicSortFilter(true);
    proxy->setSourceModel(vendorModel);
    ListHeader::install(ui->tableView);
    ui->tableView->setModel(proxy);
    ui->lineEdit->setFocus();

    // The view's selection model exists only once a model is set, so this connection has to follow
    // setModel.
    connect(ui->tableView->selectionModel(), SIGNAL(currentRowChanged(QModelIndex, QModelIndex)), this,
            SLOT(OnVendorSelected()));
    connect(ui->pushButtonDelete, SIGNAL(clicked()), this, SLOT(OnPushButtonDeleteClicked()));
    connect(ui->pushButtonUpdate, SIGNAL(clicked()), this, SLOT(OnPushButtonUpdateClicked()));

    resize(800, 600);
    // This is applied after the model is in place, because a list that opens sorted is sorted at
    // once.
    applySortingRule(sorted);
    ListScreen::fitColumns(ui->tableView);
}

ManageVendors::~ManageVendors()
{
    delete ui;
}

void ManageVendors::applySortingRule(bool sorted)
{
    // When the list opens sorted the checkbox is hidden; otherwise sorting starts off and the
    // checkbox turns it on.
    ui->checkEnableSorting->setVisible(!sorted);
    if (sorted)
        on_checkEnableSorting_toggled(true);
    else
        ui->tableView->setSortingEnabled(false);
}

void ManageVendors::on_checkEnableSorting_toggled(bool checked)
{
    // The sort is set to the vendor number before sorting is enabled, so turning it on starts
    // ascending by number.
    if (checked)
        ui->tableView->sortByColumn(kSortColumn, Qt::AscendingOrder);
    ui->tableView->setSortingEnabled(checked);
}

void ManageVendors::reload()
{
    // A sorted list keeps its order: the model sorts on the server.
    vendorModel->setQuery(VendorStore::listStatement(ui->lineEditFilter->text()), inventory());
    ListScreen::fitColumns(ui->tableView);
}

int ManageVendors::currentRow() const
{
    // The view's row is mapped through the proxy, because vendorModel->record() takes source rows;
    // the result is -1 when nothing is current.
    const auto* proxy = static_cast<const SortingProxyModel*>(ui->tableView->model());
    const QModelIndex index = proxy->mapToSource(ui->tableView->currentIndex());
    return index.isValid() ? index.row() : -1;
}

void ManageVendors::on_pushButtonClose_clicked()
{
    close();
}

void ManageVendors::OnVendorSelected()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const QSqlRecord record = vendorModel->record(row);
    ui->lineEdit->setText(record.value(QStringLiteral("NAME")).toString());
    ui->textEditAddress->setPlainText(record.value(QStringLiteral("ADDRESS")).toString());
    ui->lineEditEmail->setText(record.value(QStringLiteral("EMAIL")).toString());
    ui->lineEditContact->setText(record.value(QStringLiteral("CONTACT_NUMBER")).toString());
    ui->pushButtonDelete->setEnabled(true);
    ui->pushButtonUpdate->setEnabled(true);
}

bool ManageVendors::IsEmptyText()
{
    // A name of only spaces counts as empty. typedFields() still passes the name untrimmed, and
    // the other fields may be empty.
    return ui->lineEdit->text().trimmed().isEmpty();
}

VendorFields ManageVendors::typedFields() const
{
    return {ui->lineEdit->text(), ui->textEditAddress->toPlainText(), ui->lineEditEmail->text(),
            ui->lineEditContact->text()};
}

bool ManageVendors::checkLengths(const VendorFields& fields)
{
    int limit = 0;
    // The store returns an untranslated field name, which tr() translates in the ManageVendors
    // context it was marked in. For example, an overlong email names Email with
    // ColumnWidth::VendorEmail as the limit.
    const QString field = VendorStore::overlongField(fields, &limit);
    if (field.isEmpty())
        return true;
    QMessageBox::warning(this, tr("Error"),
                         tr("%1 is too long: at most %2 characters.").arg(tr(qPrintable(field))).arg(limit));
    return false;
}

void ManageVendors::clearFields()
{
    ui->lineEdit->clear();
    ui->textEditAddress->clear();
    ui->lineEditEmail->clear();
    ui->lineEditContact->clear();
}

void ManageVendors::on_pushButtonAdd_clicked()
{
    // An empty name adds nothing and shows no message.
    if (IsEmptyText())
        return;
    const VendorFields fields = typedFields();
    if (!checkLengths(fields))
        return;
    if (!VendorStore(inventory()).add(fields)) {
        QMessageBox::warning(this, tr("Error"), tr("Can not add this vendor."));
        return;
    }
    // The list is reloaded before the fields are cleared, so the new vendor shows up under the
    // current filter.
    reload();
    clearFields();
}

// The stored name of the current vendor is "NONE".
bool ManageVendors::currentIsProtected()
{
    // The stored name is compared exactly, so typing NONE into the edit field does not protect a
    // row, and a vendor named None is not protected.
    const int row = currentRow();
    return row >= 0 && vendorModel->record(row).value(QStringLiteral("NAME")).toString() == QLatin1String("NONE");
}

void ManageVendors::OnPushButtonUpdateClicked()
{
    if (currentIsProtected()) {
        QMessageBox::warning(this, tr("Error"), tr("Can not update this as this is default system vendor for no selection."));
        return;
    }
    const int row = currentRow();
    // This runs after the protection test, so the NONE warning shows even when the name field is
    // empty.
    if (IsEmptyText() || row < 0)
        return;
    const VendorFields fields = typedFields();
    if (!checkLengths(fields))
        return;
    const int id = vendorModel->record(row).value(QStringLiteral("ID")).toInt();
    // On failure, such as a vendor deleted meanwhile, the list is reloaded and the typed fields
    // are kept.
    if (!VendorStore(inventory()).update(id, fields)) {
        QMessageBox::warning(this, tr("Error"), tr("Can not update this vendor."));
        reload();
        return;
    }
    reload();
    clearFields();
}

void ManageVendors::OnPushButtonDeleteClicked()
{
    if (currentIsProtected()) {
        QMessageBox::warning(this, tr("Error"), tr("Can not delete this as this is default system vendor for no selection."));
        return;
    }
    const int row = currentRow();
    if (row < 0)
        return;
    const int id = vendorModel->record(row).value(QStringLiteral("ID")).toInt();
    // Each refusal has its own message. Only a plain failure reloads, since the vendor may already
    // be gone.
    switch (VendorStore(inventory()).remove(id)) {
    case VendorStore::Removal::StockExists:
        QMessageBox::warning(this, tr("Error"), tr("Can not delete this vendor as stock Items exist from this vendor."));
        return;
    case VendorStore::Removal::Referenced:
        QMessageBox::warning(this, tr("Error"), tr("Can not delete this vendor as purchase orders exist for this vendor."));
        return;
    case VendorStore::Removal::Failed:
        QMessageBox::warning(this, tr("Error"), tr("Can not delete this vendor."));
        reload();
        return;
    case VendorStore::Removal::Removed:
        break;
    }
    // The fields are cleared and the list reloaded only after a removal.
    clearFields();
    reload();
}

void ManageVendors::on_lineEditFilter_textChanged(const QString& /*text*/)
{
    // Every keystroke runs the list statement again with the new filter.
    reload();
    ui->tableView->show();
}

void ManageVendors::on_pushFilter_clicked()
{
    // The button does the same as typing in the filter field.
    on_lineEditFilter_textChanged(ui->lineEditFilter->text());
}

void ManageVendors::on_pushExport_clicked()
{
    exportTableToCsv(QStringLiteral("Vendors"), ui->tableView, this);
}

void ManageVendors::on_pushPrint_clicked()
{
    ReportPrinter printer(this);
    printer.printTable(tr("VENDORS REPORT"), ui->tableView, true, false);
}

void ManageVendors::on_pushSaveAsPDF_clicked()
{
    ReportPrinter printer(this);
    // Print and PDF differ only in printTable's fourth argument.
    printer.printTable(tr("VENDORS REPORT"), ui->tableView, true, true);
}

void ManageVendors::on_pushImport_clicked()
{
    ErrorDialog tip(QStringLiteral("err_msg_37"), tr("Vendors Import"),
                    tr("<p>In the next step you will asked to provide the CSV file containing vendors data. This file "
                       "should be exactly in the same format as generated by the Export function of vendors data. You "
                       "can use this file to update existing vendor data, or add new vendors to the system.<p> "
                       "<p><b>Import Template:</b> You can generate import template by first exporting vendor data to "
                       "CSV file. Same format will be used for importing vendor data.</p> "),
                    AppContext::instance()->mainWindow, false, true);
    tip.exec();

    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Open File"), appSettings()->value(QStringLiteral("RECENT_LOCATION"), QString()).toString(),
        tr("Data Files (*.txt *.csv)"));
    if (fileName.isEmpty())
        return;
    appSettings()->setValue(QStringLiteral("RECENT_LOCATION"), QFileInfo(fileName).absoluteFilePath());
    // Any file from an earlier import is closed before the name is reused.
    importFile.close();
    importFile.setFileName(fileName);
    // A file that cannot be opened ends the import without a message.
    if (!importFile.open(QIODevice::ReadOnly | QIODevice::Text))
        return;

    // The timer is queued before exec() blocks, so ImportVendorData runs inside the progress
    // dialog's modal loop about 10 ms later.
    QTimer::singleShot(10, this, SLOT(ImportVendorData()));
    importProgress = new Progress(AppContext::instance()->mainWindow, tr("Import operation started. Please wait...   "));
    importProgress->setModal(true);
    importProgress->exec();
}

void ManageVendors::ImportVendorData()
{
    // The delimiter is the stored delimiter setting, turned into a character by exportDelimiter.
    const QChar delimiter = exportDelimiter(appSettings()->value(QStringLiteral("delimiter"), 0).toInt());
    const VendorImport::Result result = VendorImport(inventory()).run(&importFile, delimiter, [this](int line, bool valid) {
        importProgress->setText(valid ? tr("Processing record %1").arg(line) : tr("Invalid line at index %1").arg(line));
        // Events other than user input are handled after each line, so the progress text repaints
        // while the user cannot act.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    importFile.close();
    // Closing the progress dialog ends the modal loop that on_pushImport_clicked started.
    importProgress->close();
    delete importProgress;
    importProgress = nullptr;

    QString text = tr("Import/Update operation completed.");
    if (!result.failedLines.isEmpty()) {
        QStringList lines;
        for (int line : result.failedLines)
            lines << QString::number(line);
        text += QLatin1Char('\n')
            + tr("%1 of %2 lines could not be imported (lines %3).")
                  .arg(result.failedLines.size())
                  .arg(result.records)
                  .arg(lines.join(QStringLiteral(", ")));
    }
    QMessageBox::information(AppContext::instance()->mainWindow, tr("Import/Update"), text);
    // The list is reloaded so that updated and added vendors show.
    reload();
    ui->tableView->show();
}
