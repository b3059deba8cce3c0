#include "reports/reportsmanagement.h"
#include "ui_reportsmanagement.h"

#include "foundation/errordialog.h"
#include "foundation/logic/appcontext.h"
#include "foundation/progress.h"
#include "foundation/reportparameterdialog.h"
#include "reports/logic/reportdefinition.h"
#include "reports/reportgenerator.h"
#include "reports/reportviewer.h"

#include <QDate>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScroller>

ReportsManagement::ReportsManagement(QWidget* parent)
    : QScrollArea(parent)
    , ui(new Ui::ReportsManagement)
{
    ui->setupUi(this);
    ui->radioSixMonths->setChecked(true);
    ui->radioLastSevenDays->setChecked(true);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
}

ReportsManagement::~ReportsManagement()
{
    delete ui;
}

void ReportsManagement::on_buttonSaleView_clicked()
{
    ErrorDialog tip(QStringLiteral("err_msg_28"), tr("Sales Report"),
                    tr("Total sales shown in this report are rounded off numbers according to significant numbers set "
                       "after decimal point on the Settings dialog. For example if numbers after decimal point are "
                       "set to 0, then numbers will be rounded off as following")
                        + QStringLiteral("\n 1.65 will be equal to 2 and 1.20 will be equal to 1."),
                    AppContext::instance()->mainWindow);
    tip.exec();

    ReportGenerator generator(this);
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
    dialog.lineEditValue->setInputMethodHints(Qt::ImhDigitsOnly);
    dialog.exec();
    return dialog.value();
}

bool ReportsManagement::chooseStockList(QString* title, QString* statement)
{
    const QDate today = QDate::currentDate();
    if (ui->radioLowStock->isChecked()) {
        const QString typed = askValue(QStringLiteral("Enter low stock value"));
        int level = 0;
        if (!parseWholeNumber(typed, &level)) {
            QMessageBox::warning(this, tr("Products Low in Stock"),
                                 tr("The low stock value must be a whole number, such as 5."), QMessageBox::Ok);
            return false;
        }
        *title = QStringLiteral("STOCK LEVEL LESS THAN (%1)").arg(level);
        *statement = lowStockStatement(level);
    } else if (ui->radioStockExpiringInNextSixMonths->isChecked()) {
        *title = QStringLiteral("EXPIRING ITEMS IN SIX MONTHS");
        *statement = expiringStockStatement(today.addMonths(6));
        qDebug() << "Expiry Statement: " << *statement;
    } else if (ui->radioSixMonths->isChecked()) {
        const QString typed = askValue(QStringLiteral("Expiration Value in Days"));
        // No number of days lists the stock already expired.
        int days = 0;
        if (!typed.trimmed().isEmpty() && !parseWholeNumber(typed, &days)) {
            QMessageBox::warning(this, tr("Stock Expiring in Specific Number of Days"),
                                 tr("The number of days must be a whole number, such as 30."), QMessageBox::Ok);
            return false;
        }
        *title = QStringLiteral("EXPIRING ITEMS IN (%1) DAYS").arg(typed);
        *statement = expiringStockStatement(today.addDays(days));
        qDebug() << "Expiry Statement: " << *statement;
    } else if (ui->radioOutofStock->isChecked()) {
        *title = QStringLiteral("OUT OF STOCK ITEMS");
        *statement = outOfStockStatement();
        qDebug() << "OutofStock Statement: " << *statement;
    } else {
        return false;
    }
    return true;
}

void ReportsManagement::on_buttonInventoryView_clicked()
{
    if (ui->radioStockCountAndValue->isChecked()) {
        ReportGenerator(this).stockValueReport();
        return;
    }
    QString title;
    QString statement;
    if (!chooseStockList(&title, &statement))
        return;
    Progress busy(this, tr("Please wait..."));
    busy.show();
    processEventsWithoutInput(5);
    ReportViewer viewer(AppContext::instance()->mainWindow);
    viewer.setModal(true);
    viewer.runStockQuery(stockListReport(title, statement), false);
    processEventsWithoutInput(5);
    busy.hide();
    viewer.exec();
}
