#pragma once

// What the tests of right-to-left printing share: the program in Arabic, and
// where words stand on a page as `pdftotext -bbox` tells it.

#include "shell/programentry.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTranslator>

// The program in Arabic while the object lives, as the language setting starts
// it: the catalogues installed and the layout right to left.
class ArabicProgram
{
public:
    ArabicProgram() { loaded = ProgramEntry::installLanguage(QStringLiteral("Arabic"), program, qt); }
    ~ArabicProgram()
    {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QCoreApplication::removeTranslator(&program);
        QCoreApplication::removeTranslator(&qt);
    }

    bool loaded = false;

private:
    QTranslator program;
    QTranslator qt;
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
