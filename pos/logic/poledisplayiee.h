#pragma once

#include "pos/logic/poledisplay.h"

// IEE command set. Line 1 is written wherever the cursor stands; line 2 follows
// a carriage return and line feed.
class PoleDisplayIEE : public PoleDisplay
{
    Q_OBJECT

public:
    explicit PoleDisplayIEE(QObject* parent = nullptr);

    void clearDisplay() override;
    void showWelcome(QString text) override;
    void showLine1(QString text) override;
    void showLine2(QString text) override;
    void showLine3(QString text) override;
};
