/*
 * Adds and edits one product at a time in a form backed by the inventory database. A product comes
 * in through the search box (loadProduct) or setProductRecord, which put the form in edit mode.
 * buttonAdd inserts through ProductWriter, reads the new row back and gives it a zero-stock line
 * that Add Stock opens. pushUpdate writes the loaded product's fields back. ValidateProductCode
 * and checkFields guard both writes and report through failField in the status label. Enter in the
 * fields saves through saveByEnter, an application-wide event filter makes '!' jump to the code
 * field, and saveOptions keeps the auto-generate and show-more choices in the settings.
 */
#include "inventory/addeditproductdialog.h"

#include "foundation/logic/columnwidths.h"
#include "ui_addeditproductdialog.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/namedrows.h"
#include "foundation/errordialog.h"
#include "foundation/progress.h"
#include "inventory/caddnewitemsbatch.h"
#include "inventory/editorsupport.h"
#include "inventory/managecategories.h"
#include "inventory/logic/inventoryrecords.h"
#include "inventory/logic/listfilters.h"
#include "inventory/logic/productsearchmodel.h"
#include "inventory/logic/productcodes.h"
#include "inventory/logic/productwriter.h"
#include "inventory/logic/stockwriter.h"

#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QScroller>
#include <QSettings>
#include <QShortcut>
#include <QSqlTableModel>
#include <QTimer>

namespace {

// Placeholder picture; showImage treats this path and an empty one alike as no picture.
const char NO_IMAGE[] = ":/resources/images/NoImageAvailable.jpg";

// A tip box over the main window, under the given key; the caller waits until it is closed.
void showTip(const QString& key, const QString& title, const QString& text)
{
    ErrorDialog tip(key, title, text, AppContext::instance()->mainWindow, false, true);
    tip.exec();
}

} // namespace

using namespace EditorSupport;

AddEditProductDialog::AddEditProductDialog(QWidget* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::AddEditProductDialog)
{
    ui->setupUi(this);
    // Each text field is capped at its column's width.
    ui->editCode->setMaxLength(ColumnWidth::ProductCode);
    ui->editName->setMaxLength(ColumnWidth::ProductName);
    ui->editDescription->setMaxLength(ColumnWidth::ProductDescription);
    ui->lineEditQuantityUnitName->setMaxLength(ColumnWidth::UnitName);
    ui->lineEditSubQuantityUnitName->setMaxLength(ColumnWidth::UnitName);
    // Update and New stay off until a product is in the form, through setProductRecord or a
    // successful add.
    ui->pushNewProduct->setEnabled(false);
    ui->pushUpdate->setEnabled(false);
    ui->editItemsPerUnit->setText(QStringLiteral("1"));
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);

    // formFields later reads the ID of the row at the combo's index, so the combo must keep this
    // model's rows.
    categoryModel = NamedRows::model(NamedRows::Table::ProductCategories, this, inventoryDatabase());
    ui->comboCategory->setModel(categoryModel);
    ui->comboCategory->setModelColumn(NamedRows::nameColumn(categoryModel));
    categoryModel->select();

    imagePath = QString::fromLatin1(NO_IMAGE);
    showImage();

    const QString taxName =
        settings()->value(QString::fromLatin1(SALES_TAX_NAME), QStringLiteral("Sales Tax")).toString();
    // The tax name is typed in the settings: shown as typed, never as markup.
    ui->labelTaxRate->setTextFormat(Qt::PlainText);
    ui->labelTaxRate->setText(tr("%1 Rate").arg(taxName));
    ui->checkBoxCustomRate->setText(tr("Custom %1 Rate  ").arg(taxName));
    // taxDecimalPlaces must be read before setUpTaxRates, whose rate texts are rounded to it: with
    // 3 places, 7.5 reads 7.500.
    imagesFolder = settings()->value(QStringLiteral("IMAGES_FOLDER"), QString()).toString();
    taxDecimalPlaces = settings()->value(QStringLiteral("tax_decimal_places"), 3).toString();
    setUpTaxRates();

    // With sub items off ('n', also the default) these widgets are hidden and Items Per Unit keeps
    // its 1.
    if (settings()->value(QString::fromLatin1(SUB_ITEMS_MODE), QStringLiteral("n")).toString() == QLatin1String("n")) {
        const QList<QWidget*> subItemWidgets = {ui->editItemsPerUnit, ui->labelSubItems, ui->pushWhatIsThis,
                                                ui->labelSubUnitName, ui->lineEditSubQuantityUnitName};
        for (QWidget* widget : subItemWidgets)
            widget->hide();
    }

    // The filter sits on the whole application, so it sees key events bound for any widget while
    // this dialog lives; the destructor removes it.
    QCoreApplication::instance()->installEventFilter(this);

    ui->checkAutoGenerate->setChecked(settings()->value(QStringLiteral("aepd_default_auto_generate"), true).toBool());
    const bool showMore = settings()->value(QStringLiteral("aepd_show_more"), false).toBool();
    ui->groupShowMore->setChecked(showMore);
    // setChecked emits toggled only on a change, so the frame's visibility and title are set by
    // calling the slot directly.
    on_groupShowMore_toggled(showMore);

    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+B")), this);
    connect(shortcut, &QShortcut::activated, this, &AddEditProductDialog::on_CtrlB);

    // The first field to fill: the name when the code is generated, otherwise the code.
    if (ui->checkAutoGenerate->isChecked())
        ui->editName->setFocus();
    else
        ui->editCode->setFocus();

    setUpSearch();
    // Deferred, so the labels have their laid-out widths before UpdateLayout matches them.
    QTimer::singleShot(100, this, QOverload<>::of(&AddEditProductDialog::UpdateLayout));
}

