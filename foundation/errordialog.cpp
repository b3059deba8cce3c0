#include "foundation/errordialog.h"
#include "ui_errordialog.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/messagesettings.h"

#include <QScroller>
#include <QTimer>

namespace {

// Blink phase shared by every ErrorDialog of the process.
bool blinkPhase = false;

} // namespace

ErrorDialog::ErrorDialog(QString key, QString title, QString text, QWidget* parent, bool alwaysShow, bool isHtml)
    : TillvaneDialog(parent)
    , ui(new Ui::ErrorDialog)
    , key(std::move(key))
    , alwaysShow(alwaysShow)
{
    ui->setupUi(this);
    QScroller::grabGesture(ui->txtMessage->viewport(), QScroller::LeftMouseButtonGesture);
    ui->txtMessage->setReadOnly(true);

    // Plain text still shows formatted when it begins with a tag, as callers expect.
    if (isHtml)
        ui->txtMessage->setHtml(text);
    else
        ui->txtMessage->setText(text);
    setWindowTitle(title);

    if (alwaysShow)
        ui->frameCheckBox->hide();

    theme = AppContext::instance()->theme();

    blinkTimer = new QTimer(this);
    connect(blinkTimer, SIGNAL(timeout()), this, SLOT(OnBlinkingTimeout()));
    blinkTimer->start(800);
}

ErrorDialog::~ErrorDialog()
{
    delete ui;
}

int ErrorDialog::exec()
{
    if (alwaysShow)
        return QDialog::exec();
    MessageFlag& flag = MessageSettings::instance()->flag(key);
    if (!flag.show) {
        close();
        return QDialog::Rejected;
    }
    const int result = QDialog::exec();
    // However it was closed: a tip is shown once, unless the user unticked the box.
    flag.show = !ui->checkNotShow->isChecked();
    flag.changed = true;
    MessageSettings::instance()->save();
    return result;
}

void ErrorDialog::on_pushButton_clicked()
{
    close();
}

void ErrorDialog::OnBlinkingTimeout()
{
    blinkPhase = !blinkPhase;
    const bool dark = theme == QLatin1String("dark");
    if (blinkPhase)
        ui->checkNotShow->setStyleSheet(dark ? QStringLiteral("color : yellow") : QStringLiteral("color : green"));
    else
        ui->checkNotShow->setStyleSheet(dark ? QStringLiteral("color : white") : QStringLiteral("color : red"));
}
