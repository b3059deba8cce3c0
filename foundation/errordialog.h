#pragma once

#include "foundation/tillvanedialog.h"

#include <QString>

class QTimer;

namespace Ui {
class ErrorDialog;
}

// The program's information dialog. With a help key ("err_msg_N") it is a
// numbered tip: it shows once for each user, however it is closed, unless the
// user unticks "Do not show me this message again" (ticked to begin with).
// With alwaysShow it always shows, without the box.
class ErrorDialog : public TillvaneDialog
{
    Q_OBJECT

public:
    ErrorDialog(QString key, QString title, QString text, QWidget* parent = nullptr, bool alwaysShow = false,
                bool isHtml = false);
    ~ErrorDialog() override;

public slots:
    int exec() override;
    void on_pushButton_clicked();
    void OnBlinkingTimeout();

private:
    Ui::ErrorDialog* ui;
    QString key;
    QString theme;
    bool alwaysShow;
    QTimer* blinkTimer;
};
