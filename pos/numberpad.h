#pragma once

#include <QDialog>

namespace Ui {
class NumberPad;
}

// The on-screen number pad of touch tills. It never takes the focus: each key
// sends its key press and release to whatever has the focus, so it types into
// the sale screen and into the dialogs opened over it.
class NumberPad : public QDialog
{
    Q_OBJECT

public:
    explicit NumberPad(QWidget* parent);
    ~NumberPad() override;

signals:
    void numPadClosed();

public slots:
    void on_push0_clicked();
    void on_push1_clicked();
    void on_push2_clicked();
    void on_push3_clicked();
    void on_push4_clicked();
    void on_push5_clicked();
    void on_push6_clicked();
    void on_push7_clicked();
    void on_push8_clicked();
    void on_push9_clicked();
    void on_pushComma_clicked();
    void on_pushDot_clicked();
    void on_pushBack_clicked();
    void on_pushEnter_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::NumberPad* ui;
};
