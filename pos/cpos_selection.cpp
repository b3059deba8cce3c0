// Sale screen: choosing the item to enter, by scanner, product search, code
// prompt or stock picker, and stepping the quantity.

#include "pos/cpos.h"

#include "foundation/listscreen.h"
#include "foundation/progress.h"
#include "foundation/reportparameterdialog.h"
#include "foundation/tillvanedialog.h"
#include "inventory/inventorymanagement.h"
#include "pos/logic/productsearch.h"
#include "pos/salekeyboard.h"
#include "ui_cpos.h"

#include <QAbstractItemModel>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

// Settles the product search on the typed text and takes the code from the first column of the
// completer's current row. With no current row the index is invalid and the code is empty. Either
// way the code replaces the barcode field and the combo is cleared.
QString CPOS::takeCurrentCompletion()
{
    productSearch->settle(ui->comboBoxProducts->currentText());
    productCompleter->setCompletionPrefix(ui->comboBoxProducts->currentText());
    const QAbstractItemModel* completions = productCompleter->completionModel();
    const QString code = completions->index(productCompleter->currentRow(), 0).data().toString();
    ui->lineEditBarCode->clear();
    ui->lineEditBarCode->setText(code);
    ui->comboBoxProducts->clear();
    return code;
}

bool CPOS::showSelectedProduct()
{
    // Fills the name and the tax-inclusive price, rounded to decimalPlaces in the screen locale.
    // An unknown code leaves both fields as they were.
    const QString code = ui->lineEditBarCode->text();
    SaleEntry::ProductPrice product;
    if (session.lookupProduct(code, &product) != SaleEntry::Lookup::Found) {
        showStatus(tr("No product found with code %1").arg(code), true);
        return false;
    }
    ui->lineSelectedProduct->setText(product.name);
    ui->lineSelectedProduct->setCursorPosition(0);
    ui->lineSelectedProduct->setToolTip(plainToolTip(product.name));
    const double price = saleCalculator().priceWithTax(product.salePrice, product.taxRate);
    ui->lineSelectedSalePrice->setText(locale->toString(price, 'f', decimalPlaces));
    return true;
}

void CPOS::on_comboBoxProducts_activated(int index)
{
    Q_UNUSED(index)
    if (takeCurrentCompletion().isEmpty())
        return;
    // Activation only shows the product, while pushSelect enters it at once.
    if (showSelectedProduct())
        ui->lineSelectedSalePrice->setFocus();
}

void CPOS::on_pushSelect_clicked()
{
    const QString code = takeCurrentCompletion();
    if (!code.isEmpty())
        enterCode(code);
    // Focus returns to the combo for the next search, whether or not a code was entered.
    ui->comboBoxProducts->setFocus();
}

void CPOS::on_pushEnterCode_clicked()
{
    ReportParameterDialog prompt(this, false);
    prompt.label->setText(tr("Enter code"));
    prompt.lineEditValue->setInputMethodHints(Qt::ImhNoPredictiveText);
    prompt.setWindowTitle(tr("Product Code"));
    prompt.setModal(true);
    execWithNumberPad(&prompt);
    // An empty value still replaces the barcode field's text; showPickedProduct then does nothing.
    ui->lineEditBarCode->setText(prompt.value());
    showPickedProduct();
}

void CPOS::showPickedProduct()
{
    // The cashier goes on with the price or quantity and Enter.
    if (!ui->lineEditBarCode->text().isEmpty() && showSelectedProduct())
        ui->lineSelectedSalePrice->setFocus();
}

void CPOS::on_pushButtonLookUp_clicked()
{
    Progress busy(this, tr("Please wait..."));
    busy.show();
    processEventsWithoutInput(5);

    std::unique_ptr<TillvaneDialog> host = newPickerHost(this, QSize(950, 600));
    // Named for what it does, not after the program.
    host->setWindowTitle(tr("Search stock [F8]"));
    auto* picker = new InventoryManagement(host.get(), true);
    if (saleUnderWay())
        picker->holdTips();
    host->layout()->addWidget(picker);

    busy.hide();
    execWithNumberPad(host.get());
    // Read before host.reset destroys the dialog together with the picker it parents.
    ui->lineEditBarCode->setText(picker->selectedBarcode());
    host.reset();
    showPickedProduct();
}

void CPOS::on_lineBarcodeScannerInput_returnPressed()
{
    // The field is empty before anything can ask: a scan arriving meanwhile is a code of its own.
    const QString code = ui->lineBarcodeScannerInput->text();
    ui->lineBarcodeScannerInput->clear();
    // Enter with nothing scanned reprints a stored sale when printOnEnter is set. Otherwise the
    // empty code reaches addItem and its no-product message.
    if (code.isEmpty() && printOnEnter && session.isStored()) {
        on_pushPrint_clicked();
    } else {
        // Cleared first, so only an add made for this code can leave it set.
        itemAdded = false;
        addItem(code);
        // Heard wherever the cashier looks, and read when they look.
        if (!code.isEmpty() && !itemAdded)
            keepStatusUntilNextKey();
    }
    keyboard->returnFocus();
}

void CPOS::on_pushAddItem_clicked()
{
    addItem(ui->lineEditBarCode->text());
}

void CPOS::addItem(const QString& code)
{
    if (code.isEmpty())
        showStatus(tr("No product selected. Please select by typing name or entering code."), true);
    else
        enterCode(code);
}

void CPOS::on_pushReadyForScanner_toggled(bool checked)
{
    ui->pushReadyForScanner->setStyleSheet(checked ? QStringLiteral("QPushButton { background-color: green; }")
                                                   : QStringLiteral("QPushButton { background-color: red; }"));
}

void CPOS::on_pushReadyForScanner_clicked()
{
    // When checked, focus goes back through keyboard->returnFocus; when unchecked, it goes to the
    // product search.
    if (ui->pushReadyForScanner->isChecked()) {
        keyboard->returnFocus();
    } else {
        ui->comboBoxProducts->setFocus();
    }
}

void CPOS::on_Minus()
{
    // Unreadable text counts as 0.
    const int quantity = locale->toInt(ui->lineEditItems->text());
    // Never below 0: "3" becomes "2", and "0" stays "0".
    ui->lineEditItems->setText(locale->toString(qMax(0, quantity - 1)));
}

void CPOS::on_Plus()
{
    const int quantity = locale->toInt(ui->lineEditItems->text());
    // Unreadable text counts as 0 here too, so "abc" becomes "1".
    ui->lineEditItems->setText(locale->toString(quantity + 1));
}
