#pragma once

#include "foundation/logic/pagedquerymodel.h"

#include <QLocale>

// The purchase-order list's model: the list statement read a page at a time in
// the order of the order number. The display role shows status texts, the
// last-modified time in the user's date and time format and amounts in the
// locale's fixed notation with "decimal_places" digits; the decoration role
// paints the status and payment markers and a red one on an overdue delivery
// date; the edit role gives the stored values.
class PurchaseModel : public PagedQueryModel
{
public:
    explicit PurchaseModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    QVariant displayValue(const QVariant& value, int column) const override;

private:
    QVariant marker(int row, int column) const;
    bool overdue(int row) const;

    int decimals;
    QLocale locale;
};