// The rate list; with tax disabled every product gets the rate 0 and the rate
// widgets are hidden.
void AddEditProductDialog::setUpTaxRates()
{
    // Index 0 is the first listed rate; the custom field stays off until its box is checked.
    buildTaxRates();
    ui->comboTaxRates->setCurrentIndex(0);
    ui->lineEditCustomRate->setEnabled(false);

    // Tax is on unless the setting says otherwise. When it is off, the custom box is checked with
    // 0, which formFields then stores for every product.
    taxEnabled = settings()->value(QStringLiteral("enable_tax"), 1).toBool();
    if (taxEnabled)
        return;
    ui->checkBoxCustomRate->setChecked(true);
    ui->lineEditCustomRate->setText(QStringLiteral("0"));
    ui->labelTaxRate->setText(tr("Tax Rate Disabled"));
    const QList<QWidget*> rateWidgets = {ui->comboTaxRates, ui->checkBoxCustomRate, ui->lineEditCustomRate};
    for (QWidget* widget : rateWidgets) {
        widget->setEnabled(false);
        widget->hide();
    }
    ui->labelTaxRate->hide();
}

// The product search: a completer over every product's name and code.
void AddEditProductDialog::setUpSearch()
{
    // The completer filters the label column ignoring case. By default it matches from the start
    // of a label; with start_with_search_term off it matches anywhere in it.
    searchModel = new ProductSearchModel(this, inventoryDatabase());
    searchCompleter = new QCompleter(searchModel, this);
    searchCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    searchCompleter->setCompletionColumn(ProductSearchModel::Label);
    searchCompleter->setCompletionMode(QCompleter::PopupCompletion);
    if (!settings()->value(QStringLiteral("start_with_search_term"), true).toBool())
        searchCompleter->setFilterMode(Qt::MatchContains);
    ui->comboProductSearch->setEditable(true);
    ui->comboProductSearch->setCompleter(searchCompleter);
    ui->comboProductSearch->lineEdit()->setPlaceholderText(tr("Search product and press Enter to select"));
    ui->comboProductSearch->lineEdit()->setStyleSheet(searchFieldStyleSheet());
}

AddEditProductDialog::~AddEditProductDialog()
{
    // Removed first, so no key event reaches eventFilter, which reads ui, after ui is deleted.
    QCoreApplication::instance()->removeEventFilter(this);
    delete ui;
}

// The three configured rates, keyed "A - 7.500 %" and so on; a product's rate is
// always looked up here by the rate box's text.
void AddEditProductDialog::buildTaxRates()
{
    const struct
    {
        const char* key;
        const char* prefix;
    } rates[] = {{SALES_TAX_RATE_A, "A - "}, {SALES_TAX_RATE_B, "B - "}, {SALES_TAX_RATE_C, "C - "}};
    for (const auto& rate : rates) {
        // A missing rate setting reads 0. The text is parsed back, so each stored value is the
        // rate as rounded for display: 7.5 with 3 places gives the key 'A - 7.500 %' and the value
        // 7.5. setProductRecord compares against these values.
        const float value = settings()->value(QString::fromLatin1(rate.key), 0).toFloat();
        const QString text = appLocale().toString(value, 'f', taxDecimalPlaces.toInt());
        taxRates.insert(QString::fromLatin1(rate.prefix) + text + QStringLiteral(" %"), appLocale().toFloat(text));
    }
    // The combo's entries are the map's keys, and formFields looks the chosen one up by its text.
    ui->comboTaxRates->addItems(taxRates.keys());
}

