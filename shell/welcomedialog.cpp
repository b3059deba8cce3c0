/*
 * Sets up the frameless welcome greeting with its background image and link label. On Close it
 * records SHOW_WELCOME as 0 in the application settings if the checkbox is ticked, then closes.
 */
#include "shell/welcomedialog.h"
#include "ui_welcomedialog.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/textdirection.h"

#include <QDesktopServices>
#include <QMainWindow>
#include <QSettings>
#include <QUrl>

WelcomeDialog::WelcomeDialog(QMainWindow* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::WelcomeDialog)
{
    ui->setupUi(this);
    ui->labelYouTube->setText(paragraphsInDirection(ui->labelYouTube->text(), layoutDirection()));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(ui->labelYouTube, &QLabel::linkActivated, this, &WelcomeDialog::on_HyperLink_clicked);
    setStyleSheet(QStringLiteral("QDialog {border-image:url(:/resources/images/welcom.png);} "
                                 "QCheckBox {background:transparent;  color:black;}"));
}

WelcomeDialog::~WelcomeDialog()
{
    delete ui;
}

void WelcomeDialog::on_pushClose_clicked()
{
    // An unticked box writes nothing, leaving SHOW_WELCOME as it was.
    if (ui->checkBox->isChecked())
        AppContext::instance()->settings->setValue(QStringLiteral("SHOW_WELCOME"), 0);
    close();
}

void WelcomeDialog::on_HyperLink_clicked(const QString& link)
{
    // Whatever link text the label emits goes straight to the desktop's URL handler.
    QDesktopServices::openUrl(QUrl(link));
}
