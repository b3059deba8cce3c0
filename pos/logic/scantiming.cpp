/*
 * Tracks the last key's times and the burst under way. character and enter each measure their gap
 * through gapTo, which also records their own times, so each gap runs from the last character or
 * Enter.
 */
#include "pos/logic/scantiming.h"

bool ScanTiming::character(qint64 now, ulong stamp)
{
    const qint64 gap = gapTo(now, stamp);
    const bool goesOn = gap <= nextKeyWait() && m_length > 0;
    if (!goesOn)
        m_before = m_length > 0 && gap <= FIRST_KEYS_GAP ? m_before + m_length : 0;
    m_length = goesOn ? m_length + 1 : 1;
    return goesOn;
}

bool ScanTiming::enter(qint64 now, ulong stamp)
{
    const bool scan = gapTo(now, stamp) <= SCAN_ENTER_GAP && m_length >= SHORTEST_SCAN;
    // More keys before the burst were a person's typing.
    m_firstKeysApart = scan && m_before <= LATE_FIRST_KEYS ? m_before : 0;
    m_length = 0;
    return scan;
}

bool ScanTiming::arriving(qint64 now) const
{
    return m_length > 0 && now - m_lastTime <= nextKeyWait();
}

qint64 ScanTiming::gapTo(qint64 now, ulong stamp)
{
    qint64 gap = m_lastTime < 0 ? SCAN_KEY_GAP + 1 : now - m_lastTime;
    if (stamp != 0 && m_lastStamp != 0)
        gap = qint64(stamp) - qint64(m_lastStamp);
    m_lastTime = now;
    m_lastStamp = stamp;
    return gap;
}
