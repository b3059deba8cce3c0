#pragma once

#include "settings/settingspage.h"

class QLineEdit;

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
    // Digits that are not a whole number in range are refused with a box, never
    // stored as something else.
    bool check() override;

    // False until load() filled the language list; until then a change of the
    // list's selection is not a choice of the user.
    bool languageListFilled = false;

signals:
    // The number format changed from previous; numbers other pages show in
    // their fields are still written the old way.
    void numberLocaleChanged(const QLocale& previous);

private slots:
    void on_comboLocalLanugage_currentIndexChanged(int index);

private:
    void showSample(const QLocale& locale);
    bool refuseDigits(QLineEdit* field, const QString& text);

    Ui::CurrencyPage* ui;
};
