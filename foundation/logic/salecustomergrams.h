#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// The customer names the sales were stored under, each cut into grams: the
// one to three characters from every position of the name, one row of
// tblSaleCustomerGrams for each. A part of a name of three characters or more
// holds every three-character gram of itself; a shorter one begins a gram.
// So the names that contain a typed text are read through the index of one
// of its grams, at the same cost with two thousand names or two million.
namespace SaleCustomerGrams {

// Adds the name's grams unless it has them: a name met again writes nothing.
// Runs inside the unit that stores the sale.
bool remember(const QSqlDatabase& sales, const QString& name);

// The statement that adds the grams of every customer name of the stored sales.
QString fillFromSalesStatement();

// The stored names (each once, as stored) that contain the text, matched as
// the sales' own LIKE on CUSTOMER matches it: at most atMost + 1 of them, so
// that a caller knows when there are more. False when they could not be read.
bool namesContaining(const QSqlDatabase& sales, const QString& text, int atMost, QVariantList* names);

} // namespace SaleCustomerGrams