void AddEditProductDialog::setProductRecord(int recordIndex, QSqlRecord record)
{
    // Edit mode: Add is off until the code changes (on_editCode_textChanged), and the
    // auto-generate box is hidden, so a later Add uses the typed code.
    this->record = record;
    this->recordIndex = recordIndex;
    editMode = true;

    ui->buttonAdd->setEnabled(false);
    ui->pushUpdate->setEnabled(true);
    ui->pushNewProduct->setEnabled(true);
    ui->pushAddInventory->setEnabled(true);
    ui->checkAutoGenerate->hide();
    ui->editCode->setEnabled(true);

    currentCode = record.value(ProductListColumn::ProductCode).toString();
    ui->editCode->setText(currentCode);
    ui->editName->setText(record.value(ProductListColumn::Name).toString());
    ui->editName->setCursorPosition(0);
    ui->editItemsPerUnit->setText(appLocale().toString(record.value(ProductListColumn::ItemsPerUnit).toInt()));
    ui->editDescription->setText(record.value(ProductListColumn::Description).toString());
    ui->editDescription->setCursorPosition(0);
    ui->comboCategory->setCurrentText(record.value(ProductListColumn::Category).toString());
    imagePath = record.value(ProductListColumn::ImageFile).toString();
    showImage();

    // The stored rate is written with 6 significant digits, parsed back and looked up by exact
    // value. 7.5 finds 'A - 7.500 %'; 7.25, with no such rate listed, goes to the custom field as
    // '7.25'.
    const QString rateText = appLocale().toString(record.value(ProductListColumn::TaxRate).toFloat(), 'g', 6);
    const float rate = appLocale().toFloat(rateText);
    // Cleared first, so a rate with no match leaves no list rate picked.
    ui->comboTaxRates->setCurrentIndex(-1);
    const QString matching = taxRates.key(rate);
    if (!matching.isEmpty()) {
        // A custom rate left from the product shown before must not replace this one.
        if (taxEnabled)
            ui->checkBoxCustomRate->setChecked(false);
        // Set after unchecking the custom box, whose toggled slot resets the combo to index 0.
        ui->comboTaxRates->setCurrentText(matching);
    } else {
        // Checking it runs on_checkBoxCustomRate_toggled, which disables the rate list.
        ui->checkBoxCustomRate->setChecked(true);
        ui->lineEditCustomRate->setText(rateText);
    }

    ui->lineEditQuantityUnitName->setText(record.value(ProductListColumn::UnitName).toString());
    ui->lineEditSubQuantityUnitName->setText(record.value(ProductListColumn::SubUnitName).toString());
    ui->checkBoxPrint->setChecked(record.value(ProductListColumn::PrintUnitName).toBool());
    ui->checkServiceItem->setChecked(record.value(ProductListColumn::ServiceItem).toBool());
}

void AddEditProductDialog::loadProduct(QString productId)
{
    // A non-numeric id, or one with no product, leaves the form as it was.
    bool isNumber = false;
    const int id = productId.toInt(&isNumber);
    if (!isNumber)
        return;
    const QSqlRecord product = InventoryRecords(inventoryDatabase()).productById(id);
    if (product.isEmpty())
        return;
    // Row index 0 is only a marker: on_pushUpdate_clicked writes whenever recordIndex is not -1.
    setProductRecord(0, product);
    ui->pushUpdate->setEnabled(true);
}

void AddEditProductDialog::on_comboProductSearch_activated(int)
{
    // Setting the prefix to the chosen text makes the completion model hold the popup's rows, so
    // currentRow points at the chosen product. With no match the index is invalid, its id reads
    // empty and loadProduct does nothing.
    searchCompleter->setCompletionPrefix(ui->comboProductSearch->currentText());
    loadProduct(searchCompleter->completionModel()->index(searchCompleter->currentRow(), ProductSearchModel::Id).data().toString());
}

void AddEditProductDialog::showImage()
{
    if (imagePath.isEmpty() || imagePath == QLatin1String(NO_IMAGE)) {
        setImage(QString::fromLatin1(NO_IMAGE));
        return;
    }
    // Images are looked up by file name in the images folder, wherever they were chosen.
    if (!imagesFolder.isEmpty()) {
        const QString path = imagesFolder + QLatin1Char('/') + QFileInfo(imagePath).fileName();
        if (QFileInfo::exists(path))
            setImage(path);
        else
            showStatus(tr("Image not found in images folder: ") + path, 0);
        return;
    }
    // Without a folder, the stored path is used as it stands.
    if (QFileInfo::exists(imagePath))
        setImage(imagePath);
    else
        showStatus(tr("Image not found: ") + QFileInfo(imagePath).absoluteFilePath(), 0);
}

