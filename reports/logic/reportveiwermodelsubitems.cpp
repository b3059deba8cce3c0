/*
 * Maps sale-grouping columns to cell formats in sub-items mode: columns 1, 4 and 5 as money, 2 and
 * 3 as counts, and any other column as plain.
 */
#include "reports/logic/reportveiwermodelsubitems.h"

ReportVeiwerModelSubItems::ReportVeiwerModelSubItems(QObject* parent)
    : ReportVeiwerModel(parent)
{
}

ReportVeiwerModelSubItems::Cell ReportVeiwerModelSubItems::salesCell(int column) const
{
    switch (column) {
    case 1:
    case 4:
    case 5:
        return Cell::Money;
    case 2:
    case 3:
        return Cell::Count;
    default:
        return Cell::Plain;
    }
}
