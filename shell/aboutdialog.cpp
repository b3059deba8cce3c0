/*
 * Builds the about box from its form and heads it with the display name and version. Its labels'
 * links open in the system's default handler. The version check reuses one busy box across clicks,
 * creates a new web service client for each click, and closes the box when that client emits
 * ended.
 */
#include "shell/aboutdialog.h"
#include "ui_aboutdialog.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/progress.h"
#include "shell/versionwebserviceclient.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPixmap>
#include <QScroller>
#include <QUrl>

AboutDialog::AboutDialog(QWidget* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::AboutDialog)
{
    ui->setupUi(this);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    ui->labelHeading->setText(productDisplayName() + QLatin1Char(' ') + appVersion());
    const QPixmap logo(QStringLiteral(":/resources/images/logos/network_300.png"));
    ui->labelImage->setPixmap(logo.scaled(125, 125, Qt::KeepAspectRatio, Qt::FastTransformation));
    // Wired by hand, since no widget is named after this slot and connection by name would not
    // find it.
    for (QLabel* label : {ui->labelWebsite, ui->labelFacebook, ui->labelEmail})
        connect(label, SIGNAL(linkActivated(QString)), this, SLOT(on_HyperLink_clicked(QString)));
}

AboutDialog::~AboutDialog()
{
    // The QPointer is null if the busy box was already destroyed, and deleting null does nothing.
    delete versionCheckProgress;
    delete ui;
}

void AboutDialog::on_buttonOK_clicked()
{
    close();
}

void AboutDialog::on_HyperLink_clicked(const QString& link)
{
    QDesktopServices::openUrl(QUrl(link));
}

void AboutDialog::on_pushCheckVersion_clicked()
{
    if (!versionCheckProgress)
        versionCheckProgress = new Progress(AppContext::instance()->mainWindow);
    versionCheckProgress->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    versionClient = new VersionWebServiceClient(this);
    connect(versionClient, &VersionWebServiceClient::ended, versionCheckProgress, &Progress::close);
    versionClient->checkVersion();
}
