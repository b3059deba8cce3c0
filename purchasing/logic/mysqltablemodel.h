#pragma once

#include "foundation/logic/pagedquerymodel.h"

#include <QLocale>

// The expense list's model: the expense list's statement
// (ExpenseStore::listStatement, columns ExpenseColumn with the category's name
// in Category) read a page at a time in the order of the expense id. It shows
// Dated in the user's date format and Amount in the locale's fixed notation;
// the edit role keeps the stored values, so a sort on that role orders dates by
// date and amounts by amount.
class MySqlTableModel : public PagedQueryModel
{
public:
    explicit MySqlTableModel(QObject* parent);

protected:
    QVariant displayValue(const QVariant& value, int column) const override;

private:
    int decimalPlaces;
    QLocale locale;
};
