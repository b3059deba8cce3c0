#include "inventory/managecategories.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/reportprinter.h"
#include "foundation/logic/sortingproxymodel.h"
#include "ui_managecategories.h"

#include <QDebug>
#include <QMessageBox>
#include <QScroller>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace {

struct CategoryKind
{
    const char* table;
    const char* usageTable;
    const char* title;
};

// Indexed by comboCategoriesType: 0 product categories, 1 expense categories.
const CategoryKind kKinds[] = {
    {"tblProductCategories", "tblProducts", QT_TRANSLATE_NOOP("ManageCategories", "Product Categories")},
    {"tblExpenseCategories", "tblExpenses", QT_TRANSLATE_NOOP("ManageCategories", "Expense Categories")},
};

} // namespace

ManageCategories::ManageCategories(QWidget* parent, bool expenseCategories)
    : TillvaneDialog(parent)
    , ui(new Ui::ManageCategories)
    , model(nullptr)
{
    ui->setupUi(this);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(ui->tableView->viewport(), QScroller::LeftMouseButtonGesture);

    model = new QSqlTableModel(this, *DatabaseManager::instance()->inventoryDatabase());
    model->setSort(1, Qt::AscendingOrder);
    ui->comboCategoriesType->addItem(tr("PRODUCT CATEGORIES"));
    ui->comboCategoriesType->addItem(tr("EXPENSE CATEGORIES"));
    ui->comboCategoriesType->setCurrentIndex(expenseCategories ? 1 : 0);

    auto* proxy = new SortingProxyModel(this);
    proxy->setDynamicSortFilter(true);
    proxy->setSourceModel(model);
    ui->tableView->setModel(proxy);
    // Sorting starts from the header's indicator, the id descending: newest first.
    ui->tableView->setSortingEnabled(true);
    ui->tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->setColumnHidden(0, true);
    ui->tableView->resizeColumnsToContents();
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
    ui->lineEdit->setFocus();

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
    if (index < 0 || index > 1)
        return;
    const CategoryKind& kind = kKinds[index];
    categoryTable = QLatin1String(kind.table);
    usageTable = QLatin1String(kind.usageTable);
    model->setTable(categoryTable);
    reload();
    model->setHeaderData(1, Qt::Horizontal, tr(kind.title));
    // A new table resets the view's columns, which shows the id again.
    ui->tableView->setColumnHidden(0, true);
}

void ManageCategories::reload()
{
    if (!model->select())
        qDebug() << "Categories could not be listed:" << model->lastError().driverText();
}

QString ManageCategories::currentCategoryId() const
{
    const auto* proxy = static_cast<const QSortFilterProxyModel*>(ui->tableView->model());
    const QModelIndex source = proxy->mapToSource(ui->tableView->currentIndex());
    if (!source.isValid())
        return QString();
    return model->record(source.row()).value(0).toString();
}

// Runs a statement that writes categories; a failure is shown with the driver's text.
static bool writeCategories(QWidget* parent, const QString& statement, const QVariantMap& values,
    const QString& failureText)
{
    QSqlQuery* query = DatabaseManager::instance()->inventoryQuery();
    query->prepare(statement);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        query->bindValue(value.key(), value.value());
    if (query->exec())
        return true;
    const QString driverText = query->lastError().driverText();
    qDebug() << "Category statement failed:" << driverText << query->lastError().databaseText() << statement;
    QMessageBox::warning(parent, ManageCategories::tr("Error"), failureText + QLatin1Char('\n')
            + query->lastError().databaseText());
    return false;
}

void ManageCategories::on_pushButtonAdd_clicked()
{
    if (IsEmptyText() || IsSameText())
        return;
    writeCategories(this, QStringLiteral("INSERT INTO ") + categoryTable + QStringLiteral(" (NAME) VALUES (:name)"),
        {{QStringLiteral(":name"), ui->lineEdit->text()}}, tr("Category could not be added."));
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
    if (id.isEmpty())
        return;
    writeCategories(this, QStringLiteral("UPDATE ") + categoryTable + QStringLiteral(" SET NAME = :name WHERE ID = :id"),
        {{QStringLiteral(":name"), ui->lineEdit->text()}, {QStringLiteral(":id"), id}},
        tr("Category could not be renamed."));
    reload();
    ui->lineEdit->clear();
    ui->tableView->resizeColumnsToContents();
}

void ManageCategories::OnPushButtonDeleteClicked()
{
    const QString id = currentCategoryId();
    if (id.isEmpty())
        return;
    QSqlQuery* query = DatabaseManager::instance()->inventoryQuery();
    query->prepare(QStringLiteral("SELECT Count(*) FROM ") + usageTable + QStringLiteral(" WHERE CATEGORY_ID = :id"));
    query->bindValue(QStringLiteral(":id"), id);
    if (!query->exec() || !query->next()) {
        qDebug() << "Category use could not be counted:" << query->lastError().driverText();
        QMessageBox::warning(this, tr("Error"),
            tr("Category could not be deleted.") + QLatin1Char('\n') + query->lastError().databaseText());
        return;
    }
    if (query->value(0).toInt() != 0) {
        QMessageBox::warning(this, tr("Error"),
            tr("Category can not be deleted because records exist for this category in the system"));
        return;
    }
    writeCategories(this, QStringLiteral("DELETE FROM ") + categoryTable + QStringLiteral(" WHERE ID = :id"),
        {{QStringLiteral(":id"), id}}, tr("Category could not be deleted."));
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
    ui->lineEdit->setText(model->record(source.row()).value(1).toString());
    ui->pushButtonDelete->setEnabled(true);
    ui->pushButtonUpdate->setEnabled(true);
}

void ManageCategories::on_pushPrint_clicked()
{
    ReportPrinter printer(nullptr);
    printer.printTable(ui->comboCategoriesType->currentText(), ui->tableView, false, false);
}

void ManageCategories::on_pushSaveAsPDF_clicked()
{
    ReportPrinter printer(nullptr);
    printer.printTable(ui->comboCategoriesType->currentText(), ui->tableView, false, true);
}

void ManageCategories::on_pushExport_clicked()
{
    AppContext::instance()->exportTableToCsv(QStringLiteral("Categories"), ui->tableView, this);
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
    QSqlQuery* query = DatabaseManager::instance()->inventoryQuery();
    query->prepare(QStringLiteral("SELECT Count(*) from ") + categoryTable
        + QStringLiteral(" WHERE lower(name) = lower(:name)"));
    query->bindValue(QStringLiteral(":name"), ui->lineEdit->text());
    if (!query->exec() || !query->next()) {
        qDebug() << "Category names could not be compared:" << query->lastError().driverText();
        return true;
    }
    if (query->value(0).toInt() == 0)
        return false;
    QMessageBox::warning(this, tr("Error"), tr("Category already exists in the system"));
    return true;
}
