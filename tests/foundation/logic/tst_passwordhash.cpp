/*
 * Checks the password forms in both directions: a form made by store must be recognized as current
 * and verify only the exact text it was made from, while old forms verify as YesOldForm only for
 * the one case whose digest survived decoding. The first two slots feed texts through store and
 * verify and check the form's size and character set. The last two pin oldForm to exact UTF-16
 * sequences and check which old forms verify at all. Match is used as a data column, which needs
 * the metatype declared before any data function.
 */
#include "foundation/logic/columnwidths.h"
#include "foundation/logic/passwordhash.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

namespace {

// Builds the string one QChar per UTF-16 unit, so expected forms can hold U+FFFD and control
// characters that no readable literal would show; the result's length equals the list's count.
QString fromUnits(std::initializer_list<ushort> units)
{
    QString text;
    for (ushort unit : units)
        text += QChar(unit);
    return text;
}

} // namespace

// QTest::addColumn needs a registered metatype for the Match column in
// oldFormOpensOnceFlagged_data; without this declaration that column cannot be added.
Q_DECLARE_METATYPE(PasswordHash::Match)

class PasswordHashTest : public QObject
{
    Q_OBJECT

private slots:
    void storedFormOpensOnlyItsText_data();
    void storedFormOpensOnlyItsText();
    void storedFormFitsItsColumn();
    void oldFormOpensOnceFlagged_data();
    void oldFormOpensOnceFlagged();
    void oldForm_data();
    void oldForm();
};

void PasswordHashTest::storedFormOpensOnlyItsText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opens");
    // The old forms of both PINs were empty: either opened the other's user.
    QTest::newRow("PIN whose old form was empty") << "000008" << "000008" << true;
    QTest::newRow("other PIN with an empty old form") << "000008" << "000125" << false;
    // Both old forms were the same one replacement character.
    QTest::newRow("PIN sharing its old form") << "000052" << "000288" << false;
    // The old form held U+F807A, which a 3-byte utf8 column refused.
    QTest::newRow("PIN whose old form had a 4-byte character") << "000160" << "000160" << true;
    QTest::newRow("letter case") << "Secret" << "secret" << false;
    QTest::newRow("4-byte characters typed") << QString::fromUtf8("p\xF0\x9F\x98\x80w") << QString::fromUtf8("p\xF0\x9F\x98\x80w") << true;
    QTest::newRow("another 4-byte character") << QString::fromUtf8("p\xF0\x9F\x98\x80w") << QString::fromUtf8("p\xF0\x9F\x98\x81w") << false;
    // The embedded U+0000 stays part of the stored text, so a form that verifies "abc" would mean
    // the text was cut at the zero.
    QTest::newRow("text cut at a zero") << QStringLiteral("abc") + QChar(0) + QStringLiteral("def") << "abc" << false;
    // 300 characters check that a long text still matches itself.
    QTest::newRow("long text") << QString(300, QLatin1Char('x')) << QString(300, QLatin1Char('x')) << true;
}

void PasswordHashTest::storedFormOpensOnlyItsText()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, opens);
    // Each row stores the first text and verifies the second against it. A fresh form is current,
    // so only Yes or No are expected here, never YesOldForm.
    const QString form = PasswordHash::store(stored);
    QVERIFY(PasswordHash::isCurrentForm(form));
    QCOMPARE(PasswordHash::verify(form, typed), opens ? PasswordHash::Match::Yes : PasswordHash::Match::No);
}

// ASCII within the column's width, and salted: one text stores differently each time.
void PasswordHashTest::storedFormFitsItsColumn()
{
    // 1000 copies of U+4E2D take 3000 bytes in UTF-8, so the width check below holds for an input
    // far longer than the column.
    const QString first = PasswordHash::store(QString(1000, QChar(0x4E2D)));
    const QString second = PasswordHash::store(QString(1000, QChar(0x4E2D)));
    QVERIFY(!first.isEmpty());
    QVERIFY(first.size() <= ColumnWidth::PasswordForm);
    // A round trip through Latin-1 changes any character above U+00FF; the loop then narrows the
    // range to 0x21 through 0x7E, which leaves out spaces and control characters.
    QCOMPARE(QString::fromLatin1(first.toLatin1()), first);
    for (const QChar c : first)
        QVERIFY(c.unicode() > 0x20 && c.unicode() < 0x7f);
    // The same text stored twice must give two forms, so two stored forms can never be compared
    // with each other; only verify can match a text.
    QVERIFY(first != second);
}

