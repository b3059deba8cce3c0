/*
 * Menu of the sale screen's extra tools: each button calls the matching method on the CPOS screen
 * it was made with, then closes the dialog.
 */
#include "pos/moreposoptions.h"

#include "pos/cpos.h"
#include "ui_moreposoptions.h"

#include <QScroller>

// The parent is also the screen that the buttons act on.
MorePOSOptions::MorePOSOptions(CPOS* parent) : TillvaneDialog(parent), ui(new Ui::MorePOSOptions), screen(parent)
{
    ui->setupUi(this);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    ui->pushShortcutKeys->setFocus();
}

MorePOSOptions::~MorePOSOptions()
{
    delete ui;
}

void MorePOSOptions::on_pushShortcutKeys_clicked()
{
    screen->on_pushHelpShortCutKeys_clicked();
    close();
}

void MorePOSOptions::on_pushNumbPad_clicked()
{
    screen->showNumberPad(nullptr);
    close();
}

void MorePOSOptions::on_pushCalculator_clicked()
{
    screen->showCalculator();
    close();
}

void MorePOSOptions::on_pushSettings_clicked()
{
    screen->openPosSettings();
    close();
}

void MorePOSOptions::on_pushClose_clicked()
{
    close();
}
