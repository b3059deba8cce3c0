#pragma once

#include <QSqlDatabase>

class QObject;
class QSqlTableModel;

// The tables of named things a picker offers: categories, vendors, roles.
namespace NamedRows {

enum class Table { ProductCategories, ExpenseCategories, Vendors, Roles };

// A model of the table's rows, not yet selected, so that a screen may give its
// picker the model first; nameColumn() is the column to show. Categories and
// vendors come in the order of their names, roles in the order they were made.
QSqlTableModel* model(Table table, QObject* parent, const QSqlDatabase& db);
int nameColumn(const QSqlTableModel* model);

} // namespace NamedRows
