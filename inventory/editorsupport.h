#pragma once

class Money;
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

// The price without tax of a price typed with tax. When no price reaches the
// typed one, the status line says so and shows the price with tax that will be
// charged instead, before anything is stored; a later price that is reached
// clears that notice.
double priceTypedWithTax(QLabel* status, const Money& money, double typed, double rate);

} // namespace EditorSupport
