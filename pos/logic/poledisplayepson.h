#pragma once

#include "pos/logic/poledisplay.h"

// Epson110-D202 command set. Lines are reached by cursor home, line feeds and
// clear-line; line 1 starts by clearing the whole display. The welcome text goes
// out without a flush, in the port's own time.
class PoleDisplayEpson : public PoleDisplay
{
    Q_OBJECT

public:
    explicit PoleDisplayEpson(QObject* parent = nullptr);

    void clearDisplay() override;
    void showWelcome(QString text) override;
    void showLine1(QString text) override;
    void showLine2(QString text) override;
    void showLine3(QString text) override;
};
