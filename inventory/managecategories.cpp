/*
 * Lets the user keep one kind of category at a time. A QSqlTableModel from NamedRows is shown
 * through a SortingProxyModel, and each add, rename or delete goes through a CategoryStore built
 * for the current kind, followed by reload so the table shows the stored rows. The combo box
 * decides the kind; its handler swaps the model, the line edit's length limit and the column
 * title. Choosing a row copies its name into the line edit, which Add and Update read once
 * IsEmptyText and IsSameText let them through. Failed writes reach the user through written.
 */
#include "inventory/managecategories.h"

#include "foundation/logic/columnwidths.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/reportprinter.h"
#include "foundation/logic/sortingproxymodel.h"
#include "foundation/tableexport.h"
#include "inventory/logic/categorystore.h"
#include "foundation/logic/moduleids.h"
#include "foundation/logic/namedrows.h"
#include "ui_managecategories.h"

#include <QMessageBox>
#include <QScroller>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace {

// Indexed by comboCategoriesType: 0 product categories, 1 expense categories.
const char* const kTitles[] = {
    QT_TRANSLATE_NOOP("ManageCategories", "Product Categories"),
    QT_TRANSLATE_NOOP("ManageCategories", "Expense Categories"),
};

} // namespace

ManageCategories::ManageCategories(QWidget* parent, bool expenseCategories)
    : TillvaneDialog(parent)
    , ui(new Ui::ManageCategories)
    , model(nullptr)
{
    ui->setupUi(this);
    requireModule(CATEGORIES_MANAGEMENT);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(ui->tableView->viewport(), QScroller::LeftMouseButtonGesture);

    auto* proxy = new SortingProxyModel(this);
    proxy->setDynamicSortFilter(true);
    ui->tableView->setModel(proxy);
    // setupUi has connected the on_ slots by name, so adding the first item moves the combo from
    // no index to 0 and already builds the product model. setCurrentIndex(1) then switches to
    // expenses.
    ui->comboCategoriesType->addItem(tr("PRODUCT CATEGORIES"));
    ui->comboCategoriesType->addItem(tr("EXPENSE CATEGORIES"));
    ui->comboCategoriesType->setCurrentIndex(expenseCategories ? 1 : 0);

    // Sorting starts from the header's indicator, the id descending: newest first.
    ui->tableView->setSortingEnabled(true);
    ui->tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->setColumnHidden(CategoryColumn::Id, true);
    ui->tableView->resizeColumnsToContents();
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
    ui->lineEdit->setFocus();

    // The proxy keeps its selection model when the combo swaps its source model, so this
    // connection holds for both kinds.
    connect(ui->tableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &ManageCategories::OnCategorySelected);
    connect(ui->pushButtonDelete, &QPushButton::clicked, this, &ManageCategories::OnPushButtonDeleteClicked);
    connect(ui->pushButtonUpdate, &QPushButton::clicked, this, &ManageCategories::OnPushButtonUpdateClicked);
    ui->tableView->show();
}

ManageCategories::~ManageCategories()
{
    delete ui;
}

void ManageCategories::on_comboCategoriesType_currentIndexChanged(int index)
{
    // Guards against -1, which a cleared combo reports, and against any index beyond kTitles.
    if (index < 0 || index > 1)
        return;
    kind = index == 0 ? CategoryStore::ProductCategories : CategoryStore::ExpenseCategories;
    ui->lineEdit->setMaxLength(index == 0 ? ColumnWidth::CategoryName : ColumnWidth::ExpenseCategoryName);
    // Each kind has its table's own model; the one shown before goes with its rows.
    QSqlTableModel* const shown = model;
    model = NamedRows::model(
        index == 0 ? NamedRows::Table::ProductCategories : NamedRows::Table::ExpenseCategories, this,
        *DatabaseManager::instance()->inventoryDatabase());
    static_cast<QSortFilterProxyModel*>(ui->tableView->model())->setSourceModel(model);
    // Deleted only after the proxy points at the new model, so the view never holds a deleted
    // source. On the first call shown is null.
    delete shown;
    reload();
    model->setHeaderData(CategoryColumn::Name, Qt::Horizontal, tr(kTitles[index]));
    // A new table resets the view's columns, which shows the id again.
    ui->tableView->setColumnHidden(CategoryColumn::Id, true);
}

CategoryStore ManageCategories::categories() const
{
    // A new store per call, so it writes to the table of the kind shown at that moment.
    return CategoryStore(*DatabaseManager::instance()->inventoryDatabase(), kind);
}

