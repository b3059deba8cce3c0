#include "shell/programentry.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFont>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSettings>
#include <QSharedMemory>
#include <QThread>
#include <QTranslator>

#include <cstdio>

const char SINGLE_INSTANCE_KEY[] = "325f896d-27e8-4182-96ec-41d128df7208";

namespace ProgramEntry {

QString scaleFactorText(float step)
{
    const float factor = 1.0f + (step - 1.0f) / 10.0f;
    return QString::number(factor, 'f', 1);
}

void applyDisplayScaling()
{
    // The context's settings store does not exist yet: the scale must be fixed
    // before the application object is created.
    QSettings settings(QString::fromLatin1(ORGANIZATION_NAME), QString::fromLatin1(APPLICATION_NAME));
    if (settings.value(QStringLiteral("scaling_mode"), 0).toInt() == 1) {
        qunsetenv("QT_SCALE_FACTOR");
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        return;
    }
    const float step = settings.value(QStringLiteral("scaling_factor"), 1).toFloat();
    qputenv("QT_SCALE_FACTOR", scaleFactorText(step).toUtf8());
}

void fixTimeZone()
{
    // With TZ unset the C library looks at /etc/localtime again (a stat) on
    // every local-time conversion: each date read from the server paid a
    // system call, a third of a sorted sales list's time. Named once, the
    // file is read once; the zone is the same.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

bool hasRestartArgument(int argc, char** argv)
{
    for (int i = 0; i < argc; ++i) {
        if (qstrcmp(argv[i], "restart") == 0)
            return true;
    }
    return false;
}

QString singleInstanceKey()
{
    const QSettings settings(QString::fromLatin1(ORGANIZATION_NAME), QString::fromLatin1(APPLICATION_NAME));
    return QString::fromLatin1(SINGLE_INSTANCE_KEY) + QLatin1Char(':') + settings.fileName();
}

void reportRunningCopy()
{
    const QString text = QObject::tr("Tillvane Network is already running for this user. Only one copy runs at a "
                                     "time: please switch to its window.");
    fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    QMessageBox::information(nullptr, QString::fromLatin1(PRODUCT_DISPLAY_NAME), text, QMessageBox::Ok);
}

namespace {

// How long a restarted copy waits for the copy that started it to end.
const int kRestartHandOverMs = 60000;

bool claimOnce(QSharedMemory& memory)
{
    // Detaching the last attachment of a segment removes it, so a segment whose
    // owner died is freed here, while a live owner keeps its own. A dead copy's
    // segment whose key file went (a cleaned temporary folder) is found only by
    // the create, which makes the key file anew: the second pass frees it
    // through that file.
    for (int pass = 0; pass < 2; ++pass) {
        if (memory.attach())
            memory.detach();
        if (memory.create(256, QSharedMemory::ReadWrite))
            return true;
        if (memory.error() != QSharedMemory::AlreadyExists)
            return false;
    }
    return false;
}

} // namespace

bool claimSingleInstance(QSharedMemory& memory, bool restarted)
{
    // The copy that asked for a restart lets go as it ends, a moment after
    // this one starts.
    QDeadlineTimer deadline(restarted ? kRestartHandOverMs : 0);
    while (!claimOnce(memory)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

bool catalogueForLanguage(const QString& language, LanguageCatalogue* catalogue)
{
    struct Row
    {
        const char* language;
        const char* file;
        bool rightToLeft;
        const char* qtLocale;
        const char* fontFamilies = ""; // separated by commas
    };
    static const Row rows[] = {
        {"English", "", false, ""},
        {"Chinese Simplified", "tillvane_cn.qm", false, "zh_CN"},
        {"Arabic", "tillvane_ar.qm", true, "ar"},
        {"Spanish", "tillvane_es.qm", false, "es"},
        {"French", "tillvane_fr.qm", false, "fr"},
        {"German", "tillvane_de.qm", false, "de"},
        {"Italian", "tillvane_it.qm", false, "it"},
        {"Portuguese", "tillvane_pt.qm", false, "pt_BR"},
        {"Russian", "tillvane_ru.qm", false, "ru"},
        {"Hindi", "tillvane_hi.qm", false, ""},
        // Naskh's full stop hangs below the line and reads as a comma in amounts.
        {"Urdu", "tillvane_ur.qm", true, "", "Noto Sans,Noto Naskh Arabic"},
        {"Japanese", "tillvane_jp.qm", false, "ja"},
        {"Korean", "tillvane_ko.qm", false, "ko"},
        {"Malay", "tillvane_ml.qm", false, ""},
        {"Bengali", "tillvane_bn.qm", false, ""},
    };
    for (const Row& row : rows) {
        if (language == QLatin1String(row.language)) {
            catalogue->fileName = QString::fromLatin1(row.file);
            catalogue->rightToLeft = row.rightToLeft;
            catalogue->qtLocale = QString::fromLatin1(row.qtLocale);
            catalogue->fontFamilies = QString::fromLatin1(row.fontFamilies).split(QLatin1Char(','), Qt::SkipEmptyParts);
            return true;
        }
    }
    return false;
}

bool installLanguage(const QString& language, QTranslator& program, QTranslator& qt)
{
    LanguageCatalogue catalogue;
    if (!catalogueForLanguage(language, &catalogue))
        return false;
    if (catalogue.fileName.isEmpty())
        return true;
    if (!program.load(catalogue.fileName, QCoreApplication::applicationDirPath()))
        return false;
    QCoreApplication::installTranslator(&program);
    // Without Qt's catalogue the standard buttons stay English.
    if (!catalogue.qtLocale.isEmpty()
        && qt.load(QStringLiteral("qtbase_") + catalogue.qtLocale, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    if (catalogue.rightToLeft)
        QApplication::setLayoutDirection(Qt::RightToLeft);
    if (!catalogue.fontFamilies.isEmpty()) {
        QFont font = QApplication::font();
        font.setFamilies(catalogue.fontFamilies + QStringList{font.family()});
        QApplication::setFont(font);
    }
    return true;
}

void reportMissingCatalogue(QWidget* parent, const QString& language)
{
    QMessageBox::information(parent, QObject::tr("Language"),
                             language
                                 + QObject::tr(" language settings file not found. Please contact support and "
                                               "install desired language settings."),
                             QMessageBox::Ok);
    AppContext::instance()->settings->setValue(QStringLiteral("language"), QStringLiteral("English"));
}

} // namespace ProgramEntry
