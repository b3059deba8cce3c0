/*
 * Declares the category dialog. kind picks the table CategoryStore writes to, and model is the
 * QSqlTableModel behind the view's proxy. The combo handler replaces both whenever the kind
 * changes.
 */
#pragma once

#include "foundation/tillvanedialog.h"
#include "inventory/logic/categorystore.h"

namespace Ui {
class ManageCategories;
}
class QSqlTableModel;

// Adds, renames and deletes product categories (tblProductCategories) or
// expense categories (tblExpenseCategories); the combo box switches the kind.
class ManageCategories : public TillvaneDialog
{
    Q_OBJECT

public:
    ManageCategories(QWidget* parent, bool expenseCategories);
    ~ManageCategories() override;

public slots:
    void on_pushButtonAdd_clicked();
    void on_lineEdit_returnPressed();
    void OnPushButtonUpdateClicked();
    void OnPushButtonDeleteClicked();
    void OnCategorySelected();
    void on_comboCategoriesType_currentIndexChanged(int index);
    void on_pushPrint_clicked();
    void on_pushSaveAsPDF_clicked();
    void on_pushExport_clicked();
    void on_pushButtonClose_clicked();
    bool IsEmptyText();
    bool IsSameText();

private:
    QString currentCategoryId() const;
    void reload();
    CategoryStore categories() const;
    bool written(const CategoryStore& store, bool ok, const QString& failureText);

    Ui::ManageCategories* ui;
    // Null until the combo handler first runs; the dialog deletes the old model on each swap.
    QSqlTableModel* model;
    CategoryStore::Kind kind = CategoryStore::ProductCategories;
};
