#pragma once

#include "foundation/logic/namedrows.h"
#include "foundation/tillvanedialog.h"
#include "reports/logic/reportdefinition.h"
#include "reports/logic/reporthtml.h"
#include "reports/logic/salessummary.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class AsideRead;
class PeriodRead;
class QGroupBox;
class QRadioButton;
class QSqlTableModel;
class QTextStream;
class QThread;
class ReportVeiwerModel;
class SortingProxyModel;

namespace Ui {
class ReportViewer;
}

// What a financial report reads with its first grouping: the period's sums,
// taken from the same pass over its lines (financialPass), and its expenses,
// which the caller reads aside meanwhile.
struct FinancialHead
{
    AsideRead* expenses = nullptr;
    SalesSummary summary;
};

// The one screen in which every report is shown: whatever report definition it
// is handed, in a table formatted by that definition. A financial report offers
// the period's sales in sales groupings with their summary, an expense report
// three expense groupings with their total, a stock list a vendor filter, and
// the stock count and value a category filter with its totals. Prints, saves as
// PDF and exports what it shows; bound to a purchase order it adds its listed
// stock to the order.
//
// Callers build it on the stack, hand it the figures, call one run operation,
// then run it modally.
class ReportViewer : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // The period of a dated report; its dates show in the viewer when shown.
    void setDateRange(const QDate& start, const QDate& end, bool shown = false);
    // The financial report's figures, formatted by the caller.
    void setSummary(const SummaryTexts& texts);
    void setExpenseTotal(const QString& total);
    // The period's sales in the groupings offered, by category first. Each
    // grouping is read aside in parts of the period (PeriodRead) while the
    // window stays live under a box with Cancel; the first, with a head given,
    // in one pass that also fills the head's sums, while its expenses are read.
    // False when cancelled or not read: the viewer then shows nothing and is
    // not to be run.
    bool runSalesQuery(const QString& title, const QVector<SalesGrouping>& groupings = salesGroupings(),
                       FinancialHead* head = nullptr);
    // The period's expenses in the groupings offered, the first shown, with
    // their total read beside it. False as runSalesQuery.
    bool runExpenseQuery(const QString& title, const QVector<ExpenseGrouping>& groupings = expenseGroupings());
    // A stock report, with the filter and the totals its definition names; the
    // filters append to its statement, which ends inside its WHERE clause and
    // names tblInventory as i and tblProducts as p. False as runSalesQuery.
    bool runStockQuery(const ReportDefinition& stock);
    // "-1" stands for an order without a number yet: the button shows disabled.
    // A closed order shows no button.
    void setPurchaseOrderId(const QString& orderId, bool open = true);

    const ReportDefinition& shownReport() const { return report; }

    void applyColumnVisibility();
    void writeHtml(QTextStream& out);

    Ui::ReportViewer* ui;
    int logoWidth = 0;
    int logoHeight = 0;

public slots:
    void on_checkViewReturns_toggled(bool checked);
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
    // A radio in the box that shows its report when checked.
    QRadioButton* addChoice(QGroupBox* box, const char* caption, const std::function<void()>& show);
    // One radio per grouping in the group box, salesByCategory checked.
    bool offerGroupings(const QVector<SalesGrouping>& groupings, FinancialHead* head);
    // Shows the checked grouping; false when cancelled, the table as it was.
    bool showSales(FinancialHead* head = nullptr);
    // Reads the kept totals of the period's closed days (readKeptDays) on the
    // read given and, once it ended, gives the last day they hold; false when
    // cancelled (which stops the expenses' read too) or failed, which is said.
    bool readKept(AsideRead* kept, QDate* lastKept, AsideRead* expenses);
    // A cancelled grouping or choice of returns gives way to the one shown.
    void checkShownChoices();
    // The box's checked radio is the one shown.
    void rememberShownChoice(QGroupBox* box);
    // Reads the report aside (AsideRead), with the reads beside it already
    // started, then shows it in the table, formatted by its columns. False
    // when cancelled or not read (awaitReads): the table stays as it was.
    bool showRead(const ReportDefinition& shown, const QVector<AsideRead*>& beside = {});
    // Serves the window under a box with Cancel while the reads run; the first
    // that fails stops the others. False when cancelled, or when one failed,
    // which is said.
    bool awaitReads(const QVector<QThread*>& reads, const std::function<void()>& stop,
                    const std::function<bool()>& failed);
    // A stock report with its totals (of the category, if one is given).
    bool showStock(const ReportDefinition& shown, const QVariant& categoryId);
    void fillFilterCombo(NamedRows::Table table);
    ReportHtml htmlContent() const;
    // Writes the document onto the printer on the print thread.
    void printDocument(class QPrinter* printer, const QString& busyText, bool debug);

    ReportDefinition report;    // the one in the table
    ReportDefinition stockList; // a stock report unfiltered
    SalesGrouping grouping{};   // the checked one, none before a financial report
    // The grouping and the choice of returns of the table shown.
    QRadioButton* shownGrouping = nullptr;
    SalesGrouping shownOffer{};
    bool shownReturns = false;
    bool tipTimed = false;
    std::unique_ptr<PeriodRead> salesRead; // the read whose rows the table shows
    std::unique_ptr<AsideRead> tableRead;  // or this one's
    int shownFilter = -1;                  // the filter of the stock rows shown
    QDate startDate;
    QDate endDate;
    // What the printout shows around its table, kept as the viewer shows it.
    ReportHtml printed;
    QString purchaseOrderId;
    QString decimalPlaces;
    bool subItemsMode = false;
    ReportVeiwerModel* model = nullptr;
    SortingProxyModel* proxy = nullptr;
    QSqlTableModel* filterModel = nullptr;
};
