#pragma once

#include <QDialog>
#include <QString>

class QLabel;

// The busy box: a label over an endless progress bar, shown while the GUI
// thread does long work. Callers process pending events (user input excluded)
// so that it paints.
class Progress : public QDialog
{
    Q_OBJECT

public:
    // An empty text shows "Please wait...".
    explicit Progress(QWidget* parent = nullptr, const QString& text = QString());

    void setText(const QString& text);

    QLabel* label;

public slots:
    void UpdateLayoutP();
};

// Runs the pending events other than user input, times over, so that busy
// boxes and windows paint while the GUI thread works.
void processEventsWithoutInput(int times = 1);
