/*
 * Form that records a new expense or changes an existing one. The constructor reads the decimal
 * places and currency symbol from the settings and loads the expense categories into the combo.
 * setExpense or setEditMode then fills the form in. Add, or Enter in the amount field, runs
 * readInput, which checks the category, the amount and the store's own rule before ExpenseStore
 * adds or updates the row. The amount field is both filled and read through the ShownAmount
 * member. Results and refusals appear in the status label.
 */
#include "purchasing/addeditexpensedialog.h"
#include "ui_addeditexpensedialog.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/moduleids.h"
#include "foundation/logic/namedrows.h"
#include "foundation/typeddate.h"
#include "foundation/valuedirection.h"
#include "inventory/editorsupport.h"
#include "inventory/managecategories.h"
#include "purchasing/logic/expensestore.h"

#include <QLocale>
#include <QMessageBox>
#include <QScroller>
#include <QSettings>
#include <QSqlRecord>
#include <QSqlTableModel>

AddEditExpenseDialog::AddEditExpenseDialog(QWidget* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::AddEditExpenseDialog)
{
    ui->setupUi(this);
    requireModule(EXPENSE_MANAGEMENT);
    // Left-button or touch dragging scrolls the form.
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    QSettings* settings = AppContext::instance()->settings;
    // The decimal places are kept as text and converted with toInt at each use.
    decimalPlaces = settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toString();
    currencySymbol = settings->value(QStringLiteral("CURRENCY_SYMBOL"), QStringLiteral("$")).toString();
    setDateDisplayFormat(ui->date, AppContext::instance()->dateFormat());
    ui->date->setDate(QDate::currentDate());

    // The combo shows the model's name column. select() fills the model before the first use.
    categoryModel = NamedRows::model(NamedRows::Table::ExpenseCategories, this, inventory());
    ui->comboCategories->setModel(categoryModel);
    ui->comboCategories->setModelColumn(NamedRows::nameColumn(categoryModel));
    categoryModel->select();
}

AddEditExpenseDialog::~AddEditExpenseDialog()
{
    delete ui;
}

bool AddEditExpenseDialog::userMayBook()
{
    return AppContext::instance()->hasPermission(EXPENSE_MANAGEMENT);
}

bool AddEditExpenseDialog::setExpense(const QString& description, double expense, const QString& categoryName,
                                      QDate date)
{
    // The category is found or created first. The model is then reselected, so a new category is
    // in the combo before selectCategory searches it.
    const int id = ExpenseStore(inventory()).findOrCreateCategory(categoryName);
    categoryModel->select();
    // An id of 0 counts as failure, as does an id that is not among the model's rows.
    if (!id || !selectCategory(id)) {
        QMessageBox::warning(parentWidget(), tr("Error"),
                             tr("Can not find or create the expense category \"%1\". The expense is not recorded.")
                                 .arg(categoryName));
        return false;
    }
    ui->date->setDate(date);
    ui->lineAmount->setText(amount.show(expense, decimalPlaces.toInt(), *AppContext::instance()->locale));
    ui->textDescription->setPlainText(description);
    return true;
}

void AddEditExpenseDialog::setEditMode(const QSqlRecord& record)
{
    editMode = true;
    ui->pushAdd->setText(tr("Update"));
    using namespace ExpenseColumn;
    expenseId = record.value(Id).toString();
    // findText matches exactly and case-sensitively. A name that is not found gives -1, which
    // leaves no category selected.
    ui->comboCategories->setCurrentIndex(ui->comboCategories->findText(record.value(Category).toString()));
    // The date column is read as yyyy-MM-dd text.
    ui->date->setDate(QDate::fromString(record.value(Dated).toString(), QStringLiteral("yyyy-MM-dd")));
    ui->lineAmount->setText(
        amount.show(record.value(Amount).toDouble(), decimalPlaces.toInt(), *AppContext::instance()->locale));
    ui->textDescription->setPlainText(record.value(Description).toString());
}

