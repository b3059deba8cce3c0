#pragma once

#include "foundation/logic/money.h"
#include "foundation/tillvanedialog.h"

#include <QDate>
#include <QString>

namespace Ui {
class AddEditExpenseDialog;
}
struct ExpenseFields;
class QSqlRecord;
class QSqlTableModel;

// Records one expense in tblExpenses, or changes one (edit mode). It stays open
// after a save: emptied for the next expense after an add, as it is after an
// update.
class AddEditExpenseDialog : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit AddEditExpenseDialog(QWidget* parent);
    ~AddEditExpenseDialog() override;

    // The user's role may book expenses (the dialog opens only for such a role).
    static bool userMayBook();
    // Pre-fills a new expense under the named category, created when it does not
    // exist. False, after telling the user, when the category can be neither
    // found nor created: the dialog is then left unfilled.
    bool setExpense(const QString& description, double amount, const QString& categoryName, QDate date);
    // Edits an existing row: 0 ID, 1 category name, 2 DATED, 3 AMOUNT, 4 DESCRIPTION.
    void setEditMode(const QSqlRecord& record);

public slots:
    void on_pushAdd_clicked();
    void on_lineAmount_returnPressed();
    void on_pushClose_clicked();
    void on_pushEditCategories_clicked();

private:
    // The typed expense; false, after showing why, when it can not be saved.
    bool readInput(ExpenseFields* fields);
    void showStatus(const QString& text, int state);
    bool selectCategory(int id);
    int currentCategoryId() const;

    Ui::AddEditExpenseDialog* ui;
    QSqlTableModel* categoryModel;
    bool editMode = false;
    QString expenseId;
    QString decimalPlaces;
    QString currencySymbol;
    ShownAmount amount; // the amount filled in, never read back from its text
};