void AddEditProductDialog::setImage(const QString& path)
{
    // border-image stretches the picture over the whole label.
    ui->labelImage->setStyleSheet(QStringLiteral("QLabel {border-image:url(") + path + QStringLiteral("); }"));
}

bool AddEditProductDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses and releases are handled here; every other event goes to the base filter.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return TillvaneDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    QWidget* focus = QApplication::focusWidget();
    // '!' is always swallowed, so it never reaches a field. The first press moves to the code
    // field, selects its text and arms the jump; a second press while still there only disarms it,
    // so the next '!' jumps again.
    if (event->type() == QEvent::KeyPress && key == Qt::Key_Exclam) {
        if (focus == ui->editCode && codeJumpArmed) {
            codeJumpArmed = false;
        } else {
            ui->editCode->setFocus();
            ui->editCode->selectAll();
            codeJumpArmed = true;
        }
        event->accept();
        return true;
    }
    // Enter in the category or tax rate combo saves, as returnPressed does in the text fields; it
    // is caught at the key's release.
    if (event->type() == QEvent::KeyRelease && key == Qt::Key_Return
        && (focus == ui->comboCategory || focus == ui->comboTaxRates)) {
        event->accept();
        saveByEnter();
        return true;
    }
    return TillvaneDialog::eventFilter(watched, event);
}

void AddEditProductDialog::on_CtrlB()
{
    // Moves to the code field only when it can be typed in: in edit mode, or when codes are not
    // generated.
    if (editMode || !ui->checkAutoGenerate->isChecked()) {
        ui->editCode->setFocus();
        ui->editCode->selectAll();
    }
}

void AddEditProductDialog::saveByEnter()
{
    // Update is enabled once a product is in the form, so Enter updates it; otherwise Enter adds a
    // new product.
    if (ui->pushUpdate->isEnabled())
        on_pushUpdate_clicked();
    else
        on_buttonAdd_clicked();
}

void AddEditProductDialog::on_editName_returnPressed() { saveByEnter(); }
void AddEditProductDialog::on_editDescription_returnPressed() { saveByEnter(); }
void AddEditProductDialog::on_lineEditQuantityUnitName_returnPressed() { saveByEnter(); }
void AddEditProductDialog::on_lineEditSubQuantityUnitName_returnPressed() { saveByEnter(); }
void AddEditProductDialog::on_editItemsPerUnit_returnPressed() { saveByEnter(); }
void AddEditProductDialog::on_editCode_returnPressed() { saveByEnter(); }
void AddEditProductDialog::on_lineEditCustomRate_returnPressed() { saveByEnter(); }

void AddEditProductDialog::UpdateLayout(bool)
{
    UpdateLayout();
}

void AddEditProductDialog::UpdateLayout()
{
    // The folder tip is shown at most once per dialog, the first time the layout is updated
    // without an images folder.
    if (imagesFolder.isEmpty() && !imagesFolderTipShown) {
        imagesFolderTipShown = true;
        showTip(QStringLiteral("err_msg_32"), tr("Product Images Folder"),
                tr("<p>Images folder path is not set. Please open settings dialog and set the path to images folder "
                   "and place all of your product images in that folder.</p>"));
    }
    // The tax and search labels take the sub-items label's width, then every form label is widened
    // to the widest, so the fields line up.
    ui->labelTaxRate->setMinimumWidth(ui->labelSubItems->width());
    ui->label_product_search->setMinimumWidth(ui->labelSubItems->width());
    ui->lineEditSubQuantityUnitName->setMinimumWidth(ui->pushWhatIsThis->width());

    const QList<QLabel*> labels = {ui->label_product_search, ui->label_4,       ui->label,   ui->label_2,
                                   ui->label_6,              ui->label_5,       ui->label_8, ui->labelSubItems,
                                   ui->labelTaxRate,         ui->label_3};
    int widest = 0;
    for (QLabel* label : labels)
        widest = qMax(widest, label->width());
    for (QLabel* label : labels)
        label->setMinimumWidth(widest);
}

void AddEditProductDialog::showStatus(QString text, int mode)
{
    // The status colours follow the parent's style sheet; with no parent, none is passed.
    flashStatus(ui->labelStatus, parentWidget() ? parentWidget()->styleSheet() : QString(), text, mode);
}