void PasswordHashTest::oldFormOpensOnceFlagged_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<PasswordHash::Match>("match");
    // Digest 687b462adb8f124f1d50743c4554184b: valid UTF-8 without a zero, kept whole.
    const QString whole = PasswordHash::oldForm(QStringLiteral("Old pw 7315"));
    // YesOldForm, unlike Yes, tells the caller that the text matched a form in the old layout.
    QTest::newRow("its text") << whole << "Old pw 7315" << PasswordHash::Match::YesOldForm;
    QTest::newRow("another text") << whole << "Old pw 7316" << PasswordHash::Match::No;
    // Digests fd00... and f800...: both forms are one U+FFFD.
    const QString shared = PasswordHash::oldForm(QStringLiteral("000052"));
    QTest::newRow("lost form, its own PIN") << shared << "000052" << PasswordHash::Match::No;
    QTest::newRow("lost form, another PIN sharing it") << shared << "000288" << PasswordHash::Match::No;
    QTest::newRow("form with U+FFFD, its own text") << PasswordHash::oldForm(QStringLiteral("pw10")) << "pw10"
                                                     << PasswordHash::Match::No;
    QTest::newRow("form cut at a zero, its own text") << PasswordHash::oldForm(QStringLiteral("pw17")) << "pw17"
                                                       << PasswordHash::Match::No;
    // An empty stored form verifies nothing, even the PIN whose old form was empty.
    QTest::newRow("empty old form, its own PIN") << QString() << "000008" << PasswordHash::Match::No;
    QTest::newRow("empty old form, another PIN") << QString() << "000125" << PasswordHash::Match::No;
    // A string in the current form's layout must not be read as an old form, and the typed text
    // does not match it, so the result is No.
    QTest::newRow("a current form is no old form")
        << QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c29tZXNhbHQ$ZGlnZXN0") << "pw" << PasswordHash::Match::No;
}

void PasswordHashTest::oldFormOpensOnceFlagged()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(PasswordHash::Match, match);
    // The stored form comes first and the typed text second, in the same order as in
    // storedFormOpensOnlyItsText.
    QCOMPARE(PasswordHash::verify(stored, typed), match);
}

void PasswordHashTest::oldForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hash");

    // The form of "" is the decoded MD5 of the salt alone: 4e765afb0895fd396875c42f9724cd9b.
    QTest::newRow("empty") << QString()
                           << fromUnits({0x004e, 0x0076, 0x005a, 0xfffd, 0x0008, 0xfffd, 0xfffd, 0x0039, 0x0068, 0x0075,
                                         0xfffd, 0x002f, 0xfffd, 0x0024, 0x035b});
    // Digest 43f2119db425 00 ...: decoding stops at the zero byte.
    QTest::newRow("zero in digest") << "pw17" << fromUnits({0x0043, 0xfffd, 0x0011, 0xfffd, 0xfffd, 0x0025});
    QTest::newRow("backslash in hash")
        << "pw10"
        << fromUnits({0x005c, 0x0031, 0x0026, 0x004b, 0xfffd, 0xfffd, 0xfffd, 0xfffd, 0x001c, 0xfffd, 0x006d, 0x005c,
                      0x002f, 0x004d, 0xfffd, 0x0018});
    QTest::newRow("quote in hash") << "pw37"
                                   << fromUnits({0xfffd, 0xfffd, 0x0066, 0x0027, 0xfffd, 0x0060, 0x006e, 0x000d,
                                                 0x004c, 0xfffd, 0xfffd, 0x0038, 0x004d, 0xfffd, 0x0053, 0x0018});
    QTest::newRow("quote and backslash in text")
        << "o'brien\\pw"
        << fromUnits({0xfffd, 0x0030, 0xfffd, 0xfffd, 0x0029, 0x0065, 0xfffd, 0x0047, 0xfffd, 0x0018, 0xfffd, 0x0068,
                      0x04a4, 0x01a2});
    QTest::newRow("non-ASCII text") << QString::fromUtf8("pässwörd")
                                    << fromUnits({0xfffd, 0x0035, 0xfffd, 0xfffd, 0xfffd, 0xfffd, 0x0046, 0xfffd,
                                                  0xfffd, 0xfffd, 0x005e, 0x002a, 0xfffd, 0x0008, 0xfffd, 0xfffd});
    // A U+0000 in the text ends the bytes hashed, salt included: MD5("abc").
    QTest::newRow("zero in text") << QStringLiteral("abc") + QChar(0) + QStringLiteral("def")
                                  << fromUnits({0xfffd, 0x0001, 0x0050, 0xfffd, 0x003c, 0xfffd, 0x004f, 0xfffd, 0x0596,
                                                0x003f, 0x007d, 0x0028, 0xfffd, 0x007f, 0x0072});
}

void PasswordHashTest::oldForm()
{
    QFETCH(QString, text);
    QFETCH(QString, hash);
    // The comparison is unit for unit, so any change in how the digest bytes are decoded or cut
    // fails here.
    QCOMPARE(PasswordHash::oldForm(text), hash);
}

TILLVANE_LOGIC_TEST_MAIN(PasswordHashTest)
#include "tst_passwordhash.moc"
