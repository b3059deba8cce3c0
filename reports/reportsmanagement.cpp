/*
 * Drives the reports page. The constructor adds one radio button per stock list, and each view
 * button finds the checked radio in its group and starts that report. Financial and expense
 * reports go through a short-lived ReportGenerator. A stock list that needs a number prompts for
 * it, checks it with parseWholeNumber, and then runs the list's report in a modal viewer.
 * stockChoices pairs each added radio with its list, so the inventory button finds the chosen list
 * without reading button names.
 */
#include "reports/reportsmanagement.h"
#include "ui_reportsmanagement.h"

#include "foundation/errordialog.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/clock.h"
#include "foundation/reportparameterdialog.h"
#include "reports/logic/reportdefinition.h"
#include "reports/reportgenerator.h"
#include "reports/reportviewer.h"

#include <QBoxLayout>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QScroller>

#include <algorithm>

ReportsManagement::ReportsManagement(QWidget* parent)
    : QScrollArea(parent)
    , ui(new Ui::ReportsManagement)
{
    ui->setupUi(this);
    offerStockLists();
    // Last seven days is preselected for financial reports. A stock list may also check its own
    // radio in offerStockLists.
    ui->radioLastSevenDays->setChecked(true);
    // Dragging with the left button on the viewport scrolls the page as a kinetic gesture.
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
}

void ReportsManagement::offerStockLists()
{
    // The group box's layout must be a QBoxLayout for insertWidget, and static_cast does not check
    // that.
    auto* layout = static_cast<QBoxLayout*>(ui->groupBox->layout());
    // Each radio is inserted at the stock count and value radio's index, pushing that radio
    // further down. The lists therefore appear in stockLists order above it.
    int place = layout->indexOf(ui->radioStockCountAndValue);
    for (const StockList& list : stockLists()) {
        auto* radio = new QRadioButton(tr(list.caption), ui->groupBox);
        radio->setObjectName(QLatin1String(list.objectName));
        layout->insertWidget(place++, radio);
        // Checking a chosenAtFirst radio unchecks any radio checked earlier under the same parent,
        // because radio buttons are auto-exclusive.
        radio->setChecked(list.chosenAtFirst);
        stockChoices.push_back({radio, list});
    }
}

ReportsManagement::~ReportsManagement()
{
    delete ui;
}

void ReportsManagement::on_buttonSaleView_clicked()
{
    // The tip is shown before every financial report, ahead of any period choice.
    ErrorDialog tip(QStringLiteral("err_msg_28"), tr("Sales Report"),
                    tr("Total sales shown in this report are rounded off numbers according to significant numbers set "
                       "after decimal point on the Settings dialog. For example if numbers after decimal point are "
                       "set to 0, then numbers will be rounded off as following")
                        + QStringLiteral("\n 1.65 will be equal to 2 and 1.20 will be equal to 1."),
                    AppContext::instance()->mainWindow);
    tip.exec();

    ReportGenerator generator(this);
    // If no radio is checked, nothing runs, but the tip has already been shown.
    if (ui->radioFinancialReportForCurrentDay->isChecked())
        generator.financialReportToday();
    else if (ui->radioFinancialReportForLastDay->isChecked())
        generator.financialReportYesterday();
    else if (ui->radioLastSevenDays->isChecked())
        generator.financialReportLast7Days();
    else if (ui->radioLastThirtyDays->isChecked())
        generator.financialReportLast30Days();
    else if (ui->radioDateRange->isChecked())
        generator.financialReport();
}

void ReportsManagement::on_pushViewExpenseReport_clicked()
{
    ReportGenerator generator(this);
    if (ui->radioExpenseCurrentDay->isChecked())
        generator.expenseReportToday();
    else if (ui->radioExpenseLastDay->isChecked())
        generator.expenseReportYesterday();
    else if (ui->radioExpenseLast7Days->isChecked())
        generator.expenseReportLast7Days();
    else if (ui->radioExpenseLast30Days->isChecked())
        generator.expenseReportLast30Days();
    else if (ui->radioExpenseSpecificDate->isChecked())
        generator.expenseReport();
}

QString ReportsManagement::askValue(const QString& prompt)
{
    ReportParameterDialog dialog(AppContext::instance()->mainWindow);
    dialog.label->setText(prompt);
    // ImhDigitsOnly is only a hint to input methods; askNumber still checks the text.
    dialog.lineEditValue->setInputMethodHints(Qt::ImhDigitsOnly);
    dialog.exec();
    // The result of exec is ignored; whatever the dialog's value returns is used.
    return dialog.value();
}

bool ReportsManagement::askNumber(const StockList& list, QString* typed, int* number)
{
    if (list.ask == StockList::NoNumber)
        return true;
    const bool level = list.ask == StockList::StockLevel;
    *typed = askValue(level ? QStringLiteral("Enter low stock value") : QStringLiteral("Expiration Value in Days"));
    // No number of days lists the stock already expired.
    if ((!level && typed->trimmed().isEmpty()) || parseWholeNumber(*typed, number))
        return true;
    QMessageBox::warning(this, tr(list.caption),
                         level ? tr("The low stock value must be a whole number, such as 5.")
                               : tr("The number of days must be a whole number, such as 30."),
                         QMessageBox::Ok);
    return false;
}

void ReportsManagement::on_buttonInventoryView_clicked()
{
    // The stock count and value report asks for no number and bypasses the stock lists.
    if (ui->radioStockCountAndValue->isChecked()) {
        ReportGenerator(this).stockValueReport();
        return;
    }
    const auto chosen = std::find_if(stockChoices.cbegin(), stockChoices.cend(),
                                     [](const StockChoice& choice) { return choice.radio->isChecked(); });
    // No checked stock radio means no report.
    if (chosen == stockChoices.cend())
        return;
    QString typed;
    int number = 0;
    if (!askNumber(chosen->list, &typed, &number))
        return;
    ReportViewer viewer(AppContext::instance()->mainWindow);
    viewer.setModal(true);
    // The list's report receives both the parsed number and the raw text, along with today's date
    // from Clock.
    if (viewer.runStockQuery(chosen->list.report(number, typed, Clock::today())))
        viewer.exec();
}