void ManageCategories::reload()
{
    // A failed select is only logged; the user gets no message.
    if (!model->select())
        qCWarning(lcSql).noquote() << "Categories could not be listed:" << sqlErrorText(model->lastError());
}

QString ManageCategories::currentCategoryId() const
{
    const auto* proxy = static_cast<const QSortFilterProxyModel*>(ui->tableView->model());
    // The view's index is a proxy index, and sorting makes its row differ from the model's, hence
    // mapToSource. With no current row the result is empty.
    const QModelIndex source = proxy->mapToSource(ui->tableView->currentIndex());
    if (!source.isValid())
        return QString();
    return model->record(source.row()).value(CategoryColumn::Id).toString();
}

// A failed write is shown with the server's text.
bool ManageCategories::written(const CategoryStore& store, bool ok, const QString& failureText)
{
    // A category another till deleted meanwhile fails without a server text.
    const QString reason = store.failureText();
    if (!ok)
        QMessageBox::warning(this, tr("Error"), reason.isEmpty() ? failureText : failureText + QLatin1Char('\n') + reason);
    return ok;
}

void ManageCategories::on_pushButtonAdd_clicked()
{
    // IsSameText asks the database and may itself show a warning.
    if (IsEmptyText() || IsSameText())
        return;
    CategoryStore store = categories();
    written(store, store.add(ui->lineEdit->text()), tr("Category could not be added."));
    // Reloaded and cleared whether or not the add succeeded.
    reload();
    ui->lineEdit->clear();
}

void ManageCategories::on_lineEdit_returnPressed()
{
    on_pushButtonAdd_clicked();
}

void ManageCategories::OnPushButtonUpdateClicked()
{
    if (IsEmptyText() || IsSameText())
        return;
    const QString id = currentCategoryId();
    // With no selected row nothing is written and the typed text stays.
    if (id.isEmpty())
        return;
    CategoryStore store = categories();
    written(store, store.rename(id.toLongLong(), ui->lineEdit->text()), tr("Category could not be renamed."));
    reload();
    ui->lineEdit->clear();
    ui->tableView->resizeColumnsToContents();
}

void ManageCategories::OnPushButtonDeleteClicked()
{
    const QString id = currentCategoryId();
    if (id.isEmpty())
        return;
    CategoryStore store = categories();
    const int usage = store.usage(id.toLongLong());
    // A negative usage means the count could not be read and is shown as a failed delete. Any
    // other nonzero count refuses the delete.
    if (!written(store, usage >= 0, tr("Category could not be deleted.")))
        return;
    if (usage != 0) {
        QMessageBox::warning(this, tr("Error"),
            tr("Category can not be deleted because records exist for this category in the system"));
        return;
    }
    // A failed remove is shown, yet the line edit is cleared and the table reloaded all the same.
    written(store, store.remove(id.toLongLong()), tr("Category could not be deleted."));
    ui->lineEdit->clear();
    reload();
    ui->tableView->resizeColumnsToContents();
}

void ManageCategories::OnCategorySelected()
{
    const auto* proxy = static_cast<const QSortFilterProxyModel*>(ui->tableView->model());
    const QModelIndex source = proxy->mapToSource(ui->tableView->currentIndex());
    if (!source.isValid())
        return;
    ui->lineEdit->setText(model->record(source.row()).value(CategoryColumn::Name).toString());
    // Update and Delete are enabled here, once a row is chosen.
    ui->pushButtonDelete->setEnabled(true);
    ui->pushButtonUpdate->setEnabled(true);
}

void ManageCategories::on_pushPrint_clicked()
{
    ReportPrinter printer(nullptr);
    // Printing and saving as PDF differ only in the last argument of printTable.
    printer.printTable(ui->comboCategoriesType->currentText(), ui->tableView, false, false);
}

void ManageCategories::on_pushSaveAsPDF_clicked()
{
    ReportPrinter printer(nullptr);
    printer.printTable(ui->comboCategoriesType->currentText(), ui->tableView, false, true);
}

void ManageCategories::on_pushExport_clicked()
{
    exportTableToCsv(QStringLiteral("Categories"), ui->tableView, this);
}

void ManageCategories::on_pushButtonClose_clicked()
{
    close();
}

bool ManageCategories::IsEmptyText()
{
    return ui->lineEdit->text().trimmed().isEmpty();
}

bool ManageCategories::IsSameText()
{
    const int same = categories().namesLike(ui->lineEdit->text());
    // A failed look-up counts as a same name, so the add or rename stops without a message.
    if (same < 0)
        return true;
    if (same == 0)
        return false;
    QMessageBox::warning(this, tr("Error"), tr("Category already exists in the system"));
    return true;
}
