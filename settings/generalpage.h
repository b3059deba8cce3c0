#pragma once

#include "settings/settingspage.h"

#include <QList>
#include <QPair>

namespace Ui {
class GeneralPage;
}

// Regional settings, the import and export delimiter, display scaling, theme,
// sub-items mode and how search boxes match. Filled when it is built. A change
// of the language or the scaling takes effect at the next start, so Save
// leaves a question to restart now, asked by askToRestart().
class GeneralPage : public SettingsPage
{
    Q_OBJECT

public:
    explicit GeneralPage(QWidget* parent);
    ~GeneralPage() override;

    bool save() override;
    void load() override {}

    // Asks the restart questions the last save left, in order, and restarts the
    // program at most once; a Yes makes the remaining questions moot.
    void askToRestart();

    int loadedScalingMode = 0;
    int loadedScalingFactor = 1;

private slots:
    void on_pudhWhatIsSubItemsMode_clicked();
    void on_radio_auto_clicked(bool checked);
    void on_radio_manual_clicked(bool checked);
    void on_slider_scaling_valueChanged(int value);

private:
    void fill();
    void fillRegional();
    void fillScaling();
    void saveLanguage();
    void saveScaling();

    Ui::GeneralPage* ui;
    // Title and text of each restart question the last save left.
    QList<QPair<QString, QString>> restartQuestions;
};
