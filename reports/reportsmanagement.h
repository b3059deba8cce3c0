#pragma once

#include "reports/logic/reportdefinition.h"

#include <QScrollArea>

#include <vector>

class QRadioButton;

namespace Ui {
class ReportsManagement;
}

// The reports page: financial, expense and inventory reports as choices, each
// group with its own view button. Every report opens in a modal report viewer.
class ReportsManagement : public QScrollArea
{
    Q_OBJECT

public:
    explicit ReportsManagement(QWidget* parent = nullptr);
    ~ReportsManagement() override;

    Ui::ReportsManagement* ui;

public slots:
    void on_buttonSaleView_clicked();
    void on_pushViewExpenseReport_clicked();
    void on_buttonInventoryView_clicked();

private:
    // One radio per stock list, before the stock count and value's.
    void offerStockLists();
    // The whole number the list asks for, as typed and read; false when the
    // user's input was refused.
    bool askNumber(const StockList& list, QString* typed, int* number);
    // The typed value of a one-value prompt, "" when nothing was confirmed.
    QString askValue(const QString& prompt);

    struct StockChoice
    {
        QRadioButton* radio;
        StockList list;
    };
    std::vector<StockChoice> stockChoices;
};
