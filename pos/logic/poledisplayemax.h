#pragma once

#include "pos/logic/poledisplay.h"

// Emax command set. A line is selected by "!#" and its digit and ended by a
// carriage return.
class PoleDisplayEmax : public PoleDisplay
{
    Q_OBJECT

public:
    explicit PoleDisplayEmax(QObject* parent = nullptr);

    void clearDisplay() override;
    void showWelcome(QString text) override;
    void showLine1(QString text) override;
    void showLine2(QString text) override;
    void showLine3(QString text) override;
};
