#pragma once

#include <QDialog>

// Base of the program's dialogs: keeps the dialog centred on its parent widget
// whenever it is shown or resized. A bare one hosts picker screens.
class TillvaneDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TillvaneDialog(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void centreOnParent();
};
