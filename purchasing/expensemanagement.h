#pragma once

#include "foundation/listscreen.h"

#include <QModelIndex>

namespace Ui {
class ExpenseManagement;
}
class MySqlTableModel;
struct ExpenseSearch;

// The expense list: searches expenses by description, category and date, and
// starts adding, editing, deleting, printing and exporting them.
class ExpenseManagement : public ListScreen
{
    Q_OBJECT

public:
    explicit ExpenseManagement(QWidget* parent);
    ~ExpenseManagement() override;

public slots:
    void OnExpenseSeleted();
    void on_buttonSearch_clicked();
    void on_lineEditCategory_returnPressed();
    void on_editDescription_returnPressed();
    void on_buttonAddNew_clicked();
    void on_buttonEdit_clicked();
    void on_buttonDelete_clicked();
    void on_buttonShowAll_clicked();
    void OnRowDoubleClicked(const QModelIndex& index);
    void on_checkBoxExpenseDate_toggled(bool checked);
    void on_checkEnableSorting_toggled(bool checked);
    void on_group_search_toggled(bool checked);
    void on_pushExport_clicked();
    void on_pushSaveAsPDF_clicked();
    void on_pushPrint_clicked();

private:
    // Runs the statement of the search from its first page.
    void load(const ExpenseSearch& search);
    // Runs the current statement again (after a change).
    void reload();

    Ui::ExpenseManagement* ui;
    MySqlTableModel* model;
};
