/*
 * Edits nine quick-pay amounts, one line edit per key in kAmountKeys, matched by position with
 * amountFields(). The constructor shows each stored amount reformatted with the configured number
 * of decimal places. Save first checks every field with the number locale and writes only when all
 * of them parse; each text is stored as typed.
 */
#include "settings/quickpayshorcuts.h"
#include "ui_quickpayshorcuts.h"

#include "foundation/logic/appcontext.h"

#include <QLocale>
#include <QMessageBox>
#include <QScroller>
#include <QSettings>

namespace {

// Position i is the key for the field at position i of amountFields(): nine keys for nine fields.
const char* const kAmountKeys[] = {"ctrl_plus_one", "ctrl_plus_two",   "ctrl_plus_three",
                                   "ctrl_plus_four", "ctrl_plus_five", "ctrl_plus_six",
                                   "ctrl_plus_seven", "ctrl_plus_eight", "ctrl_plus_nine"};

QSettings* settings()
{
    return AppContext::instance()->settings;
}

} // namespace

QuickpayShorcuts::QuickpayShorcuts(QWidget* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::QuickpayShorcuts)
    , locale(AppContext::instance()->locale)
{
    ui->setupUi(this);
    resize(482, 458);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    // decimal_places is read as text and converted; with "2", a stored 12.5 shows as 12.50.
    decimals = settings()->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt();
    ui->lablelAmount->setText(tr("Paid Amount in ")
                              + settings()->value(QStringLiteral("CURRENCY_SYMBOL"), QStringLiteral("$")).toString());
    const QList<QLineEdit*> fields = amountFields();
    for (int i = 0; i < fields.size(); ++i) {
        // Stored as typed; an amount that cannot be read shows as zero.
        const QString stored = settings()->value(QLatin1String(kAmountKeys[i]), QStringLiteral("0.00")).toString();
        fields[i]->setText(locale->toString(locale->toDouble(stored), 'f', decimals));
    }
}

QuickpayShorcuts::~QuickpayShorcuts()
{
    delete ui;
}

QList<QLineEdit*> QuickpayShorcuts::amountFields() const
{
    return {ui->lineEdit_1, ui->lineEdit_2, ui->lineEdit_3, ui->lineEdit_4, ui->lineEdit_5,
            ui->lineEdit_6, ui->lineEdit_7, ui->lineEdit_8, ui->lineEdit_9};
}

bool QuickpayShorcuts::parseAmount(QLineEdit* edit)
{
    bool ok = false;
    locale->toDouble(edit->text(), &ok);
    return ok;
}

void QuickpayShorcuts::on_pushSave_clicked()
{
    const QList<QLineEdit*> fields = amountFields();
    for (QLineEdit* field : fields) {
        // Checking stops at the first bad field and gives it focus, so nothing is written while
        // any field is invalid.
        if (!parseAmount(field)) {
            QMessageBox::warning(this, tr("Error"), tr("Amount is not valid."), QMessageBox::Ok);
            field->setFocus();
            return;
        }
    }
    // Reached only when every field parsed. The text is stored, not the parsed number, so "7" is
    // saved as "7".
    for (int i = 0; i < fields.size(); ++i)
        settings()->setValue(QLatin1String(kAmountKeys[i]), fields[i]->text());
    QMessageBox::information(this, tr("Save"), tr("Shortcuts saved successfully."), QMessageBox::Ok);
}

void QuickpayShorcuts::on_pushClose_clicked()
{
    close();
}
