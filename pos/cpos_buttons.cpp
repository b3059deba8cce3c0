// Sale screen: the product buttons, their pages and the category choice.

#include "pos/cpos.h"

#include "foundation/errordialog.h"
#include "foundation/logic/databasemanager.h"
#include "pos/cposbutton.h"
#include "pos/salekeyboard.h"
#include "ui_cpos.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace {

// One colour for each of the (at most 8) button rows of a page.
const char* const ROW_COLOURS[] = {"#228B22", "#FF5309", "#6495ED", "#BD23BB", "#DAA520", "#F91E0A", "#23BD99", "#FF7F50"};

const char FIXED_STYLE[] =
    " CPosButton { border: 6px; } CPosButton:pressed { margin: 6px; } CPosButton:hover { border: 3px solid "
    "QLinearGradient( x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffa02f, stop: 1 #d7801a); }";

const QString NO_IMAGE = QStringLiteral(":/resources/images/NoImageAvailable.jpg");

// Names longer than 13 characters are cut to 10 and " ..".
const int LONGEST_CAPTION = 13;
const int CUT_CAPTION = 10;

} // namespace

// Starts the buttons over on the list of all products. It clears the category choice, forgets the
// category's counted pages and both current pages, counts the pages of all products for the
// current page size and shows the first page.
void CPOS::loadProductButtons()
{
    if (!showPosButtons)
        return;
    // Index -1 means no category is chosen. The page handlers read it as the all-products list,
    // and the category handler returns at once for it.
    ui->comboCategory->setCurrentIndex(-1);
    currentPage = 0;
    categoryButtonPages = ButtonPages();
    categoryCurrentPage = 0;
    // The count has to come before showButtonPage, which takes the page total and the "more" flag
    // from it.
    buttonPages = countButtonPages(*DatabaseManager::instance()->inventoryDatabase(), kAllCategories, buttonsPerPage);
    showButtonPage(1);
}

// Reads only the page shown: the inventory may hold a million marked batches.
void CPOS::showButtonPage(int page)
{
    // Without the tab there is nothing to show.
    if (!showPosButtons)
        return;
    // Every paging method uses this same test to choose between the all-products pages and the
    // chosen category's pages, with their own current page each.
    const bool allEntries = ui->comboCategory->currentIndex() < 0;
    const ButtonPages& pages = allEntries ? buttonPages : categoryButtonPages;
    buildProductButtons(readProductButtonPage(*DatabaseManager::instance()->inventoryDatabase(), pages, page));
    (allEntries ? currentPage : categoryCurrentPage) = page;
    // Pages past those counted are not known yet: "of 100+".
    const QString caption = allEntries
        ? (pages.more ? tr("Page %1 of %2+ ") : tr("Page %1 of %2 "))
        : (pages.more ? tr("Category Page %1 of %2+ ") : tr("Category Page %1 of %2 "));
    // For example, page 2 with 5 pages counted so far and more behind them reads "Page 2 of 5+ ".
    ui->labelFavPages->setText(caption.arg(page).arg(pages.pages));
}

// Fills up every cell of the page: real buttons in entry order, then placeholders. For example, 7
// entries with 12 buttons per page leave 5 "UNUSED" cells.
void CPOS::buildProductButtons(const QVector<ProductButtonEntry>& entries)
{
    // The old page's widgets are removed first, otherwise the new buttons would be added on top of
    // them in the same cells.
    clearProductButtons();
    int position = 0;
    for (const ProductButtonEntry& entry : entries)
        addProductButton(entry, position++);
    while (position < buttonsPerPage)
        addPlaceholderButton(position++);
    ui->tabWidget->updateGeometry();
}

// The count is taken once because every takeAt(0) shrinks the layout. Each item's widget is
// deleted along with the item, so nothing of the old page survives.
void CPOS::clearProductButtons()
{
    QGridLayout* grid = ui->gridLayout_12;
    for (int count = grid->count(); count > 0; --count) {
        QLayoutItem* item = grid->takeAt(0);
        delete item->widget();
        delete item;
    }
    grid->update();
}

// Equal minimum and maximum sizes fix each button to a square of posButtonSize pixels. A picture
// becomes the border image. Without one, the button takes a colour from ROW_COLOURS indexed by
// position / posRows.
QString CPOS::buttonStyle(int position, const QString& picture) const
{
    const QString size =
        QStringLiteral(" CPosButton { min-width: %1px; max-width: %1px; min-height: %1px; max-height: %1px; ")
            .arg(posButtonSize);
    if (!picture.isEmpty())
        return size + QStringLiteral(" border-image:url(%1); }").arg(picture);
    return size + QStringLiteral(" background-color: %1; }").arg(QLatin1String(ROW_COLOURS[position / posRows]));
}

