#pragma once

#include <QSqlDatabase>
#include <QString>

// Sets every product's tax rate to 0, in one statement inside a transaction, so
// that switching tax off changes all products or none. False with the reason
// in *error when it failed.
bool clearProductTaxRates(const QSqlDatabase& inventory, QString* error);
