#pragma once

#include "foundation/tillvanedialog.h"

namespace Ui {
class MorePOSOptions;
}
class CPOS;

// The sale screen's extra tools: the key guide, the number pad, the
// calculator and the sale screen's settings. Each button does its work and
// closes the dialog.
class MorePOSOptions : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit MorePOSOptions(CPOS* parent);
    ~MorePOSOptions() override;

public slots:
    void on_pushShortcutKeys_clicked();
    void on_pushNumbPad_clicked();
    void on_pushCalculator_clicked();
    void on_pushSettings_clicked();
    void on_pushClose_clicked();

private:
    Ui::MorePOSOptions* ui;
    CPOS* screen;
};
