#pragma once

#include "reports/logic/reportveiwermodel.h"

// The viewer's model in sub-items mode: the sale groupings carry a sub-items
// count at column 3, which shifts the discount and the purchase cost by one.
class ReportVeiwerModelSubItems : public ReportVeiwerModel
{
public:
    explicit ReportVeiwerModelSubItems(QObject* parent = nullptr);

protected:
    Cell salesCell(int column) const override;
};
