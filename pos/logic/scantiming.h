#pragma once

#include <QtGlobal>

// Tells a barcode scanner's keys from a person's by their timing alone: a
// scanner types a code's characters a few milliseconds apart and ends it with
// Enter, while a person leaves a hundred milliseconds or more between keys.
// Times are milliseconds of one steady clock; a key's own time stamp from the
// window system (0 when it has none) counts instead where both keys carry one,
// as the program may have been busy between the two.
class ScanTiming
{
public:
    // A key within this many milliseconds of the last one comes from a scanner.
    static const int SCAN_KEY_GAP = 30;
    // A burst this long, at least, is a scan.
    static const int SHORTEST_SCAN = 3;
    // Once a burst is SHORTEST_SCAN long it is a scanner's, and its next key
    // (a character or the Enter) may come this late: a busy window system
    // stamps a scanner's keys late now and then, and no person types a code
    // at a scanner's pace.
    static const int SCAN_ENTER_GAP = 250;
    // A busy window system stamps a scanner's first keys more than
    // SCAN_KEY_GAP apart now and then: up to this many keys, each within
    // FIRST_KEYS_GAP of the next, count as the scan's own once the burst
    // after them ends a scan. No person types a key this close to a scan.
    static const int LATE_FIRST_KEYS = 3;
    static const int FIRST_KEYS_GAP = 100;

    // A character of a code: true when it goes on the burst under way, false
    // when it begins a burst of its own.
    bool character(qint64 now, ulong stamp = 0);
    // Enter: true when it ends a scan, a burst of at least SHORTEST_SCAN
    // characters with Enter within SCAN_ENTER_GAP. The burst ends either way.
    bool enter(qint64 now, ulong stamp = 0);
    // The keys just before the burst of the scan that Enter ended which are
    // its own (LATE_FIRST_KEYS at most); 0 after any other Enter.
    int firstKeysApart() const { return m_firstKeysApart; }
    // Any other key: the burst is no scan's, nor are the keys before it.
    void interrupt() { m_length = 0; }
    // A burst is under way and its next key may still come.
    bool arriving(qint64 now) const;
    // How long the burst's next key may still take: a scan's Enter comes
    // later than its characters.
    int nextKeyWait() const { return m_length >= SHORTEST_SCAN ? SCAN_ENTER_GAP : SCAN_KEY_GAP; }
    // Characters of the burst under way; 0 when none is.
    int length() const { return m_length; }

private:
    qint64 gapTo(qint64 now, ulong stamp);

    qint64 m_lastTime = -1;
    ulong m_lastStamp = 0;
    int m_length = 0;
    // Keys of the bursts just before the one under way, each begun within FIRST_KEYS_GAP.
    int m_before = 0;
    int m_firstKeysApart = 0;
};
