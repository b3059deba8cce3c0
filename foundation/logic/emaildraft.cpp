#include "foundation/logic/emaildraft.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

const char kBoundary[] = "TillvaneMailerBoundary";
const char kAttachmentBoundary[] = "TillvaneMailerAttachmentBoundary";
const int kMaxLineLength = 76;

// Quoted-printable (RFC 2045) over the Latin-1 bytes of the body; the body's own
// line breaks stay line breaks.
QByteArray quotedPrintable(const QString& text)
{
    QByteArray out;
    const QStringList lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += "\r\n";
        const QByteArray bytes = lines.at(i).toLatin1();
        int lineLength = 0;
        for (int j = 0; j < bytes.size(); ++j) {
            const auto byte = static_cast<unsigned char>(bytes.at(j));
            const bool lastOfLine = j == bytes.size() - 1;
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
    for (int pos = 0; pos < encoded.size(); pos += kMaxLineLength)
        out += encoded.mid(pos, kMaxLineLength) + "\r\n";
    return out;
}

QByteArray messageHead(const QString& to, const QString& from, const QString& subject, const QString& body)
{
    QByteArray out;
    out += "Content-Type: multipart/alternative; boundary=\"" + QByteArray(kBoundary) + "\"\r\n";
    out += "X-Unsent: 1\r\n";
    out += "From: " + from.toLatin1() + "\r\n";
    out += "To: " + to.toLatin1() + "\r\n";
    out += "Subject: " + subject.toLatin1() + "\r\n";
    out += "Mime-Version: 1.0 Tillvane Mailer\r\n\r\n";
    out += "--" + QByteArray(kBoundary) + "\r\n";
    out += "Content-Transfer-Encoding: quoted-printable\r\n";
    out += "Content-Type: text/plain;\r\n";
    out += "        charset=iso-8859-1\r\n\r\n";
    out += quotedPrintable(body);
    out += "\r\n\r\n";
    return out;
}

QByteArray attachmentPart(const QString& fileName, const QByteArray& data)
{
    const QByteArray name = fileName.toLatin1();
    QByteArray out;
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

QString emailDraftPath()
{
    return QDir::tempPath() + QStringLiteral("/TillvaneComposedEmail.eml");
}

void composeEmailDraft(const QString& to, const QString& from, const QString& subject, const QString& body,
                       const QString& attachmentPath)
{
    QByteArray message = messageHead(to, from, subject, body);

    QFile attachment(attachmentPath);
    if (!attachment.open(QIODevice::ReadOnly)) {
        qDebug() << "Failed loading attachment.";
        return;
    }
    const QByteArray data = attachment.readAll();
    attachment.close();
    message += attachmentPart(QFileInfo(attachmentPath).fileName(), data);

    const QString draftPath = emailDraftPath();
    QFile draft(draftPath);
    if (!draft.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug().noquote() << "Failed opening temp file for email composing:" << draftPath;
        return;
    }
    draft.write(message);
    draft.close();
    QDesktopServices::openUrl(QUrl::fromLocalFile(draftPath));
}
