/*
 * Builds a single MIME message from scratch and opens it in the desktop's mail program. The
 * headers are encoded as RFC 2047 words. The plain-text body is quoted-printable, and a PDF
 * attachment is base64 in a nested multipart/mixed part. The message goes to a fresh, exclusively
 * created file in a folder restricted to the owner. The result is the file's path: the caller
 * learns where it went even when no program opened it.
 */
#include "foundation/logic/emaildraft.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

namespace {

const char kBoundary[] = "TillvaneMailerBoundary";
const char kAttachmentBoundary[] = "TillvaneMailerAttachmentBoundary";
// RFC 2045 caps encoded lines at 76 characters; both the quoted-printable and the base64 encoders
// use it.
const int kMaxLineLength = 76;

// Quoted-printable (RFC 2045) over the UTF-8 bytes of the body; the body's own
// line breaks stay line breaks.
QByteArray quotedPrintable(const QString& text)
{
    QByteArray out;
    // CRLF is first folded to LF so each break splits once; a lone CR stays in its line and is
    // encoded as "=0D".
    const QStringList lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += "\r\n";
        const QByteArray bytes = lines.at(i).toUtf8();
        int lineLength = 0;
        for (int j = 0; j < bytes.size(); ++j) {
            const auto byte = static_cast<unsigned char>(bytes.at(j));
            const bool lastOfLine = j == bytes.size() - 1;
            // A blank is literal except as a line's last byte, where it must be encoded. "é" has
            // UTF-8 bytes C3 A9, which become "=C3=A9".
            const bool literal = (byte >= 33 && byte <= 126 && byte != '=') || ((byte == ' ' || byte == '\t') && !lastOfLine);
            const QByteArray piece = literal ? QByteArray(1, static_cast<char>(byte))
                                             : "=" + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
            // Leave room for the soft break "=" unless this is the line's last piece.
            if (lineLength + piece.size() > kMaxLineLength - (lastOfLine ? 0 : 1)) {
                out += "=\r\n";
                lineLength = 0;
            }
            out += piece;
            lineLength += piece.size();
        }
    }
    return out;
}

QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    // The base64 text is cut every 76 characters, each piece ending in CRLF, the last one possibly
    // shorter.
    for (int pos = 0; pos < encoded.size(); pos += kMaxLineLength)
        out += encoded.mid(pos, kMaxLineLength) + "\r\n";
    return out;
}

// A header text as it is when ASCII; otherwise UTF-8 encoded words (RFC 2047)
// of at most 45 bytes each (75 characters encoded), never splitting a character,
// folded onto lines of their own.
QByteArray headerText(const QString& text)
{
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        return text.toLatin1();
    const int maxBytes = 45;
    QList<QByteArray> words;
    QByteArray chunk;
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken whole, so a character outside the BMP is never split across
        // two encoded words.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray character = text.mid(i, length).toUtf8();
        i += length - 1;
        // With 44 bytes in the chunk, a 2-byte character would make 46, so it starts the next word
        // instead.
        if (chunk.size() + character.size() > maxBytes) {
            words << chunk;
            chunk.clear();
        }
        chunk += character;
    }
    words << chunk;
    QByteArray out;
    for (const QByteArray& word : words) {
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + word.toBase64() + "?=";
    }
    return out;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

QByteArray messageHead(const QString& to, const QString& from, const QString& subject, const QString& body)
{
    QByteArray out;
    out += "Content-Type: multipart/alternative; boundary=\"" + QByteArray(kBoundary) + "\"\r\n";
    // A header that mail programs honouring it read as a message still to be sent.
    out += "X-Unsent: 1\r\n";
    out += "From: " + headerText(from) + "\r\n";
    out += "To: " + headerText(to) + "\r\n";
    out += "Subject: " + headerText(subject) + "\r\n";
    out += "Mime-Version: 1.0 Tillvane Mailer\r\n\r\n";
    out += "--" + QByteArray(kBoundary) + "\r\n";
    out += "Content-Transfer-Encoding: quoted-printable\r\n";
    out += "Content-Type: text/plain;\r\n";
    out += "        charset=utf-8\r\n\r\n";
    out += quotedPrintable(body);
    out += "\r\n\r\n";
    return out;
}

