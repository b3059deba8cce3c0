#include "foundation/noticeboxes.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/usernotice.h"
#include "foundation/progress.h"
#include "foundation/yesnoquestion.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>
#include <QWidget>

namespace {

QWidget* boxParent(QObject* parent)
{
    if (auto* widget = qobject_cast<QWidget*>(parent))
        return widget;
    return AppContext::instance()->mainWindow;
}

void paintPending(int rounds)
{
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A busy box whose text says the step that runs. The caller serves events
// other than the user's input, which waits until the steps are done: the box
// needs no modality, and boxes asked for meanwhile come above it.
class StepsBox : public UserNotice::StepsWindow
{
public:
    StepsBox(QWidget* parent, const QString& title)
        : m_box(parent)
    {
        m_box.setWindowTitle(title);
        m_box.label->setWordWrap(true);
        const int width = 420;
        m_box.resize(width, m_box.heightForWidth(width));
        m_box.show();
        paintPending(3);
    }
    void show(int, int, const QString& text) override
    {
        m_box.setText(text);
        // The box was made before the first step's text, which may wrap to more lines.
        m_box.resize(m_box.width(), qMax(m_box.height(), m_box.heightForWidth(m_box.width())));
    }

private:
    Progress m_box;
};

} // namespace

void installNoticeBoxes()
{
    UserNotice::setHandlers(
        [](QObject* parent, const QString& title, const QString& text) {
            QMessageBox::information(boxParent(parent), title, text, QMessageBox::Ok);
        },
        [](QObject* parent, const QString& text) {
            auto* progress = new Progress(boxParent(parent), text);
            // Events are served while some waits run: the user's input goes to the box, not to the screens.
            progress->setWindowModality(Qt::ApplicationModal);
            // A text naming what is waited for wraps rather than widening the box past the screen.
            progress->label->setWordWrap(true);
            const int width = 420;
            progress->resize(width, progress->heightForWidth(width));
            progress->show();
            paintPending(3);
            return std::shared_ptr<void>(progress, [](void* box) {
                paintPending(2);
                delete static_cast<Progress*>(box);
            });
        });
    UserNotice::setStepsHandler([](QObject* parent, const QString& title) {
        return std::unique_ptr<UserNotice::StepsWindow>(new StepsBox(boxParent(parent), title));
    });
    UserNotice::setAskHandler([](QObject* parent, const QString& title, const QString& text) {
        // A box belongs to the screens' thread; elsewhere the answer that changes nothing.
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            return false;
        return askYesNo(boxParent(parent), title, text);
    });
}
