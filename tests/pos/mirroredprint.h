#pragma once

// What the tests of right-to-left printing and of screens in other languages
// share: the program in a language, and where words stand on a page as
// `pdftotext -bbox` tells it.

#include "shell/programentry.h"

#include <QApplication>
#include <QFont>
#include <QRegularExpression>
#include <QTranslator>

// The program in a language while the object lives, as the language setting
// starts it: the catalogues installed, the layout direction and the font set.
class ProgramInLanguage
{
public:
    explicit ProgramInLanguage(const QString& language) : font(QApplication::font())
    {
        loaded = ProgramEntry::installLanguage(language, program, qt);
    }
    ~ProgramInLanguage()
    {
        QApplication::setFont(font);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QCoreApplication::removeTranslator(&program);
        QCoreApplication::removeTranslator(&qt);
    }

    bool loaded = false;

private:
    QFont font;
    QTranslator program;
    QTranslator qt;
};

class ArabicProgram : public ProgramInLanguage
{
public:
    ArabicProgram() : ProgramInLanguage(QStringLiteral("Arabic")) {}
};

// The left edge of the first word that reads so, in points; -1 when none does.
inline double wordLeft(const QString& bboxHtml, const QString& word)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>") + QRegularExpression::escape(word)
                           + QStringLiteral("<"))
            .match(bboxHtml);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// The width of the first page, in points.
inline double pageWidth(const QString& bboxHtml)
{
    return QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\"")).match(bboxHtml).captured(1).toDouble();
}