QByteArray attachmentPart(const QString& fileName, const QByteArray& data)
{
    // The file name is put into the headers as Latin-1 bytes, without encoded words.
    const QByteArray name = fileName.toLatin1();
    QByteArray out;
    // This part first closes the body's alternative with the outer boundary. It then ends both the
    // inner and the outer multipart.
    out += "\r\n--" + QByteArray(kBoundary) + "\r\n";
    out += "Content-Type: multipart/mixed;\r\n";
    out += "        boundary=\"" + QByteArray(kAttachmentBoundary) + "\"\r\n\r\n";
    out += "--" + QByteArray(kAttachmentBoundary) + "\r\n";
    out += "Content-Disposition: inline;\r\n";
    out += "        filename=\"" + name + "\"\r\n";
    out += "Content-Type: application/pdf;\r\n";
    out += "        name=\"" + name + "\"\r\n";
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    out += base64Lines(data);
    out += "--" + QByteArray(kAttachmentBoundary) + "--\r\n";
    out += "\r\n--" + QByteArray(kBoundary) + "--\r\n";
    return out;
}

} // namespace

QString emailDraftFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/drafts");
}

namespace {

// The drafts' folder, made the user's alone; false when it is no plain folder
// (a link planted in its place) or cannot be made private.
bool preparePrivateFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        return false;
    const QFileInfo folder(path);
    // Checked after mkpath() so that an existing symbolic link in the folder's place is refused,
    // not followed.
    return folder.isDir() && !folder.isSymLink()
        && QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

QString composeEmailDraft(const QString& to, const QString& from, const QString& subject, const QString& body,
                          const QString& attachmentPath, QString* refusal)
{
    // A CR or LF here would let the text start header lines of its own, so nothing is written.
    if (hasLineBreak(to) || hasLineBreak(from) || hasLineBreak(subject)) {
        qDebug() << "Refused a line break in a header of the email draft.";
        if (refusal)
            *refusal = QCoreApplication::translate("EmailDraft",
                                                   "No e-mail was prepared: the address or the subject holds a line "
                                                   "break. Please correct the e-mail address.");
        return QString();
    }
    QByteArray message = messageHead(to, from, subject, body);

    QFile attachment(attachmentPath);
    if (!attachment.open(QIODevice::ReadOnly)) {
        qDebug() << "Failed loading attachment.";
        return QString();
    }
    // The attachment is read whole before any draft exists, so a missing PDF leaves no file
    // behind.
    const QByteArray data = attachment.readAll();
    attachment.close();
    message += attachmentPart(QFileInfo(attachmentPath).fileName(), data);

    // A new file each time (created exclusively, 0600): nothing planted under
    // the name is followed, and the mail program may still read the last one.
    const QString folder = emailDraftFolder();
    QTemporaryFile draft(folder + QStringLiteral("/TillvaneComposedEmail-XXXXXX.eml"));
    // Without this the draft would vanish when the QTemporaryFile goes out of scope, before the
    // mail program reads it.
    draft.setAutoRemove(false);
    // The folder is prepared before open(), so the file is created inside the private folder. A
    // short write or a failed flush counts as failure.
    if (!preparePrivateFolder(folder) || !draft.open() || draft.write(message) != message.size() || !draft.flush()) {
        qDebug().noquote() << "Failed opening temp file for email composing:" << folder;
        if (draft.isOpen())
            draft.remove();
        return QString();
    }
    const QString draftPath = draft.fileName();
    draft.close();
    // Without a mail program for it the draft is still written: the user is
    // told where, to send it by hand.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(draftPath)) && refusal)
        *refusal = QCoreApplication::translate("EmailDraft",
                                               "No mail program opened the e-mail. Its draft, with the PDF attached, "
                                               "was written to %1: open it with your mail program.")
                       .arg(QDir::toNativeSeparators(draftPath));
    return draftPath;
}
