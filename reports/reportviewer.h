#pragma once

#include "foundation/tillvanedialog.h"

#include <QDate>
#include <QString>

class QSqlQueryModel;
class QSqlTableModel;
class QTextStream;
class SortingProxyModel;
struct BoundStatement;
enum class ExpenseGrouping;
enum class SalesGrouping;
struct ReportHtml;

namespace Ui {
class ReportViewer;
}

// The one screen in which every report is shown: a period's sales grouped five
// ways with their summary, a period's expenses grouped three ways with their
// total, stock lists with a vendor filter and the stock count and value with a
// category filter. Prints, saves as PDF and exports what it shows; bound to a
// purchase order it adds its listed stock to the order.
//
// Callers build it on the stack, set the members and call one run operation,
// then run it modally.
class ReportViewer : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // Writes reportTitle and shows it in labelHeading.
    void setTitle(const QString& title);
    void setDateRange(const QDate& start, const QDate& end);
    // Texts already formatted by the caller.
    void setSummary(const QString& totalSales, const QString& purchaseCost, const QString& discount,
                    const QString& salesTax, const QString& itemsSold, const QString& itemsReturned);
    // The financial report's expense total, formatted by the caller.
    void setExpenseTotal(const QString& total);
    void runSalesQuery();
    void runExpenseQuery();
    // Runs reportQuery as a stock list (false) or the stock count and value (true).
    void runStockQuery(bool valueReport);
    // "-1" stands for an order without a number yet: the button shows disabled.
    void setPurchaseOrderId(const QString& orderId);

    void showSalesByProduct();
    void showSalesByCustomer();
    void showSalesByCategory();
    void showSalesByUser();
    void showSalesByDate();
    void showIndividualExpenses();
    void showExpensesByCategory();
    void showExpensesByDate();

    void applyColumnVisibility();
    void writeHtml(QTextStream& out);

    Ui::ReportViewer* ui;
    QString reportTitle;
    // For runStockQuery: names tblInventory as i and tblProducts as p and ends
    // inside its WHERE clause, because the filters append to it.
    QString reportQuery;
    bool isFinancialReport = false;
    QDate startDate;
    QDate endDate;
    bool isExpenseReport = false;
    QString purchaseOrderId;
    QString logoPath;
    int logoSize = 20;
    int logoWidth = 0;
    int logoHeight = 0;
    QString taxName;
    QString decimalPlaces;
    bool printCompanyInfo = true;
    bool printCompanyLogo = true;
    bool subItemsMode = false;
    bool isStockValueReport = false;
    QSqlQueryModel* model = nullptr;

public slots:
    void on_radioProduct_toggled(bool checked);
    void on_radioCustomer_toggled(bool checked);
    void on_radioUser_toggled(bool checked);
    void on_radioDate_toggled(bool checked);
    void on_radioSalesCategory_toggled(bool checked);
    void on_checkViewReturns_toggled(bool checked);
    void on_radioIndividualExpenses_toggled(bool checked);
    void on_radioCategory_toggled(bool checked);
    void on_radioDate_2_toggled(bool checked);
    void on_comboBoxVendors_currentIndexChanged(int index);
    void on_checkEnableSorting_toggled(bool checked);
    void on_group_summary_toggled(bool checked);
    void ShowContextMenuOnTable(const QPoint& pos);
    void on_ShowMessage();
    void on_buttonClose_clicked();
    void on_buttonPrint_clicked();
    void on_pushPrintToPDF_clicked();
    void on_pushExport_clicked();
    void on_pushAddToPurchaseOrder_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadLogo();
    void showSales(int kind, SalesGrouping grouping);
    void showExpenses(ExpenseGrouping grouping);
    // Gives the statement with the sales or the inventory database to the model.
    void runStatement(const BoundStatement& statement, bool salesDatabase);
    void fillFilterCombo(const QString& table);
    void updateStockTotals(const QVariant& categoryId);
    ReportHtml htmlContent() const;
    // Writes the document onto the printer on the print thread.
    void printDocument(class QPrinter* printer, const QString& busyText, bool debug);

    SortingProxyModel* proxy = nullptr;
    QSqlTableModel* filterModel = nullptr;
};
