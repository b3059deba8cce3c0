#pragma once

#include "reports/logic/asideread.h"

#include <QDate>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class QThread;

// A report's statement over a period, read in parts of the period at once,
// each part on an AsideRead of its own: a year's statement, which one thread
// of the server reads in seconds, takes about a sixth of that on a server
// with cores to spare. A period shorter than two parts is read whole.
// The caller adds the parts' rows up.
class PeriodRead
{
public:
    PeriodRead(const QSqlDatabase& like, const QDate& first, const QDate& last);

    // Whether the period is read in several parts, which are then added up.
    bool inParts() const { return m_parts.size() > 1; }
    // Runs the statement of each part (its first and last day) on its read's thread.
    void start(const std::function<BoundStatement(const QDate&, const QDate&)>& statementOf);
    // The parts' threads, once started.
    QVector<QThread*> workers() const;
    // Stops every part's statement (AsideRead::stop).
    void stop();
    // After the threads finished: whether every part succeeded, and their rows in the period's order.
    bool succeeded() const;
    QVector<QSqlQuery> rows() const;
    // From any thread: whether a part ended without its rows (AsideRead::failed).
    bool failed() const;

private:
    struct Part
    {
        QDate first;
        QDate last;
        std::unique_ptr<AsideRead> read;
    };
    std::vector<Part> m_parts;
};

// The parts a period is read in: whole days, in order, together the period;
// one part (the period) unless it holds at least two parts of a month or more
// (31 days), and at most six.
QVector<QPair<QDate, QDate>> periodParts(const QDate& first, const QDate& last);
