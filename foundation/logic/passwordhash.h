#pragma once

#include <QString>

// How user passwords and recovery answers are stored and checked.
//
// The stored form is libsodium's Argon2id text ("$argon2id$v=19$m=...,t=...,p=1$salt$digest"):
// a random salt per text and the interactive work limits, pure ASCII, at most
// ColumnWidth::PasswordForm characters. Forms written by older builds (an MD5 digest with a
// fixed salt, cut at its first zero byte) are still recognised so that a user can
// log in once and have the form replaced.
namespace PasswordHash {

enum class Match {
    No,
    Yes,
    // The text opens an old-form entry: the caller replaces it with store(text).
    YesOldForm,
};

// A new stored form of the text; empty only when libsodium could not work (out of memory).
QString store(const QString& text);

// Whether the text opens the stored form. An old form opens only with the text
// whose whole digest it holds; a lost one (see isLostOldForm) opens nothing.
Match verify(const QString& stored, const QString& text);

// An old form that no longer tells one text from others: empty, cut at a zero
// byte of its digest, or holding U+FFFD where bytes that were no UTF-8 were
// dropped. Many texts share such a form (000052 and 000288 do), so its user
// needs a new password.
bool isLostOldForm(const QString& stored);

// True when the stored form was written by libsodium (no replacement needed).
bool isCurrentForm(const QString& stored);

// The form older builds stored; only for recognising it.
QString oldForm(const QString& text);

} // namespace PasswordHash
