#pragma once

#include <QLocale>
#include <QSqlRelationalTableModel>

// The expense list's model: tblExpenses with its category's name in column 1.
// It shows column 2 (DATED) in the user's date format and column 3 (AMOUNT) in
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
