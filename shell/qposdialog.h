#pragma once

#include <QDialog>

// Full-screen modal host of the sale screen. It swallows every key that reaches
// it, so Escape never closes the sale screen.
class QPOSDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QPOSDialog(QWidget* parent = nullptr);

    bool fullScreen = false;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
