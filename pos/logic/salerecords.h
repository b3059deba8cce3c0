#pragma once

#include "pos/logic/salecustomer.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>

// Stored sales as a whole: reading one back and deleting one.

enum class StoredSaleRead { Found, NotFound, Failed };

// The sale's tblSalesTransactions row.
StoredSaleRead readStoredSale(const QSqlDatabase& sales, const QString& transactionId, QSqlRecord* row);

// The customer of that id (tblCustomers); false when there is none.
bool readSaleCustomer(const QSqlDatabase& inventory, const QVariant& customerId, SaleCustomer* customer);

// Deletes the sale with its lines and its pending row, together or not at all.
// The stock its lines took stays taken. Failed when a step failed; Gone when
// the sale's row was gone already (deleted elsewhere, or by an earlier
// deletion found out just before); OutcomeUnknown when the server did not tell
// in time whether the deletion was stored (it is looked up before the next
// unit on the database runs).
enum class SaleDeletion { Deleted, Failed, Gone, OutcomeUnknown };
SaleDeletion deleteStoredSale(const QSqlDatabase& sales, qlonglong transactionId);
