#pragma once

#include <QString>
#include <QStringList>

class QSharedMemory;
class QTranslator;
class QWidget;

// Pieces of the program entry that need no application object.
namespace ProgramEntry {

// The value put into QT_SCALE_FACTOR for a fixed scaling step (1 to 11):
// 1 + (step - 1) / 10 with one decimal, "1.0" for 1, "1.4" for 5, "2.0" for 11.
QString scaleFactorText(float step);

// Reads the display-scaling settings and prepares the environment before the
// application object exists.
void applyDisplayScaling();

// Names the local time zone's file in TZ when TZ is unset, before any time is
// converted.
void fixTimeZone();

bool hasRestartArgument(int argc, char** argv);

// The key of the single-instance segment: one per user, as each user's copy
// keeps its settings store of its own (the key names that store's file).
QString singleInstanceKey();

// Claims the single-instance segment; false when a live copy holds it. A segment
// left behind by a killed copy is released first, also when its key file is
// gone. A copy started by a restart (`restarted`) waits up to a minute for the
// copy that started it to let go.
bool claimSingleInstance(QSharedMemory& memory, bool restarted = false);

// Tells the user why this start opens nothing: their copy runs already (in a
// box, and on standard error for a start without a desktop).
void reportRunningCopy();

struct LanguageCatalogue
{
    QString fileName; // empty for English
    bool rightToLeft = false;
    QString qtLocale; // of Qt's own catalogue "qtbase_<locale>", empty where Qt has none
    // Fonts put first where the usual one lacks letters of the language: one
    // that holds every letter (a word drawn from two fonts loses its joined
    // letters), after one without them for the figures and stops around.
    QStringList fontFamilies;
};

// The catalogue of a "language" value; false for a value the program does not know.
bool catalogueForLanguage(const QString& language, LanguageCatalogue* catalogue);

// Loads the catalogue of a language from the program's folder and installs it,
// with Qt's own catalogue for its standard buttons and dialogs where Qt has one
// (qttranslations5-l10n), turning the layout right to left for a right-to-left
// language and putting first the font of a language that needs its own; false
// when the program's catalogue is missing or the language
// unknown (English needs none: true).
bool installLanguage(const QString& language, QTranslator& program, QTranslator& qt);

// Tells the user that the catalogue of a language is missing and switches the
// setting back to "English" for the next start.
void reportMissingCatalogue(QWidget* parent, const QString& language);

} // namespace ProgramEntry

extern const char SINGLE_INSTANCE_KEY[];
