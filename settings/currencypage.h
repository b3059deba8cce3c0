#pragma once

#include "settings/settingspage.h"

namespace Ui {
class CurrencyPage;
}

// How money is written: the currency symbol, the digits of prices and of final
// amounts, and the language whose number format every amount uses. A language
// chosen in the list is stored and applied at once, with a sample amount.
class CurrencyPage : public SettingsPage
{
    Q_OBJECT

public:
    explicit CurrencyPage(QWidget* parent);
    ~CurrencyPage() override;

    bool save() override;
    void load() override;

    // False until load() filled the language list; until then a change of the
    // list's selection is not a choice of the user.
    bool languageListFilled = false;

private slots:
    void on_comboLocalLanugage_currentIndexChanged(int index);

private:
    void showSample(const QLocale& locale);

    Ui::CurrencyPage* ui;
};