bool AddEditProductDialog::ValidateProductCode()
{
    // Checked in order: empty, not accepted by ProductCodes, already used by a product. The first
    // failure is reported on the code field.
    const QString code = ui->editCode->text();
    if (code.isEmpty())
        return failField(tr("Please enter a product code of 1 to 50 characters, or let one be generated."),
                         ui->editCode);
    if (!ProductCodes::isAcceptedCode(code))
        return failField(tr("Product code %1 is invalid.\nAllowed alphanumeric and special characters up to 50 "
                            "characters. ")
                             .arg(code),
                         ui->editCode);
    if (ProductWriter(inventoryDatabase()).codeInUse(code))
        return failField(
            tr("Product code %1 is already assigned to another product. Please enter some other code.").arg(code),
            ui->editCode);
    return true;
}

bool AddEditProductDialog::failField(const QString& message, QWidget* field)
{
    showStatus(message, 0);
    // The field at fault is shown, also when it is one of the more options.
    if (ui->frame_more->isAncestorOf(field))
        ui->groupShowMore->setChecked(true);
    field->setFocus();
    return false;
}

bool AddEditProductDialog::checkFields(bool updating)
{
    // Checked in order: name, items per unit, custom rate, category. The first failing field gets
    // the message and the keyboard; updating changes only the message's wording.
    if (ui->editName->text().isEmpty())
        return failField(updating ? tr("Error: Please enter valid product name")
                                  : tr("Error: Please enter valid product name."),
                         ui->editName);
    processPendingEvents();
    bool ok = false;
    // Parsed in the app's locale. Empty text, text that is no whole number, or a value below 1
    // fails.
    const int items = appLocale().toInt(ui->editItemsPerUnit->text(), &ok);
    if (!ok || items < 1)
        return failField(updating ? tr("Error: Items Per Unit value can not be '0'. Minimum value could be 1.")
                                  : tr("Error: Items Per Unit value can not be '0'. Minimum value could be '1'."),
                         ui->editItemsPerUnit);
    processPendingEvents();
    if (ui->checkBoxCustomRate->isChecked()) {
        // The field is rewritten in place before the check, so the text checked is the one
        // formFields later stores.
        ui->lineEditCustomRate->setText(ProductCodes::withLeadingZero(ui->lineEditCustomRate->text(), appLocale()));
        // A refused rate is reported with the locale's decimal point in the range: with '.', the
        // message reads '0 to 99.999'.
        if (!ProductCodes::isAcceptedTaxRate(ui->lineEditCustomRate->text(), appLocale(), taxDecimalPlaces.toInt())) {
            // Not arg(): it would read "%1999" as the marker %19.
            return failField(tr("Error: Tax rate is invalid. Please enter numeric value (0 to 99%1999).")
                                 .replace(QLatin1String("%1"), appLocale().decimalPoint()),
                             ui->lineEditCustomRate);
        }
    }
    processPendingEvents();
    // Only the combo's text is checked here; formFields takes the category ID from the row at the
    // combo's index.
    if (ui->comboCategory->currentText().isEmpty())
        return failField(tr("Error: Please select a product category"), ui->comboCategory);
    return true;
}

ProductFields AddEditProductDialog::formFields(const QString& code) const
{
    // Builds the record to write and expects checkFields to have passed. A listed rate of 7.3 is
    // held as the float 7.30000019 and stored as 7.3.
    ProductFields fields;
    fields.categoryId = categoryModel->record(ui->comboCategory->currentIndex()).value(QStringLiteral("ID")).toInt();
    fields.code = code;
    fields.name = ui->editName->text();
    fields.itemsPerUnit = appLocale().toInt(ui->editItemsPerUnit->text());
    fields.description = ui->editDescription->text();
    // An empty path, left by clearFields, is stored as no picture.
    fields.imageFile = imagePath;
    // A rate from the list is kept as a float; its shortest decimal form is what is stored.
    fields.taxRate = ui->checkBoxCustomRate->isChecked()
        ? appLocale().toDouble(ui->lineEditCustomRate->text())
        : QString::number(taxRates.value(ui->comboTaxRates->currentText())).toDouble();
    fields.unitName = ui->lineEditQuantityUnitName->text();
    fields.subUnitName = ui->lineEditSubQuantityUnitName->text();
    fields.printUnitName = ui->checkBoxPrint->isChecked();
    fields.serviceItem = ui->checkServiceItem->isChecked();
    return fields;
}

