#pragma once

class QLabel;
class QLocale;
class QSettings;
class QSqlDatabase;
class QString;

// What the product editor and the stock batch editor both reach for.
namespace EditorSupport {

QSettings* settings();
const QLocale& appLocale();
QSqlDatabase inventoryDatabase();
void processPendingEvents();

// The editors' status line: the text in red (mode 0), green (mode 1) or the
// parent's style (any other mode). It returns at once: typing goes on meanwhile.
void flashStatus(QLabel* label, const QString& parentStyle, const QString& text, int mode);

} // namespace EditorSupport
