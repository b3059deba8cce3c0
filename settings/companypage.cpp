/*
 * Edits the company details kept for printing in the shared settings: name, address, phone, logo
 * path, store and terminal ids, logo size and two print switches. load() copies the stored values
 * into the form once. save() writes every field back, but only after load() ran, so a page that
 * was never shown leaves the store as it is. Choosing a logo or moving the size slider redraws a
 * preview at the printed width. The hidden shipping fields are still read and written; until
 * shipping values are stored they take the company's own.
 */
#include "settings/companypage.h"
#include "ui_companypage.h"

#include "foundation/logic/appcontext.h"

#include <QFileDialog>
#include <QSettings>

namespace {

// The stored text of `key`, or of `fallback` while `key` was never stored.
QString textOr(const QString& key, const QString& fallback)
{
    // Reads the application-wide store. A key stored with an empty text counts as stored and
    // returns that empty text, so the fallback applies only to a key that was never written.
    const QSettings* store = AppContext::instance()->settings;
    return store->value(store->contains(key) ? key : fallback, QString()).toString();
}

} // namespace

CompanyPage::CompanyPage(QWidget* parent)
    : SettingsPage(parent)
    , ui(new Ui::CompanyPage)
{
    setUpForm(ui);
    // Dragging the scroll area's viewport with the left mouse button scrolls it kinetically.
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
}

CompanyPage::~CompanyPage()
{
    delete ui;
}

void CompanyPage::load()
{
    // A second call keeps what the user has typed instead of reloading the stored values over it.
    if (loaded)
        return;
    // The purchase-order shipping details are kept, not edited here.
    ui->groupShipDetails->hide();
    // Each field is set only when its key exists, so an absent key leaves whatever text the form
    // already holds.
    if (settings()->contains(QStringLiteral("REPORT_COMPANY_NAME")))
        ui->editCompanyName->setText(settings()->value(QStringLiteral("REPORT_COMPANY_NAME")).toString());
    if (settings()->contains(QStringLiteral("REPORT_COMPANY_ADDRESS")))
        ui->textCompanyAddress->setPlainText(settings()->value(QStringLiteral("REPORT_COMPANY_ADDRESS")).toString());
    if (settings()->contains(QStringLiteral("REPORT_PHONE_NUMBER")))
        ui->editPhoneNumber->setText(settings()->value(QStringLiteral("REPORT_PHONE_NUMBER")).toString());
    if (settings()->contains(QStringLiteral("REPORT_COMPANY_LOGO")))
        ui->editCompanyLogo->setText(settings()->value(QStringLiteral("REPORT_COMPANY_LOGO")).toString());
    ui->lineStoreName->setText(settings()->value(QStringLiteral("store_id"), QString()).toString());
    ui->lineTerminalID->setText(settings()->value(QStringLiteral("terminal_id"), QString()).toString());

    // A size that was never stored falls back to 20, and the slider clamps any value to its own
    // range. The preview is then drawn from the slider's value, so the preview and the slider
    // agree.
    const int logoSize = settings()->value(QStringLiteral("logoSizeLarge"), 20).toInt();
    ui->horizontalSlider->setValue(logoSize);
    // This is called directly because setValue emits valueChanged only when the value changes. A
    // stored size equal to the slider's starting value would otherwise leave the preview empty.
    on_horizontalSlider_valueChanged(ui->horizontalSlider->value());
    ui->checkPrintCompanyInfo->setChecked(settings()->value(QStringLiteral("printCompanyInfoLarge"), true).toBool());
    ui->checkPrintCompanyLogo->setChecked(settings()->value(QStringLiteral("printCompanyLogoLarge"), true).toBool());

    // save() always writes the SHIPPING_* keys. After one save these fallbacks to the company's
    // address, name and phone no longer apply.
    ui->textShippingAddress->setPlainText(
        textOr(QStringLiteral("SHIPPING_ADDRESS"), QStringLiteral("REPORT_COMPANY_ADDRESS")));
    ui->lineShipName->setText(textOr(QStringLiteral("SHIPPING_NAME"), QStringLiteral("REPORT_COMPANY_NAME")));
    ui->lineShipContact->setText(textOr(QStringLiteral("SHIPPING_CONTACT"), QStringLiteral("REPORT_PHONE_NUMBER")));
    loaded = true;
}

