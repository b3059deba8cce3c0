#pragma once

#include <QMainWindow>

// The program's main window.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Receivers of the database manager's open state.
    void setInventoryDbStatus(bool open);
    void setSalesDbStatus(bool open);
};
