#include "foundation/logic/appcontext.h"
#include "foundation/noticeboxes.h"
#include "shell/mainwindow.h"
#include "shell/programentry.h"

#include <QApplication>
#include <QSettings>
#include <QSharedMemory>
#include <QTranslator>

namespace {

// Loads the catalogue of the chosen language; false when it is missing or the
// language is unknown.
bool loadTranslation(QTranslator& translator, const QString& language)
{
    ProgramEntry::LanguageCatalogue catalogue;
    if (!ProgramEntry::catalogueForLanguage(language, &catalogue))
        return false;
    if (catalogue.fileName.isEmpty())
        return true;
    if (!translator.load(catalogue.fileName, QCoreApplication::applicationDirPath()))
        return false;
    if (catalogue.rightToLeft)
        QApplication::setLayoutDirection(Qt::RightToLeft);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    ProgramEntry::applyDisplayScaling();

    QSharedMemory* instanceClaim = new QSharedMemory(QString::fromLatin1(SINGLE_INSTANCE_KEY));
    if (!ProgramEntry::hasRestartArgument(argc, argv) && !ProgramEntry::claimSingleInstance(*instanceClaim)) {
        delete instanceClaim;
        return -1;
    }

    int result = 0;
    {
        QApplication app(argc, argv);
        AppContext* context = AppContext::instance();
        const QString language = context->settings->value(QStringLiteral("language"), QStringLiteral("English")).toString();
        QTranslator translator;
        const bool translated = loadTranslation(translator, language);
        QApplication::installTranslator(&translator);

        installNoticeBoxes();
        MainWindow window;
        if (!translated)
            ProgramEntry::reportMissingCatalogue(&window, language);
        context->mainWindow = &window;
        window.show();
        result = QApplication::exec();
        context->mainWindow = nullptr;
    }
    delete instanceClaim;
    return result;
}
