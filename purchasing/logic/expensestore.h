#pragma once

#include "foundation/logic/columnwidths.h"
#include "foundation/logic/pagedquerymodel.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// One row of tblExpenses.
struct ExpenseFields
{
    int categoryId = 0;
    QDate dated;
    double amount = 0;
    QString description;
};

// The columns of tblExpenses, in its order: the expense list's and its editor's.
namespace ExpenseColumn {
enum Column : int { Id, Category, Dated, Amount, Description, Count };
} // namespace ExpenseColumn

// What the expense search fields hold.
struct ExpenseSearch
{
    QString description;
    QString category;
    bool byDate = false;
    QDate date;
};

// The expense tables' statements, free of widgets: every value bound, every
// write checked.
class ExpenseStore
{
    Q_DECLARE_TR_FUNCTIONS(ExpenseStore)

public:
    static const int kDescriptionLimit = ColumnWidth::ExpenseDescription;
    static const int kCategoryNameLimit = ColumnWidth::ExpenseCategoryName;

    explicit ExpenseStore(const QSqlDatabase& db);

    // The id of the expense category with this name (the server compares names
    // without letter case), created when there is none; 0 when it can be
    // neither found nor created.
    int findOrCreateCategory(const QString& name) const;

    // Why the fields can not be an expense, empty when they can: money spent
    // is never below zero (a refund is no expense), and the description fits
    // its column.
    static QString refusal(const ExpenseFields& fields);

    // The new expense's id, 0 when the insert failed or the fields are refused.
    int add(const ExpenseFields& fields) const;
    // False too when the fields are refused.
    bool update(int id, const ExpenseFields& fields) const;
    // Deletes the expenses one by one; the ids whose delete failed or found no row.
    QList<int> remove(const QList<int>& ids) const;

    // The expense list's statement: the expenses the fields choose (all when
    // none is used), in ExpenseColumn's columns with the category's name.
    // Typed texts match as typed.
    static PagedStatement listStatement(const ExpenseSearch& search);

private:
    int categoryId(const QString& name, bool* ok) const;

    QSqlDatabase m_db;
};
