#pragma once

#include "pos/logic/poledisplay.h"

// Logic Controls (LCI) command set. Line 1 starts by clearing the whole display.
class PoleDisplayLCI : public PoleDisplay
{
    Q_OBJECT

public:
    explicit PoleDisplayLCI(QObject* parent = nullptr);

    void clearDisplay() override;
    void showWelcome(QString text) override;
    void showLine1(QString text) override;
    void showLine2(QString text) override;
    void showLine3(QString text) override;
};
