/*
 * Builds the prompt in one of two modes, hiding the other mode's group box and making its own
 * button the default. The value button keeps a non-empty text as the value and closes. The date
 * button closes only once TypedDateEntry::takeTyped accepts.
 */
#include "foundation/reportparameterdialog.h"
#include "ui_reportparameterdialog.h"

#include "foundation/logic/appcontext.h"
#include "foundation/typeddate.h"
#include "foundation/valuedirection.h"

#include <QDate>

ReportParameterDialog::ReportParameterDialog(QWidget* parent, bool dateRange)
    : TillvaneDialog(parent)
    , ui(new Ui::ReportParameterDialog)
{
    ui->setupUi(this);
    label = ui->label;
    lineEditValue = ui->lineEditValue;
    dateEditStart = ui->dateEditStart;
    dateEditEnd = ui->dateEditEnd;
    if (dateRange) {
        ui->groupBox->hide();
        const QString format = AppContext::instance()->dateFormat();
        // In date mode both edits start at today, shown in the application's date format.
        for (QDateEdit* edit : {ui->dateEditStart, ui->dateEditEnd}) {
            setDateDisplayFormat(edit, format);
            edit->setDate(QDate::currentDate());
        }
        ui->pushButton_2->setDefault(true);
    } else {
        ui->groupBox_Dates->hide();
        ui->pushButton->setDefault(true);
    }
    resize(350, 200);
    updateGeometry();
    ui->lineEditValue->setFocus();
}

ReportParameterDialog::~ReportParameterDialog()
{
    delete ui;
}

void ReportParameterDialog::on_pushButton_clicked()
{
    // An empty field leaves m_value untouched, so value() stays empty when nothing was entered.
    if (!ui->lineEditValue->text().isEmpty())
        m_value = ui->lineEditValue->text();
    close();
}

void ReportParameterDialog::on_pushButton_2_clicked()
{
    // A false return keeps the dialog open.
    if (!TypedDateEntry::takeTyped(this))
        return;
    close();
}
