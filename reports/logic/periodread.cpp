#include "reports/logic/periodread.h"

#include <QThread>

#include <algorithm>

namespace {

// A part is read on a connection and a thread of the server of its own, next
// to the tills' work: six at most, a year's report in about a sixth of the
// time one statement takes on a server with cores to spare.
const qint64 kMostParts = 6;
// A part holds a month of days at least: a shorter period is read quickly whole.
const qint64 kPartDays = 31;

} // namespace

QVector<QPair<QDate, QDate>> periodParts(const QDate& first, const QDate& last)
{
    const qint64 days = first.daysTo(last) + 1;
    const qint64 count = std::max<qint64>(1, std::min(kMostParts, days / kPartDays));
    QVector<QPair<QDate, QDate>> parts;
    QDate start = first;
    for (qint64 part = 1; part <= count; ++part) {
        const QDate end = part == count ? last : first.addDays(days * part / count - 1);
        parts.append({start, end});
        start = end.addDays(1);
    }
    return parts;
}

PeriodRead::PeriodRead(const QSqlDatabase& like, const QDate& first, const QDate& last)
{
    for (const auto& part : periodParts(first, last))
        m_parts.push_back({part.first, part.second, std::make_unique<AsideRead>(like)});
}

void PeriodRead::start(const std::function<BoundStatement(const QDate&, const QDate&)>& statementOf)
{
    for (Part& part : m_parts)
        part.read->start(statementOf(part.first, part.last));
}

QVector<QThread*> PeriodRead::workers() const
{
    QVector<QThread*> threads;
    for (const Part& part : m_parts)
        threads << part.read->worker();
    return threads;
}

void PeriodRead::stop()
{
    for (Part& part : m_parts)
        part.read->stop();
}

bool PeriodRead::succeeded() const
{
    return std::all_of(m_parts.cbegin(), m_parts.cend(), [](const Part& part) { return part.read->succeeded(); });
}

bool PeriodRead::failed() const
{
    return std::any_of(m_parts.cbegin(), m_parts.cend(), [](const Part& part) { return part.read->failed(); });
}

QVector<QSqlQuery> PeriodRead::rows() const
{
    QVector<QSqlQuery> all;
    for (const Part& part : m_parts)
        all << part.read->rows();
    return all;
}
