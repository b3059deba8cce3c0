/*
 * Starts the program. It fixes the time zone and display scaling before the QApplication exists,
 * claims the single-instance key, installs the chosen language and runs the main window. A second
 * copy reports the running one and returns -1.
 */
#include "foundation/logic/appcontext.h"
#include "foundation/noticeboxes.h"
#include "foundation/programstyle.h"
#include "settings/logic/programrestart.h"
#include "shell/mainwindow.h"
#include "shell/programentry.h"

#include <QApplication>
#include <QSettings>
#include <QSharedMemory>
#include <QTranslator>

int main(int argc, char** argv)
{
    ProgramEntry::fixTimeZone();
    ProgramEntry::applyDisplayScaling();

    // Allocated on the heap so the claim outlives the application's scope; it is deleted on both
    // ways out.
    QSharedMemory* instanceClaim = new QSharedMemory(ProgramEntry::singleInstanceKey());
    const bool claimed =
        ProgramEntry::claimSingleInstance(*instanceClaim, ProgramEntry::hasRestartArgument(argc, argv));

    int result = -1;
    {
        QApplication app(argc, argv);
        AppContext* context = AppContext::instance();
        const QString language = context->settings->value(QStringLiteral("language"), QStringLiteral("English")).toString();
        QTranslator translator;
        QTranslator qtTranslator;
        // Installed before the running-copy report, so that report appears in the chosen language.
        const bool translated = ProgramEntry::installLanguage(language, translator, qtTranslator);
        if (!claimed) {
            ProgramEntry::reportRunningCopy();
            delete instanceClaim;
            return result;
        }

        installNoticeBoxes();
        installProgramStyle();
        MainWindow window;
        if (!translated)
            ProgramEntry::reportMissingCatalogue(&window, language);
        context->mainWindow = &window;
        window.show();
        // If a restart was already requested while the window was being built, the event loop is
        // skipped and -1 is returned.
        if (!ProgramRestart::requested())
            result = QApplication::exec();
        // Cleared before the window is destroyed at the end of this scope.
        context->mainWindow = nullptr;
    }
    delete instanceClaim;
    return result;
}