void AddEditProductDialog::on_buttonAdd_clicked()
{
    Progress busy(this, tr("Please wait..."));
    busy.show();
    processPendingEvents();
    processPendingEvents();

    const QString typedCode = ui->editCode->text();
    // A loaded product hides the box: a copy of it is added under the code typed for it.
    const bool generate = ui->checkAutoGenerate->isChecked() && !ui->checkAutoGenerate->isHidden();
    // A generated code needs no check; a typed one must be accepted and unused.
    if (!generate && !ValidateProductCode())
        return;
    if (!checkFields(false))
        return;

    QString code;
    int id = 0;
    const ProductFields typed = formFields(typedCode);
    // add fills code and id; after Added they are the stored code and the new row's id.
    switch (ProductWriter(inventoryDatabase()).add(typed, generate, &code, &id)) {
    case ProductWriter::InsertFailed:
        // A generated code is not known yet: the product is named instead.
        failField(generate ? tr("System Error: Can not add product %1").arg(ui->editName->text())
                           : tr("System Error: Can not add product with code %1").arg(typedCode),
                  ui->editCode);
        return;
    case ProductWriter::CodeNotSet:
        // When generating with an empty code field and the writer gave no code, the message names
        // the product. Otherwise it names the writer's code, or the typed one when the writer gave
        // none.
        failField(code.isEmpty() && typedCode.isEmpty()
                      ? tr("Can not add product %1. Its generated code already exists for another product.")
                            .arg(ui->editName->text())
                      : tr("Can not add product with code %1. This code already exists for another product.")
                            .arg(code.isEmpty() ? typedCode : code),
                  ui->editCode);
        return;
    case ProductWriter::TextTooLong:
        showOverlong(typed);
        return;
    case ProductWriter::Added:
        break;
    }
    processPendingEvents();

    // The new product is read back from the database, which puts the form in edit mode and hides
    // the auto-generate box.
    currentCode = code;
    ui->editCode->setText(code);
    loadProduct(QString::number(id));
    SetStateAfterAddProduct();
    // The stock line is made after the product. If it fails, the product stays and only the
    // message changes.
    const bool stockAdded = addZeroStock(code, id);
    ui->pushAddInventory->setEnabled(true);
    ui->pushNewProduct->setEnabled(true);
    processPendingEvents();
    busy.hide();

    if (stockAdded) {
        showStatus(tr("New product with code %1 added successfully.").arg(code), 1);
        showTip(QStringLiteral("err_msg_16"), tr("Add Product"),
                tr("<p>Product has been added to the database with 0 level stock. Now you can update stock or "
                   "inventory for this product. After pressing <b>'Add Stock'</b> button, <b>Add/Edit</b> inventory "
                   "dialog will be displayed populated with this product data. You can add single or multiple stocks "
                   "against one product.</p><p>Please fill in the inventory or stock information on the dialog that "
                   "will be displayed now. After entering stock, you can return to this dialog again for adding more "
                   "products. <b>Please note that you can add multiple stocks against one product with different "
                   "stock codes or barcodes.</b></p><p><b>TIP: ENTER KEY SHORTCUT</b> Pressing Enter key on editable "
                   "fields is same as pressing Add or Update button.</p>"));
    } else {
        showStatus(tr("New product with code %1 added, but its stock could not be created. Please add its stock "
                      "with \"Add Stock...\".")
                       .arg(code),
                   0);
    }
    // Options are saved only after an add; every failure above returns first.
    saveOptions();
}

// A picture's path may be longer than its column; the other fields hold no more.
void AddEditProductDialog::showOverlong(const ProductFields& fields)
{
    int limit = 0;
    // overlongField names the field past its limit and gives that limit; the name is translated
    // here.
    const QString field = ProductWriter::overlongField(fields, &limit);
    showStatus(tr("%1 is too long: at most %2 characters.").arg(tr(qPrintable(field))).arg(limit), 0);
}

bool AddEditProductDialog::addZeroStock(QString productCode, int productId)
{
    // Cleared first, so a failed creation leaves no stock code from an earlier add for Add Stock
    // to open.
    firstStockCode.clear();
    StockWriter writer(inventoryDatabase());
    StockFields fields;
    fields.productId = productId;
    // The stock line is tied to the vendor named NONE.
    fields.vendorId = writer.vendorId(QStringLiteral("NONE"));
    // The writer generates its code from the product code (FromLargestId) and keeps it in
    // firstStockCode for on_pushAddInventory_clicked.
    return writer.addWithGeneratedCode(fields, productCode, StockWriter::FromLargestId, &firstStockCode);
}

