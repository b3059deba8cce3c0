#pragma once

#include "foundation/logic/delimitedtable.h"

#include <QDialog>
#include <QProgressDialog>
#include <QString>
#include <QVector>

#include <functional>

class QLabel;
class QThread;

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
    // Serves the events until the threads have finished, the bar endless.
    // Cancel calls stop, again every moment until they finish (a statement
    // stopped before it reached the server runs on otherwise). User input
    // waits until the box shows, so nothing is started twice meanwhile.
    // Once a thread finished and failed tells a failure, the others are
    // stopped as on Cancel. False when cancelled.
    bool waitFor(const QVector<QThread*>& threads, const std::function<void()>& stop,
                 const std::function<bool()>& failed = {});

private:
    QProgressDialog m_box;
    QString m_text;
};
