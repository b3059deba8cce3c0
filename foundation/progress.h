#pragma once

#include "foundation/logic/delimitedtable.h"

#include <QDialog>
#include <QProgressDialog>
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

// A progress bar with Cancel over a long read of rows (an export, a print),
// modal over parent: its RowProgress moves the bar and takes Cancel every page
// of rows, the window painting meanwhile.
class RowProgressBox
{
public:
    RowProgressBox(QWidget* parent, const QString& text);

    // Stops once Cancel was pressed. A text with "%1" and "%2" shows the row and the rows.
    RowProgress progress();
    bool cancelled() const { return m_box.wasCanceled(); }

private:
    QProgressDialog m_box;
    QString m_text;
};
