#pragma once

#include <QDialog>

// Base of the program's dialogs: keeps the dialog centred on its parent widget
// whenever it is shown or resized. A bare one hosts picker screens.
class TillvaneDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TillvaneDialog(QWidget* parent = nullptr);

    // A dialog that needs a module refuses to open for a role without it
    // (exec() returns Rejected, show() leaves it hidden), wherever it is opened
    // from: each door checks who opens it.
    int exec() override;
    void setVisible(bool visible) override;

protected:
    // The PermissionModule id needed to open this dialog; -1 (the default) for none.
    void requireModule(int module) { m_module = module; }

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool mayOpen();
    void centreOnParent();

    int m_module = -1;
    bool m_refused = false;
};