// Selects the category by its id, so a name stored in another letter case is
// still the one found.
bool AddEditExpenseDialog::selectCategory(int id)
{
    for (int row = 0; row < categoryModel->rowCount(); ++row) {
        // Rows are compared by the model's ID value, not by their names.
        if (categoryModel->record(row).value(QStringLiteral("ID")).toInt() == id) {
            ui->comboCategories->setCurrentIndex(row);
            return true;
        }
    }
    return false;
}

int AddEditExpenseDialog::currentCategoryId() const
{
    // With no selection the index is -1. The record then holds no values and the id reads as 0.
    return categoryModel->record(ui->comboCategories->currentIndex()).value(QStringLiteral("ID")).toInt();
}

bool AddEditExpenseDialog::readInput(ExpenseFields* fields)
{
    // The typed date is committed first; if that fails, nothing else is checked.
    if (!TypedDateEntry::takeTyped(this))
        return false;
    // Shows the text in the error state, focuses the field and returns false, so each check can
    // return it directly.
    const auto refuse = [this](const QString& text, QWidget* field) {
        showStatus(text, 0);
        field->setFocus();
        return false;
    };
    if (ui->comboCategories->currentText().isEmpty())
        return refuse(tr("Please select expense category"), ui->comboCategories);
    bool ok = false;
    fields->amount = amount.read(ui->lineAmount->text(), *AppContext::instance()->locale, &ok);
    if (!ok) {
        // The example follows the locale's decimal point, so it reads "50.50" or "50,50".
        const QString cents = AppContext::instance()->locale->decimalPoint() + QStringLiteral("50");
        return refuse(tr("Amount is not valid. Example 50%1").arg(cents), ui->lineAmount);
    }
    fields->description = ui->textDescription->toPlainText();
    // The store gives the last word. A refusal focuses the description when it is over the limit,
    // and otherwise the amount.
    const QString refusal = ExpenseStore::refusal(*fields);
    if (!refusal.isEmpty())
        return refuse(refusal, fields->description.size() > ExpenseStore::kDescriptionLimit
                                   ? static_cast<QWidget*>(ui->textDescription)
                                   : ui->lineAmount);
    // The category and the date are filled only after every check has passed.
    fields->categoryId = currentCategoryId();
    fields->dated = ui->date->date();
    return true;
}

void AddEditExpenseDialog::on_pushAdd_clicked()
{
    ExpenseFields fields;
    if (!readInput(&fields))
        return;
    const ExpenseStore store(inventory());
    // add returns the new row's id, so 0 is taken as failure.
    const bool saved = editMode ? store.update(expenseId.toInt(), fields) : store.add(fields) != 0;
    if (!saved) {
        showStatus(editMode ? tr("Error: Can not update expense record.") : tr("Error: Can not add new expense."), 0);
        return;
    }
    // State 1 shows success and 0 an error, as in every call here.
    showStatus((editMode ? tr("%1%2 updated under %3 category ") : tr("%1%2 added under %3 category "))
                   .arg(currencySymbol, ui->lineAmount->text(), ui->comboCategories->currentText()),
               1);
    if (editMode)
        return;
    // Ready for the next expense: a second Add must not book this one again.
    ui->lineAmount->clear();
    ui->textDescription->clear();
    ui->lineAmount->setFocus();
}

void AddEditExpenseDialog::on_lineAmount_returnPressed()
{
    on_pushAdd_clicked();
}

void AddEditExpenseDialog::on_pushClose_clicked()
{
    close();
}

void AddEditExpenseDialog::on_pushEditCategories_clicked()
{
    const int current = currentCategoryId();
    // The previous category is kept by id, because editing the categories can reorder or rename
    // the rows.
    ManageCategories categories(AppContext::instance()->mainWindow, true);
    categories.setModal(true);
    categories.exec();
    categoryModel->select();
    selectCategory(current);
}

void AddEditExpenseDialog::showStatus(const QString& text, int state)
{
    // The status colours follow the parent's style sheet, which is empty when there is no parent.
    EditorSupport::flashStatus(ui->labelStatus, parentWidget() ? parentWidget()->styleSheet() : QString(), text,
                               state);
}