void AddEditProductDialog::on_pushUpdate_clicked()
{
    Progress busy(this, tr("Please wait..."));
    busy.show();
    processPendingEvents();
    processPendingEvents();

    const QString typedCode = ui->editCode->text();
    // The code is checked only when it has changed, since the loaded product's own code would read
    // as in use.
    if (typedCode != currentCode && !ValidateProductCode())
        return;
    if (!checkFields(true))
        return;
    // With no record loaded, nothing is written, but the options are still saved.
    if (recordIndex != -1) {
        const int productId = record.value(ProductListColumn::Id).toInt();
        const ProductFields typed = formFields(typedCode);
        switch (ProductWriter(inventoryDatabase()).update(typed, productId)) {
        case ProductWriter::Updated:
            break;
        case ProductWriter::ProductGone:
            // currentCode still holds the code shown before this update, and that is the one
            // reported.
            showStatus(tr("Error: The product with code %1 no longer exists. Nothing was saved.").arg(currentCode), 0);
            saveOptions();
            return;
        case ProductWriter::UpdateFailed:
            showStatus(tr("System Error: Can not update the product data."), 0);
            saveOptions();
            return;
        case ProductWriter::UpdateTextTooLong:
            showOverlong(typed);
            saveOptions();
            return;
        }
        showStatus(tr("Existing product with code %1 updated successfully").arg(typedCode), 1);
        // Taken as the product's code only after a successful write, so a later update compares
        // the typed code against it.
        currentCode = typedCode;
    }
    saveOptions();
}

void AddEditProductDialog::on_buttonSelectImage_clicked()
{
    // The tip comes before every choice of picture.
    showTip(QStringLiteral("err_msg_30"), tr("Product Images"),
            tr("<p>Please set the path of <b>Product Images Folder</b> from settings dialog. Place all of your product "
               "images in this folder, and select from this folder. You can copy this folder to other computers or "
               "devices running Tillvane, and set the path of  <b>Product Images Folder</b> accordingly on other "
               "computers from settings dialog.</p>"));
    // The last file chosen; the file dialog opens in its folder with it selected. Without one, the
    // dialog starts at /home.
    QString folder = settings()->value(QStringLiteral("RECENT_LOCATION"), QString()).toString();
    if (folder.isEmpty())
        folder = QStringLiteral("/home");
    const QString file = QFileDialog::getOpenFileName(this, tr("Select Product Image"), folder,
                                                      tr("Image Files (*.png *.jpg *.bmp)"));
    if (file.isEmpty())
        return;
    // The chosen path is shown as it stands. The lookup in the images folder happens only when a
    // product is loaded through showImage.
    imagePath = file;
    settings()->setValue(QStringLiteral("RECENT_LOCATION"), file);
    setImage(file);
}

void AddEditProductDialog::saveOptions()
{
    // Read back by the constructor for the next dialog.
    settings()->setValue(QStringLiteral("aepd_default_auto_generate"), ui->checkAutoGenerate->isChecked());
    settings()->setValue(QStringLiteral("aepd_show_more"), ui->groupShowMore->isChecked());
}

void AddEditProductDialog::on_buttonClose_clicked()
{
    saveOptions();
    close();
}

void AddEditProductDialog::on_checkAutoGenerate_toggled(bool checked)
{
    // The code can be typed only when it is not generated.
    ui->editCode->setEnabled(!checked);
}

void AddEditProductDialog::on_checkBoxCustomRate_toggled(bool)
{
    const bool custom = ui->checkBoxCustomRate->isChecked();
    ui->lineEditCustomRate->setEnabled(custom);
    // On either toggle the list goes back to its first rate, and it is usable only without a
    // custom rate.
    ui->comboTaxRates->setCurrentIndex(0);
    ui->comboTaxRates->setEnabled(!custom);
}

void AddEditProductDialog::on_checkServiceItem_toggled(bool)
{
    // Reset to 1 whether the box is checked or cleared.
    ui->editItemsPerUnit->setText(QStringLiteral("1"));
}

void AddEditProductDialog::on_checkBoxPrint_toggled(bool)
{
    // The tip is shown only when the box becomes checked.
    if (!ui->checkBoxPrint->isChecked())
        return;
    showTip(QStringLiteral("err_msg_17"), tr("Print Unit Name"),
            tr("<p>Now the unit name will be printed with the item quantity on sales receipts and purchase "
               "orders.</p> <p>This is useful for units such as kilogram <b>(Kg), gram(g),liter (L),milliliter(ml), "
               "inches(in), meter(m)</b>. In general, if you are selling  measured quantities then check this box, "
               "otherwise leave it unchecked.</p> "));
}

void AddEditProductDialog::on_pushWhatIsThis_clicked()
{
    ErrorDialog help(
        QString(), tr("Items Per Unit Help"),
        tr("This information is for pricing calculation of the sub quantity. In most cases this value would be 1. "
           "Products such as mobile phones have no sub items, and would be sold as whole item. If the product contains "
           "sub items, and you want to sell as sub quantity, enter that amount in this box. For example, if the "
           "product is a pack of six bottles, and you want to sell one bottle each, then enter 6 here in this box.  "
           "Another example would be a product of 1Kg of sugar, and you want to sell in grams. Then you would enter "
           "1000 in this box.  If customer wants to purchase 1.5Kg of sugar, on the point of sale screen you would "
           "enter 1 in the Quantity box and 500 in the  Sub quantity box. "),
        this, true, false);
    help.exec();
}