void CPOS::addProductButton(const ProductButtonEntry& entry, int position)
{
    // A 15-character name becomes its first 10 characters plus " ..", which is 13 in all. A name
    // of exactly 13 characters is kept whole.
    const bool longName = entry.productName.length() > LONGEST_CAPTION;
    const QString caption =
        longName ? entry.productName.left(CUT_CAPTION) + QStringLiteral(" ..") : entry.productName;
    auto* button = new CPosButton(entry.stockCode, this);
    auto* label = new QLabel(caption, this);
    // Plain text, so a product name that contains markup characters is shown as typed.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    // Only a cut caption gets a tooltip, so the full name can still be read.
    if (longName) {
        const QString tip = plainToolTip(entry.productName);
        label->setToolTip(tip);
        button->setToolTip(tip);
    }

    QString picture;
    if (!entry.imageFile.isEmpty() && entry.imageFile != NO_IMAGE) {
        // With an images folder set, only the stored file name is kept and joined to that folder.
        // For example, "C:/old/cola.png" becomes "<folder>/cola.png". Without a folder, the stored
        // path is made absolute against the working directory.
        picture = imagesFolder.isEmpty() ? QFileInfo(entry.imageFile).absoluteFilePath()
                                         : imagesFolder + QLatin1Char('/') + QFileInfo(entry.imageFile).fileName();
        // A missing file leaves the button with a text and clears the picture, so buttonStyle
        // falls back to the row colour.
        if (!QFileInfo::exists(picture)) {
            button->setText(tr("IMAGE NOT\n FOUND"));
            picture.clear();
        }
    }
    button->setStyleSheet(buttonStyle(position, picture) + QLatin1String(FIXED_STYLE));

    // Each slot takes two grid rows: the button, with its caption label in the row below.
    const int row = position / posRows * 2;
    const int column = position % posColumns;
    ui->gridLayout_12->addWidget(button, row, column);
    ui->gridLayout_12->addWidget(label, row + 1, column);
    // Only real product buttons are connected. The handler reads back the stock code the button
    // was built with.
    connect(button, &QPushButton::clicked, this, &CPOS::PosButtonClicked);
    ui->scrollAreaPosButtons->updateGeometry();
}

void CPOS::addPlaceholderButton(int position)
{
    // Placeholders carry "NOCODE" and are never connected to the click handler, so pressing one
    // adds nothing.
    auto* button = new CPosButton(QStringLiteral("NOCODE"), this);
    button->setStyleSheet(buttonStyle(position, QString()) + QLatin1String(FIXED_STYLE));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* label = new QLabel(tr("UNUSED"), this);
    label->setAlignment(Qt::AlignHCenter);
    label->setStyleSheet(QStringLiteral(" QLabel { font-size: 10px; } "));
    const int row = position / posRows * 2;
    const int column = position % posColumns;
    ui->gridLayout_12->addWidget(button, row, column);
    ui->gridLayout_12->addWidget(label, row + 1, column);
    ui->scrollAreaPosButtons->updateGeometry();
}

void CPOS::PosButtonClicked()
{
    // sender() is not a CPosButton when the slot is called directly, and then nothing is entered.
    const auto* button = qobject_cast<CPosButton*>(sender());
    if (!button)
        return;
    // Before the line, while no sale is under way; a scan that arrives while
    // the tip is open comes after the button's line.
    ErrorDialog tip(
        QStringLiteral("err_msg_44"), tr("Buttons Layout"),
        tr("<p><b>Product Buttons Layout and Size</b><br><br>These buttons are fully customizable. You can hide or "
           "show this Product Buttons tab from Settings dialog under Point of Sale settings. There is also an option "
           "to change the size of buttons. You can also increase , or decrease the number of rows and columns of "
           "buttons. You can open POS settings by pressing More button or F1, then by clicking on POS settings "
           "button.</p>"),
        this, false, true);
    showTip(&tip);
    // The code goes through the same path as a typed or scanned code, including every check and
    // fault message in enterCode.
    enterCode(button->code());
    const QDateTime now = QDateTime::currentDateTime();
    ui->dateTimeInvoiceTimeStamp->setDateTime(now);
    ui->dateTimeReceiptTimeStamp->setDateTime(now);
    // Marks the session changed, whatever the outcome of the entry was.
    session.setChanged(true);
    // The next Enter is a scan's, never this button's again.
    keyboard->returnFocus();
}

void CPOS::on_comboCategory_currentIndexChanged(const QString& text)
{
    // The text is ignored; the category is found from the combo index instead.
    Q_UNUSED(text)
    const int index = ui->comboCategory->currentIndex();
    // Index -1 is set by loadProductButtons and on_pushFavPages_clicked. It leaves the counted
    // pages of the all-products list untouched.
    if (index < 0)
        return;
    // Takes the ID from the category model's record at the same row as the combo index.
    const int category = categoryModel->record(index).value(QStringLiteral("ID")).toString().toInt();
    // A category's pages are counted again every time it is chosen, and it always opens on its
    // first page.
    categoryButtonPages = countButtonPages(*DatabaseManager::instance()->inventoryDatabase(), category, buttonsPerPage);
    showButtonPage(1);
}

void CPOS::on_pushFavPages_clicked()
{
    // Returns to the all-products list on its first page, not the page it was on, and reuses the
    // count made earlier.
    ui->comboCategory->setCurrentIndex(-1);
    showButtonPage(1);
}

void CPOS::on_nextButton_clicked()
{
    const bool allEntries = ui->comboCategory->currentIndex() < 0;
    // A reference, so a recount below is stored back into the member that was read.
    ButtonPages& pages = allEntries ? buttonPages : categoryButtonPages;
    // For example, with 5 pages counted, more behind them and page 5 shown, next is 6. The count
    // is then continued from page 6 before anything is shown.
    const int next = (allEntries ? currentPage : categoryCurrentPage) + 1;
    // The pages after those counted are counted when the cashier reaches them.
    if (next > pages.pages && pages.more)
        pages = countButtonPages(*DatabaseManager::instance()->inventoryDatabase(), pages.categoryId, buttonsPerPage,
                                 next);
    // When the recount finds no page at next, nothing changes and the current page stays shown.
    if (next <= pages.pages)
        showButtonPage(next);
}

void CPOS::on_previousButton_clicked()
{
    const int current = ui->comboCategory->currentIndex() < 0 ? currentPage : categoryCurrentPage;
    // Page 1 is the lowest; the button does nothing there.
    if (current - 1 >= 1)
        showButtonPage(current - 1);
}