bool CompanyPage::save()
{
    // Before load() the widgets are empty, and writing them would erase every stored value. The
    // method reports success without writing anything.
    if (!loaded)
        return true;
    settings()->setValue(QStringLiteral("REPORT_COMPANY_NAME"), ui->editCompanyName->text());
    settings()->setValue(QStringLiteral("REPORT_COMPANY_ADDRESS"), ui->textCompanyAddress->toPlainText());
    settings()->setValue(QStringLiteral("SHIPPING_ADDRESS"), ui->textShippingAddress->toPlainText());
    settings()->setValue(QStringLiteral("SHIPPING_NAME"), ui->lineShipName->text());
    settings()->setValue(QStringLiteral("SHIPPING_CONTACT"), ui->lineShipContact->text());
    settings()->setValue(QStringLiteral("REPORT_PHONE_NUMBER"), ui->editPhoneNumber->text());
    settings()->setValue(QStringLiteral("REPORT_COMPANY_LOGO"), ui->editCompanyLogo->text());
    settings()->setValue(QStringLiteral("store_id"), ui->lineStoreName->text());
    settings()->setValue(QStringLiteral("terminal_id"), ui->lineTerminalID->text());
    settings()->setValue(QStringLiteral("logoSizeLarge"), ui->horizontalSlider->value());
    settings()->setValue(QStringLiteral("printCompanyInfoLarge"), ui->checkPrintCompanyInfo->isChecked());
    settings()->setValue(QStringLiteral("printCompanyLogoLarge"), ui->checkPrintCompanyLogo->isChecked());
    return true;
}

void CompanyPage::on_selectImage_clicked()
{
    // The dialog opens at the last chosen file. A cancelled dialog returns an empty name and
    // changes nothing.
    const QString file = QFileDialog::getOpenFileName(this, tr("Select Product Image"),
                                                      settings()->value(QStringLiteral("RECENT_LOCATION")).toString(),
                                                      tr("Image Files (*.png *.jpg *.bmp)"));
    if (file.isEmpty())
        return;
    ui->editCompanyLogo->setText(file);
    // Written at once rather than in save(), so the location is kept whatever later happens to the
    // page.
    settings()->setValue(QStringLiteral("RECENT_LOCATION"), file);
    // Redraws the preview with the new image at the current size.
    on_horizontalSlider_valueChanged(ui->horizontalSlider->value());
}

void CompanyPage::on_horizontalSlider_valueChanged(int value)
{
    // With no logo chosen, the preview shows a sample image from the program's resources.
    const QString path = ui->editCompanyLogo->text().isEmpty()
                             ? QStringLiteral(":/resources/images/logos/sample_logo.png")
                             : ui->editCompanyLogo->text();
    const QImage image(path);
    ui->labelSize->setText(QString::number(value));
    // The width the printed documents give the logo at this size: 60 pixels at 10.
    const int width = int(60 / (10.0 / value));
    if (image.isNull()) {
        ui->labelLogo->clear();
        return;
    }
    // The height keeps the image's aspect ratio: a 300×150 logo at width 120 gets 150*(120/300) =
    // 60. IgnoreAspectRatio then takes these computed sizes as given.
    const int height = int(image.height() * (double(width) / image.width()));
    const QImage scaled = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The label is resized to the scaled image, so it does not keep the size of an earlier, larger
    // logo.
    ui->labelLogo->resize(scaled.size());
    ui->labelLogo->setPixmap(QPixmap::fromImage(scaled));
}
