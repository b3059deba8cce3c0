#pragma once

#include "foundation/progress.h"
#include "foundation/tillvanedialog.h"

#include <QPointer>

class VersionWebServiceClient;

namespace Ui {
class AboutDialog;
}

// The about box: name, version, logo, the maker's links, the warranty notice,
// the third-party notices and the version check.
class AboutDialog : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent);
    ~AboutDialog() override;

private slots:
    void on_buttonOK_clicked();
    void on_HyperLink_clicked(const QString& link);
    void on_pushCheckVersion_clicked();

private:
    Ui::AboutDialog* ui;
    // The client of the latest check; earlier ones stay children of the dialog.
    VersionWebServiceClient* versionClient = nullptr;
    // The busy box of the checks, made by the first and reused.
    QPointer<Progress> versionCheckProgress;
};
