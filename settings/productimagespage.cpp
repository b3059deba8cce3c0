/*
 * Keeps the product images folder in IMAGES_FOLDER. load shows the folder once and save writes the
 * field back. The choose button first shows a tip about copying the folder to every machine, then
 * fills the field from a folder picker.
 */
#include "settings/productimagespage.h"
#include "ui_productimagespage.h"

#include "foundation/errordialog.h"
#include "foundation/logic/appcontext.h"

#include <QFileDialog>
#include <QSettings>

ProductImagesPage::ProductImagesPage(QWidget* parent)
    : SettingsPage(parent)
    , ui(new Ui::ProductImagesPage)
{
    setUpForm(ui);
    ui->lineImagesFolder->setPlaceholderText(tr("Set path to product images folder"));
}

ProductImagesPage::~ProductImagesPage()
{
    delete ui;
}

void ProductImagesPage::load()
{
    if (loaded)
        return;
    ui->lineImagesFolder->setText(settings()->value(QStringLiteral("IMAGES_FOLDER"), QString()).toString());
    loaded = true;
}

bool ProductImagesPage::save()
{
    if (!loaded)
        return true;
    // The text is stored as typed, including a path edited by hand, without checking that the
    // folder exists.
    settings()->setValue(QStringLiteral("IMAGES_FOLDER"), ui->lineImagesFolder->text());
    return true;
}

void ProductImagesPage::on_pushSelectImagesFolder_clicked()
{
    // The tip is shown on every click, before the picker opens.
    ErrorDialog tip(QStringLiteral("err_msg_10"), tr("Product Images"),
                    tr("Please place all of the product images in this folder. Copy this folder to each computer or "
                       "device running Tillvane Network, and set this field pointing to this folder on each computer "
                       "or device."),
                    AppContext::instance()->mainWindow, false, false);
    tip.exec();

    QFileDialog chooser(this);
    chooser.setModal(true);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly, true);
    // The picker starts in the last remembered folder, taken from the application context.
    chooser.setDirectory(AppContext::instance()->recentFolder());
    // Cancelling leaves both the field and RECENT_LOCATION untouched.
    if (chooser.exec() != QDialog::Accepted)
        return;
    const QString folder = chooser.directory().absolutePath();
    ui->lineImagesFolder->setText(folder);
    // The folder is remembered at once; "IMAGES_FOLDER" only changes on Save.
    settings()->setValue(QStringLiteral("RECENT_LOCATION"), folder);
}
