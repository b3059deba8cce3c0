#pragma once

#include <QLocale>
#include <QSqlRelationalTableModel>

// The expense list's model: tblExpenses (ExpenseColumn) with its category's
// name in Category. It shows Dated in the user's date format and Amount in
// the locale's fixed notation; the edit role keeps the stored values, so a sort
// on that role orders dates by date and amounts by amount.
class MySqlTableModel : public QSqlRelationalTableModel
{
    Q_OBJECT

public:
    MySqlTableModel(QObject* parent, const QSqlDatabase& db);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int decimalPlaces;
    QLocale locale;
};
