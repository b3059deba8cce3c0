/*
 * Tests composeEmailDraft(), which writes an unsent MIME message with a PDF attachment into the
 * drafts' folder and asks for it to be opened. Most tests keep a UrlRecorder alive while composing
 * and check its urls: one file URL for each written draft, none when composing is refused.
 * Attachments are written into a temporary directory owned by the test object. drafts() lists the
 * drafts' folder before and after a refused call to prove no file was left. Each check reads the
 * draft's bytes back and compares its headers, quoted-printable body and base64 attachment with
 * the text expected.
 */
#include "foundation/logic/emaildraft.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"
#include "tests/support/urlrecorder.h"

class EmailDraftTest : public QObject
{
    Q_OBJECT

private slots:
    void draftWithAttachment();
    void emptyAttachment();
    void bodyLinesInUtf8();
    void arabicBodyReadBack();
    void longHeaderFoldsIntoWords();
    void missingAttachmentWritesNoDraft();
    void eachDraftAFileOfItsOwn();
    void lineBreakInHeaderRefused_data();
    void lineBreakInHeaderRefused();
    void linkedFolderRefused();
    void withoutAMailProgramItsPathIsTold();

private:
    // Lives as long as the test object, so every test writes into one folder, and a name written
    // twice, such as r.pdf, overwrites the earlier file.
    QTemporaryDir m_dir;
    QString writeAttachment(const QString& name, const QByteArray& data)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(data);
        return path;
    }
    static QByteArray draft(const QString& path)
    {
        QFile file(path);
        // A missing or unreadable draft reads as an empty array, and so does the empty path
        // returned when composing is refused.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Lists file names only, so subfolders never make two listings differ.
    static QStringList drafts() { return QDir(emailDraftFolder()).entryList(QDir::Files); }
};

namespace {

// Every draft starts with these lines: the outer boundary declaration and the X-Unsent flag, which
// marks the message as a draft still to be sent.
const QByteArray kHead = "Content-Type: multipart/alternative; boundary=\"TillvaneMailerBoundary\"\r\n"
                         "X-Unsent: 1\r\n";

// Builds the expected lines between the body and the base64 data: they open the nested attachment
// part and name the file twice, as filename and as name.
QByteArray attachmentHeaders(const QByteArray& name)
{
    return "\r\n--TillvaneMailerBoundary\r\n"
           "Content-Type: multipart/mixed;\r\n"
           "        boundary=\"TillvaneMailerAttachmentBoundary\"\r\n\r\n"
           "--TillvaneMailerAttachmentBoundary\r\n"
           "Content-Disposition: inline;\r\n"
           "        filename=\"" + name + "\"\r\n"
           "Content-Type: application/pdf;\r\n"
           "        name=\"" + name + "\"\r\n"
           "Content-Transfer-Encoding: base64\r\n\r\n";
}

// Every draft ends by closing the inner attachment boundary first and then the outer one.
const QByteArray kClosing = "--TillvaneMailerAttachmentBoundary--\r\n\r\n--TillvaneMailerBoundary--\r\n";

} // namespace

