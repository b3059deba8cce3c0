#pragma once

#include "settings/settingspage.h"

namespace Ui {
class PrintingPage;
}

// The printers of reports, receipts and the second receipt copy (each an
// installed printer or "Print to PDF") and the receipt size.
class PrintingPage : public SettingsPage
{
    Q_OBJECT

public:
    explicit PrintingPage(QWidget* parent);
    ~PrintingPage() override;

    bool save() override;
    void load() override;

private:
    Ui::PrintingPage* ui;
};
