/*
 * Stores password texts as libsodium Argon2id strings and checks texts against that form or the
 * older MD5 form with a fixed salt. verify picks the check by the stored prefix: current forms go
 * to crypto_pwhash_str_verify, others to a comparison with the whole MD5 digest, refused when
 * isLostOldForm says the form was cut or mangled.
 */
#include "foundation/logic/passwordhash.h"

#include "foundation/logic/columnwidths.h"
#include "foundation/logic/constants.h"

#include <QCryptographicHash>

#include <sodium.h>

namespace PasswordHash {

namespace {

// The MD5 digest's length; a stored old form whose UTF-8 is any other length lost bytes.
const int kOldDigestBytes = 16;

// The digest older builds made of a text, whole: before it was cut and decoded.
QByteArray oldDigest(const QString& text)
{
    QByteArray bytes = (text + QString::fromLatin1(PASSWORD_SALT)).toUtf8();
    // Only the bytes before a zero count, so the text is hashed as if it ended at an embedded
    // U+0000.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

bool sodiumReady()
{
    // Safe to call again and from several threads; negative only when the library cannot start.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

QString store(const QString& text)
{
    // The STRBYTES buffer holds the terminating zero, hence the +1.
    static_assert(crypto_pwhash_STRBYTES <= ColumnWidth::PasswordForm + 1, "the stored form must fit its column");
    if (!sodiumReady())
        return QString();
    const QByteArray bytes = text.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return QString();
    return QString::fromLatin1(out);
}

bool isCurrentForm(const QString& stored)
{
    return stored.startsWith(QLatin1String(crypto_pwhash_STRPREFIX));
}

bool isLostOldForm(const QString& stored)
{
    if (isCurrentForm(stored))
        return false;
    // A digest that decoded whole re-encodes to exactly 16 bytes with no U+FFFD.
    return stored.contains(QChar::ReplacementCharacter) || stored.toUtf8().size() != kOldDigestBytes;
}

Match verify(const QString& stored, const QString& text)
{
    if (!isCurrentForm(stored))
        return !isLostOldForm(stored) && stored.toUtf8() == oldDigest(text) ? Match::YesOldForm : Match::No;
    if (!sodiumReady())
        return Match::No;
    const QByteArray form = stored.toLatin1();
    const QByteArray bytes = text.toUtf8();
    return crypto_pwhash_str_verify(form.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size()))
            == 0
        ? Match::Yes
        : Match::No;
}

QString oldForm(const QString& text)
{
    // Repeats the stored cutting: truncated at the first zero byte, then decoded as UTF-8.
    QByteArray digest = oldDigest(text);
    const int digestZero = digest.indexOf('\0');
    if (digestZero >= 0)
        digest.truncate(digestZero);
    return QString::fromUtf8(digest);
}

} // namespace PasswordHash