void EmailDraftTest::draftWithAttachment()
{
    // After a PDF signature come 300 bytes cycling from 0 to 255 and on to 43, so the base64 has
    // to carry every byte value, zero and line-break bytes included.
    QByteArray pdf = "%PDF-1.4\n";
    for (int i = 0; i < 300; ++i)
        pdf += char(i % 256);
    const QString path = writeAttachment("Receipt_1042.pdf", pdf);

    UrlRecorder recorder;
    const QString written = composeEmailDraft("customer@example.com", "shop@example.com", "Receipt No. 1042",
                                              "Please find attached the receipt.\r\nATTACHED FILE PATH: " + path, path);
    // Exactly one open request is made, and it is for the written draft's file URL.
    QCOMPARE(recorder.urls, QList<QUrl>({QUrl::fromLocalFile(written)}));
    // The user's own folder and file, under a name of its own.
    QCOMPARE(QFileInfo(written).absolutePath(), QFileInfo(emailDraftFolder()).absoluteFilePath());
    // Six letters or digits give each draft its own name; eachDraftAFileOfItsOwn relies on two
    // calls giving two paths.
    const QRegularExpression name("^TillvaneComposedEmail-[A-Za-z0-9]{6}\\.eml$");
    QVERIFY2(name.match(QFileInfo(written).fileName()).hasMatch(), qPrintable(written));
    // Masking with 0x0777 keeps Qt's user, group and other bits and drops the owner bits at
    // 0x7000. The folder must allow only the user to read, write and enter it, and the file only
    // read and write for the user.
    QCOMPARE(QFile::permissions(emailDraftFolder()) & 0x0777,
             QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    QCOMPARE(QFile::permissions(written) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);

    const QByteArray message = draft(written);
    const QByteArray expectedStart = kHead
        + "From: shop@example.com\r\n"
          "To: customer@example.com\r\n"
          "Subject: Receipt No. 1042\r\n"
          "Mime-Version: 1.0 Tillvane Mailer\r\n\r\n"
          "--TillvaneMailerBoundary\r\n"
          "Content-Transfer-Encoding: quoted-printable\r\n"
          "Content-Type: text/plain;\r\n"
          "        charset=utf-8\r\n\r\n"
          "Please find attached the receipt.\r\n";
    QVERIFY(message.startsWith(expectedStart));
    const QByteArray headers = attachmentHeaders("Receipt_1042.pdf");
    // If the headers are missing, indexOf gives -1 and dataStart becomes headers.size() - 1, which
    // the next check rejects.
    const int dataStart = message.indexOf(headers) + headers.size();
    QVERIFY(dataStart > headers.size());
    QVERIFY(message.endsWith(kClosing));

    // Takes everything between the attachment headers and the closing boundaries: the base64 text
    // with its CRLF line ends.
    const QByteArray base64 = message.mid(dataStart, message.size() - dataStart - kClosing.size());
    // Splitting on LF leaves each line ending in CR and an empty last piece after the final CRLF,
    // which is skipped.
    for (const QByteArray& line : base64.split('\n')) {
        if (!line.isEmpty())
            QVERIFY(line.size() <= 77); // 76 characters and the carriage return
    }
    // fromBase64 skips the CR and LF characters by default, so the whole block decodes straight
    // back to the original bytes.
    QCOMPARE(QByteArray::fromBase64(base64), pdf);
}

void EmailDraftTest::emptyAttachment()
{
    const QString path = writeAttachment("empty.pdf", QByteArray());
    UrlRecorder recorder;
    // An empty sender still gets its From line, with nothing after the colon.
    const QByteArray message = draft(composeEmailDraft("a@b.c", "", "POrder No. 7", "Body", path));
    QVERIFY(message.contains("\r\nFrom: \r\nTo: a@b.c\r\n"));
    // A zero-byte attachment gives no base64 lines: the closing boundaries follow the attachment
    // headers at once.
    QVERIFY(message.endsWith("Body\r\n\r\n" + attachmentHeaders("empty.pdf") + kClosing));
}

void EmailDraftTest::bodyLinesInUtf8()
{
    const QString path = writeAttachment("PO_9.pdf", "%PDF");
    UrlRecorder recorder;
    const QString longLine = QString(80, QLatin1Char('x'));
    const QString to = QString::fromUtf8("ren\u00e9@caf\u00e9.fr");
    const QString subject = QString::fromUtf8("Receipt \u2116 5 \u2013 Caf\u00e9");
    // Worked through the expected body: the bare LF becomes CRLF, '=' becomes =3D, the euro sign's
    // three UTF-8 bytes become =E2=82=AC, and the space before a break becomes =20 so it is kept.
    // The 80 x's split into 75 plus a soft-break '=' (76 characters), then the remaining 5.
    const QByteArray message = draft(composeEmailDraft(
        to, "", subject, QString::fromUtf8("Line one\r\nLine two\nTotal = 5 \u20ac \r\n") + longLine, path));
    // Headers beyond ASCII are encoded words of their UTF-8.
    QVERIFY(message.contains("To: =?UTF-8?B?" + to.toUtf8().toBase64() + "?=\r\n"));
    QVERIFY(message.contains("Subject: =?UTF-8?B?" + subject.toUtf8().toBase64() + "?=\r\n"));
    // The body keeps its line breaks, in quoted-printable.
    QVERIFY(message.contains("charset=utf-8\r\n\r\nLine one\r\nLine two\r\nTotal =3D 5 =E2=82=AC=20\r\n"
                             + QByteArray(75, 'x') + "=\r\nxxxxx\r\n\r\n"));
}

// An Arabic body, decoded from the draft as a mail program does, is the text written.
void EmailDraftTest::arabicBodyReadBack()
{
    UrlRecorder recorder;
    // Three repeats of the sentence, at two UTF-8 bytes and so six encoded characters per Arabic
    // letter, run far past one 76-character line, so the decoding must undo soft breaks.
    const QString body = QString::fromUtf8("\u0645\u0631\u062d\u0628\u0627\u060c "
                                           "\u0641\u0627\u062a\u0648\u0631\u062a\u0643 \u0631\u0642\u0645 1000 "
                                           "\u0645\u0631\u0641\u0642\u0629.")
                             .repeated(3);
    const QString attachment = writeAttachment("ar.pdf", "%PDF");
    const QByteArray message = draft(composeEmailDraft("a@b.c", "", "Receipt", body, attachment));
    const QByteArray head = "Content-Type: text/plain;\r\n        charset=utf-8\r\n\r\n";
    const int start = message.indexOf(head) + head.size();
    // The body must be found after the part's headers; a missing header would give start =
    // head.size() - 1.
    QVERIFY(start > head.size());
    // The body part ends at the first blank line after its start.
    QByteArray encoded = message.mid(start, message.indexOf("\r\n\r\n", start) - start);
    // Removing the soft breaks joins the wrapped lines; fromPercentEncoding with '=' then decodes
    // the =XX escapes as quoted-printable does.
    encoded.replace("=\r\n", "");
    QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(encoded, '=')), body);
}

