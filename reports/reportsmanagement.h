#pragma once

#include <QScrollArea>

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
    // The title and statement of the chosen stock list; false when the
    // user's input was refused.
    bool chooseStockList(QString* title, QString* statement);
    // The typed value of a one-value prompt, "" when nothing was confirmed.
    QString askValue(const QString& prompt);
};
