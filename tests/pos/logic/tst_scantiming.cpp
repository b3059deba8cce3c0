#include "pos/logic/scantiming.h"
#include "tests/support/testenvironment.h"

#include <QStringList>

class ScanTimingTest : public QObject
{
    Q_OBJECT

private slots:
    void tellsScansFromTyping_data();
    void tellsScansFromTyping();
    void aBurstArrivesWithinItsPace();
};

void ScanTimingTest::tellsScansFromTyping_data()
{
    // Each key: c (a character), e (Enter) or o (another key), at its time in
    // ms, with "@stamp" where the window system stamped it. What each tells:
    // "." a character that begins a burst, "+" one that goes on with it,
    // "S" an Enter that ends a scan (and how many keys before its burst are its
    // own, where any are), "n" one that does not, "-" another key.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("told");
    QTest::newRow("scanner") << QStringList{"c0", "c7", "c14", "c21", "e28"} << ".+++S";
    QTest::newRow("person") << QStringList{"c0", "c150", "c300", "e450"} << "...n";
    QTest::newRow("two fast keys are no code") << QStringList{"c0", "c7", "e14"} << ".+n";
    QTest::newRow("a person's key, then a scan") << QStringList{"c0", "c200", "c207", "c214", "e221"} << "..++S";
    QTest::newRow("Enter late after the code") << QStringList{"c0", "c7", "c14", "e60"} << ".++S";
    QTest::newRow("Enter well after the code") << QStringList{"c0", "c7", "c14", "e300"} << ".++n";
    // A busy window system stamps a scanner's key late now and then.
    QTest::newRow("a pause within a code") << QStringList{"c0", "c7", "c14", "c110", "c117", "e124"} << ".++++S";
    QTest::newRow("a pause before a code's third key") << QStringList{"c0", "c7", "c100", "c107", "c114", "e121"}
                                                       << ".+.++S2";
    QTest::newRow("a code's first key stamped late") << QStringList{"c0", "c45", "c52", "c59", "e66"} << "..++S1";
    QTest::newRow("a code's first keys stamped apart") << QStringList{"c0", "c40", "c80", "c87", "c94", "e101"}
                                                       << "...++S2";
    QTest::newRow("a person's key just too long before a scan")
        << QStringList{"c0", "c101", "c108", "c115", "e122"} << "..++S";
    QTest::newRow("a person's keys, then at once a scan")
        << QStringList{"c0", "c60", "c120", "c180", "c240", "c247", "c254", "e261"} << ".....++S";
    QTest::newRow("another key between a key and a scan")
        << QStringList{"c0", "o20", "c40", "c47", "c54", "e61"} << ".-.++S";
    QTest::newRow("a person's key well after a code") << QStringList{"c0", "c7", "c14", "c300"} << ".++.";
    QTest::newRow("another key breaks the burst") << QStringList{"c0", "c7", "c14", "o20", "c27", "c34", "e41"}
                                                  << ".++-.+n";
    QTest::newRow("two scans in a row") << QStringList{"c0", "c7", "c14", "e21", "c28", "c35", "c42", "e49"}
                                        << ".++S.++S";
    // The program was busy: the keys were handled late, but stamped at a scanner's pace.
    QTest::newRow("stamped at a scanner's pace") << QStringList{"c0@1000", "c200@1007", "c400@1014", "e600@1021"}
                                                 << ".++S";
    QTest::newRow("stamped at a person's pace") << QStringList{"c0@1000", "c1@1150", "c2@1300", "e3@1450"} << "...n";
}

void ScanTimingTest::tellsScansFromTyping()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, told);
    ScanTiming timing;
    QString result;
    for (const QString& key : keys) {
        const QStringList parts = key.mid(1).split(QLatin1Char('@'));
        const qint64 time = parts.at(0).toLongLong();
        const ulong stamp = parts.value(1).toULong();
        switch (key.at(0).toLatin1()) {
        case 'c':
            result += timing.character(time, stamp) ? QLatin1Char('+') : QLatin1Char('.');
            break;
        case 'e':
            result += timing.enter(time, stamp) ? QLatin1Char('S') : QLatin1Char('n');
            if (timing.firstKeysApart() > 0)
                result += QString::number(timing.firstKeysApart());
            break;
        default:
            timing.interrupt();
            result += QLatin1Char('-');
        }
    }
    QCOMPARE(result, told);
}

// A box about to open waits while a code's next key may still come.
void ScanTimingTest::aBurstArrivesWithinItsPace()
{
    ScanTiming timing;
    QVERIFY(!timing.arriving(0));
    timing.character(100);
    timing.character(107);
    QCOMPARE(timing.length(), 2);
    QVERIFY(timing.arriving(107 + ScanTiming::SCAN_KEY_GAP));
    QVERIFY(!timing.arriving(108 + ScanTiming::SCAN_KEY_GAP));
    // A code's third character: its Enter may come later.
    timing.character(114);
    QVERIFY(timing.arriving(114 + ScanTiming::SCAN_ENTER_GAP));
    QVERIFY(!timing.arriving(115 + ScanTiming::SCAN_ENTER_GAP));
    timing.enter(120);
    QCOMPARE(timing.length(), 0);
    QVERIFY(!timing.arriving(121));
}

TILLVANE_LOGIC_TEST_MAIN(ScanTimingTest)
#include "tst_scantiming.moc"