// A long subject beyond ASCII: words of at most 75 characters on lines of their
// own, no character split, the whole read back.
void EmailDraftTest::longHeaderFoldsIntoWords()
{
    UrlRecorder recorder;
    // The umlauts take two UTF-8 bytes and the character outside the Basic Multilingual Plane
    // takes four, so a fold at the wrong byte would cut a character in two.
    const QString subject = QString::fromUtf8("Quittung f\u00fcr B\u00e4ckerei \u00c4rger \U0001F600 ").repeated(4);
    const QByteArray message =
        draft(composeEmailDraft("a@b.c", "", subject, "Body", writeAttachment("long.pdf", "%PDF")));
    // 9 is the length of "Subject: "; the folded value runs up to the CRLF before the next header.
    const int start = message.indexOf("Subject: ") + 9;
    const QByteArray folded = message.mid(start, message.indexOf("\r\nMime-Version") - start);
    QByteArray decoded;
    // Continuation lines begin with whitespace after the CRLF; trimmed() drops that whitespace and
    // the CR left by the split on LF.
    const QList<QByteArray> words = folded.split('\n');
    QVERIFY(words.size() > 1);
    for (QByteArray word : words) {
        word = word.trimmed();
        // RFC 2047 limits an encoded word to 75 characters.
        QVERIFY2(word.size() <= 75, word.constData());
        QVERIFY(word.startsWith("=?UTF-8?B?") && word.endsWith("?="));
        // 10 skips the =?UTF-8?B? prefix, and 12 is that prefix plus the closing ?=.
        const QByteArray bytes = QByteArray::fromBase64(word.mid(10, word.size() - 12));
        // A character split across two words would not survive the round trip through QString
        // unchanged.
        QCOMPARE(QString::fromUtf8(bytes).toUtf8(), bytes); // whole characters
        decoded += bytes;
    }
    QCOMPARE(QString::fromUtf8(decoded), subject);
}

void EmailDraftTest::missingAttachmentWritesNoDraft()
{
    UrlRecorder recorder;
    const QStringList before = drafts();
    // QTest::ignoreMessage also fails the test if this debug message is never emitted, so the
    // failure path must be taken.
    QTest::ignoreMessage(QtDebugMsg, "Failed loading attachment.");
    QCOMPARE(composeEmailDraft("a@b.c", "", "Second", "Body", m_dir.filePath("missing.pdf")), QString());
    // The unchanged listing shows no partial draft was left, and the empty urls show nothing was
    // opened.
    QCOMPARE(drafts(), before);
    QVERIFY(recorder.urls.isEmpty());
}

