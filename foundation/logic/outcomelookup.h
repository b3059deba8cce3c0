#pragma once

#include "foundation/logic/transaction.h"

#include <QSqlError>
#include <QString>
#include <QVariant>

#include <functional>

class QSqlDriver;

// The look-up of a unit's lost answer, shared by the units and the kept outcomes.

// A text of the units' own, translated.
QString transactionText(const char* text);
// What a unit is called when its caller gave it no words.
QString unitWords(const QString& what);

// Whether a unit's answer on the connection is being waited for, or a lost
// one looked into, on a thread of its own while the events are served; what
// is asked for meanwhile does not run.
bool isWaitingForOutcome(const QSqlDriver* driver);
// The error of a unit asked for meanwhile.
QSqlError stillWaitingError();

// After the answer to a unit's COMMIT was lost, or for a unit kept since:
// whether its marker row was stored; *result, when given, receives the id the
// row keeps. On the GUI thread the wait runs on a thread of its own and the
// events are served meanwhile, under a modal busy box that names the unit
// (user input goes to it, not to the screens).
Transaction::Outcome lookIntoMarker(QSqlDriver* driver, qulonglong marker, const QString& what,
                                    QVariant* result = nullptr);

// Reads the answer to the statement just sent on the connection that stores
// the unit (its COMMIT), which a server that withholds it makes wait up to
// the connection's read timeout. On the GUI thread an answer that has not
// come within a moment is read on a thread of its own while the events are
// served, under a modal busy box that names the unit as the look-up's does.
void awaitUnitAnswer(QSqlDriver* driver, const QString& what, const std::function<void()>& read);
