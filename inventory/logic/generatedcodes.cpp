#include "inventory/logic/generatedcodes.h"

#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"

#include <QRandomGenerator>
#include <QThread>

#include <algorithm>

namespace {

// Each failed attempt means another till stored a code meanwhile, so attempts
// run out only when many tills generate codes at the very same time.
const int kCodeAttempts = 20;
const char DUPLICATE_KEY[] = "1062";

bool isCodeClash(const QSqlError& error)
{
    return isDeadlock(error) || error.nativeErrorCode() == QLatin1String(DUPLICATE_KEY);
}

// Tills that clashed once should not meet again at once.
void pauseBeforeAttempt(int attempt)
{
    QThread::msleep(QRandomGenerator::global()->bounded(1, 10 * std::min(attempt, 5) + 1));
}

} // namespace

bool runWithGeneratedCode(const QSqlDatabase& db, const std::function<bool()>& unit, QSqlError* error,
                          const QString& what, const QString& rows)
{
    QSqlError failure;
    for (int attempt = 0; attempt < kCodeAttempts; ++attempt) {
        if (attempt > 0) {
            qCInfo(lcSql) << "Generated code taken meanwhile; the unit runs again";
            pauseBeforeAttempt(attempt);
        }
        // Applies to the next transaction only; the connection keeps its own level.
        SqlCall level(db, QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"));
        if (!level.exec()) {
            failure = level.error();
            break;
        }
        if (runInTransaction(db, unit, &failure, what, rows))
            return true;
        if (!isCodeClash(failure))
            break;
    }
    if (error)
        *error = failure;
    return false;
}

bool codeFound(SqlCall& lookup, const QString& code, bool* ok)
{
    *ok = lookup.bind(QStringLiteral(":code"), code).exec();
    return *ok && lookup.next();
}

qint64 firstFreeNumber(SqlCall& lookup, qint64 start, bool* ok)
{
    qint64 number = start;
    while (codeFound(lookup, QString::number(number), ok))
        ++number;
    return number;
}
