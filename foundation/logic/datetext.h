#pragma once

#include <QDateTime>
#include <QString>

class QLocale;

// Dates as the shop writes them, in the display format of the "DATE_FORMAT"
// setting (AppContext::dateFormat(), a time format after a space where a field
// has one).
namespace DateText {

// The text with its date's separators as the format writes them: "20-12-2026"
// and "20.12.2026" read as "20/12/2026" in "dd/MM/yyyy".
QString withFormatSeparators(QString text, const QString& format);

// The date and time the text reads as in the format and the locale, with any
// of the separators above and with the leading zero of a day, month, hour,
// minute or second left out; invalid when it reads as none.
QDateTime read(const QString& text, const QString& format, const QLocale& locale);

// The format as the settings name it and a person is told to write it: "DD/MM/YYYY".
QString form(const QString& format);

} // namespace DateText
