#include "foundation/progress.h"

#include "foundation/logic/constants.h"
#include "foundation/logic/pagedquerymodel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include <climits>

namespace {

// How often Cancel is sent again while the stopped work has not finished.
const int kStopAgainMs = 250;

} // namespace

Progress::Progress(QWidget* parent, const QString& text)
    : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    label = new QLabel(text.isEmpty() ? tr("Please wait...") : text, this);
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0); // the endless busy indicator
    bar->setValue(0);
    layout->addWidget(label);
    layout->addWidget(bar);

    setStyleSheet(QStringLiteral("QProgressBar\n{\nborder-style: solid;\nborder: 2px solid gray;\nborder-radius: 8px;\n\n}"
                                 "\n\n\n QProgressBar::chunk {\n    min-height: 50px;\n    max-height: 100px;\n"
                                 "    min-width: 400px;\n   max-width: 600px;\n    font-size: 15px;\n }\n"));
    resize(300, 50);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Without a title of its own the window system would show the program file's name.
    setWindowTitle(productDisplayName());
}

void Progress::setText(const QString& text)
{
    label->setText(text);
}

void Progress::UpdateLayoutP()
{
    updateGeometry();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void processEventsWithoutInput(int times)
{
    for (int pass = 0; pass < times; ++pass)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

RowProgressBox::RowProgressBox(QWidget* parent, const QString& text)
    : m_box(parent)
    , m_text(text)
{
    // Input to every other window waits: nothing else runs a statement on the
    // connection whose rows stream meanwhile.
    m_box.setWindowModality(Qt::ApplicationModal);
    m_box.setAutoReset(false);
    m_box.setAutoClose(false);
    // Shown once the work looks longer than half a second.
    m_box.setMinimumDuration(500);
    m_box.setRange(0, 0);
    m_box.setWindowTitle(productDisplayName());
}

RowProgress RowProgressBox::progress()
{
    return [this](qint64 row, qint64 rows) {
        // Once a page of rows: painting for each row would cost more than the rows.
        if (row % PagedQueryModel::pageSize == 0) {
            if (rows > 0 && m_box.maximum() != rows)
                m_box.setMaximum(static_cast<int>(qMin<qint64>(rows, INT_MAX)));
            const qint64 shownRows = rows > 0 ? rows : row;
            m_box.setLabelText(m_text.contains(QLatin1String("%2")) ? m_text.arg(row + 1).arg(shownRows) : m_text);
            m_box.setValue(static_cast<int>(qMin<qint64>(row, m_box.maximum())));
            QCoreApplication::processEvents();
        }
        return !m_box.wasCanceled();
    };
}

bool RowProgressBox::waitFor(const QVector<QThread*>& threads, const std::function<void()>& stop,
                             const std::function<bool()>& failed)
{
    const auto running = [&threads] {
        return std::any_of(threads.cbegin(), threads.cend(), [](QThread* thread) { return thread->isRunning(); });
    };
    QEventLoop loop;
    QTimer stopAgain;
    stopAgain.setInterval(kStopAgainMs);
    QObject::connect(&stopAgain, &QTimer::timeout, &loop, [&stop] { stop(); });
    for (QThread* thread : threads) {
        QObject::connect(thread, &QThread::finished, &loop, [&] {
            if (!running()) {
                loop.exit(0);
            } else if (failed && failed() && !stopAgain.isActive()) {
                // The whole is lost with one part: the others need not keep the user waiting.
                stop();
                stopAgain.start();
            }
        });
    }
    QObject::connect(&m_box, &QProgressDialog::canceled, &loop, [&] {
        stop();
        stopAgain.start();
    });
    constexpr int shown = 1;
    QTimer::singleShot(m_box.minimumDuration(), &loop, [&loop] { loop.exit(shown); });
    if (running() && loop.exec(QEventLoop::ExcludeUserInputEvents) == shown && running()) {
        m_box.setLabelText(m_text);
        m_box.show();
        loop.exec();
    }
    m_box.hide();
    return !m_box.wasCanceled();
}