void AddEditProductDialog::on_groupShowMore_toggled(bool checked)
{
    ui->frame_more->setVisible(checked);
    ui->groupShowMore->setTitle(checked ? tr("Hide") : tr("Show More Options"));
    UpdateLayout();
}

void AddEditProductDialog::on_pushCategories_clicked()
{
    ManageCategories categories(AppContext::instance()->mainWindow, false);
    categories.setModal(true);
    categories.exec();
    // Reselected, so categories added or renamed in that dialog show in the combo.
    categoryModel->select();
}

void AddEditProductDialog::on_pushAddInventory_clicked()
{
    Progress busy(this, tr("Please wait..."));
    busy.show();
    processPendingEvents();
    processPendingEvents();
    CAddNewItemsBatch batchEditor(AppContext::instance()->mainWindow);
    batchEditor.setModal(true);
    processPendingEvents();
    batchEditor.show();
    // Opens the editor on this product's code and the stock code from the last addZeroStock.
    // firstStockCode is set only there and is empty when no stock line was made.
    batchEditor.selectStock(currentCode, firstStockCode);
    processPendingEvents();
    batchEditor.exec();
}

void AddEditProductDialog::on_editCode_textChanged(const QString& text)
{
    // Add is turned on once the code differs from the loaded one; nothing here turns it off again.
    if (text != currentCode)
        ui->buttonAdd->setEnabled(true);
}

void AddEditProductDialog::on_pushNewProduct_clicked()
{
    SetStateOnNewProduct();
}

void AddEditProductDialog::SetStateOnNewProduct()
{
    // Unlike clearFields, this also re-enables the inputs and shows the auto-generate box again.
    ui->comboCategory->setEnabled(true);
    ui->comboTaxRates->setEnabled(true);
    ui->editCode->setEnabled(!ui->checkAutoGenerate->isChecked());
    ui->checkAutoGenerate->show();
    const QList<QWidget*> inputs = {ui->editName,
                                    ui->editItemsPerUnit,
                                    ui->editDescription,
                                    ui->checkBoxCustomRate,
                                    ui->lineEditCustomRate,
                                    ui->lineEditQuantityUnitName,
                                    ui->lineEditSubQuantityUnitName,
                                    ui->buttonSelectImage};
    for (QWidget* input : inputs)
        input->setEnabled(true);
    // Unchecking the service box resets Items Per Unit through its toggled slot; clearFields sets
    // it to 1 again anyway.
    ui->checkBoxPrint->setChecked(false);
    ui->checkServiceItem->setChecked(false);
    ui->pushAddInventory->setEnabled(false);
    ui->pushUpdate->setEnabled(false);
    ui->buttonAdd->setEnabled(true);
    clearFields();
}

void AddEditProductDialog::SetStateAfterAddProduct()
{
    ui->pushAddInventory->setEnabled(true);
    ui->pushUpdate->setEnabled(true);
}

void AddEditProductDialog::clearFields()
{
    ui->comboProductSearch->clear();
    ui->comboProductSearch->clearEditText();
    ui->comboCategory->setCurrentIndex(-1);
    ui->editCode->clear();
    ui->editName->clear();
    ui->editItemsPerUnit->clear();
    ui->editDescription->clear();
    // Unchecked first, which resets the rate list. With tax disabled it is checked again with 0,
    // so new products keep the zero rate set up by setUpTaxRates.
    ui->checkBoxCustomRate->setChecked(false);
    ui->lineEditCustomRate->clear();
    ui->lineEditQuantityUnitName->clear();
    ui->lineEditSubQuantityUnitName->clear();
    setImage(QString::fromLatin1(NO_IMAGE));
    imagePath.clear();
    showStatus(QString(), 2);
    // With no current code, any typed code counts as changed and enables Add.
    currentCode.clear();
    ui->editItemsPerUnit->setText(QStringLiteral("1"));
    if (!taxEnabled) {
        ui->checkBoxCustomRate->setChecked(true);
        ui->lineEditCustomRate->setText(QStringLiteral("0"));
    }
    // The focus follows the same rule as in the constructor.
    if (ui->checkAutoGenerate->isChecked())
        ui->editName->setFocus();
    else
        ui->editCode->setFocus();
}