void EmailDraftTest::eachDraftAFileOfItsOwn()
{
    UrlRecorder recorder;
    // The longer subject and 500-byte attachment of the first draft would show up if the second
    // reused or appended to its file.
    const QString first = composeEmailDraft("a@b.c", "", "First subject with a long tail", "First body",
                                            writeAttachment("one.pdf", QByteArray(500, 'a')));
    const QString second = composeEmailDraft("a@b.c", "", "Second", "Second body", writeAttachment("two.pdf", "%PDF"));
    QVERIFY(first != second);
    QVERIFY(draft(first).contains("Subject: First subject with a long tail\r\n"));
    const QByteArray message = draft(second);
    QVERIFY(message.contains("Subject: Second\r\n"));
    QVERIFY(!message.contains("First"));
    // The four bytes "%PDF" encode to one eight-character base64 line, followed by CRLF.
    QVERIFY(message.endsWith(attachmentHeaders("two.pdf") + QByteArray("%PDF").toBase64() + "\r\n" + kClosing));
    QCOMPARE(recorder.urls.size(), 2);
}

void EmailDraftTest::lineBreakInHeaderRefused_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("subject");
    // Each row puts a line break (CRLF, LF or a lone CR) into one header field, followed by what
    // would read as an extra header line.
    QTest::newRow("recipient") << "a@b.c\r\nBcc: spy@evil.example" << "" << "Receipt";
    QTest::newRow("sender") << "a@b.c" << "shop@b.c\nBcc: spy@evil.example" << "Receipt";
    QTest::newRow("subject") << "a@b.c" << "" << "Receipt\rBcc: spy@evil.example";
}

// A line break would add header lines of the sender's choosing: no draft.
void EmailDraftTest::lineBreakInHeaderRefused()
{
    QFETCH(QString, to);
    QFETCH(QString, from);
    QFETCH(QString, subject);
    UrlRecorder recorder;
    const QStringList before = drafts();
    QTest::ignoreMessage(QtDebugMsg, "Refused a line break in a header of the email draft.");
    // The optional last argument receives the words shown to the user when composing is refused.
    QString refusal;
    // The attachment is readable, so the refusal can come only from the line break.
    QCOMPARE(composeEmailDraft(to, from, subject, "Body", writeAttachment("r.pdf", "%PDF"), &refusal), QString());
    QCOMPARE(refusal, QStringLiteral("No e-mail was prepared: the address or the subject holds a line break. Please "
                                     "correct the e-mail address."));
    QCOMPARE(drafts(), before);
    QVERIFY(recorder.urls.isEmpty());
}

// A link planted where the drafts' folder belongs is not written through.
void EmailDraftTest::linkedFolderRefused()
{
    // The real drafts' folder is removed and replaced by a symbolic link to a temporary directory.
    const QString folder = emailDraftFolder();
    QVERIFY(QDir(folder).removeRecursively());
    QTemporaryDir elsewhere;
    QVERIFY(QFile::link(elsewhere.path(), folder));
    // Removes the link when the test returns, even after a failed check, so later tests find the
    // folder path free.
    const auto removeLink = qScopeGuard([&folder] { QFile::remove(folder); });
    UrlRecorder recorder;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Failed opening temp file for email composing:"));
    QCOMPARE(composeEmailDraft("a@b.c", "", "Receipt", "Body", writeAttachment("r.pdf", "%PDF")), QString());
    // The link's target must stay empty, so nothing was written through the link.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList());
    QVERIFY(recorder.urls.isEmpty());
}

// No program opens the draft here (there is no desktop): it is written all
// the same, and the words for the user say where.
void EmailDraftTest::withoutAMailProgramItsPathIsTold()
{
    // No UrlRecorder exists in this test, so the open request reaches QDesktopServices, which
    // warns when no desktop is present; the warning is expected.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^QDesktopServices::openUrl"));
    QString notice;
    const QString written =
        composeEmailDraft("a@b.c", "", "POrder No. 7", "Body", writeAttachment("po.pdf", "%PDF"), &notice);
    QVERIFY(draft(written).contains("Subject: POrder No. 7\r\n"));
    // The notice gives the draft's path with native separators, so Windows users see backslashes.
    QCOMPARE(notice, QStringLiteral("No mail program opened the e-mail. Its draft, with the PDF attached, was written "
                                    "to %1: open it with your mail program.")
                         .arg(QDir::toNativeSeparators(written)));
}

TILLVANE_LOGIC_TEST_MAIN(EmailDraftTest)
#include "tst_emaildraft.moc"
