#include "foundation/logic/emaildraft.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"
#include "tests/support/urlrecorder.h"

class EmailDraftTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void draftWithAttachment();
    void emptyAttachment();
    void bodyLinesAndLatin1();
    void missingAttachmentWritesNoDraft();
    void laterDraftReplacesEarlier();

private:
    QTemporaryDir m_dir;
    QString writeAttachment(const QString& name, const QByteArray& data)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(data);
        return path;
    }
    static QByteArray draft()
    {
        QFile file(emailDraftPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

namespace {

const QByteArray kHead = "Content-Type: multipart/alternative; boundary=\"TillvaneMailerBoundary\"\r\n"
                         "X-Unsent: 1\r\n";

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

const QByteArray kClosing = "--TillvaneMailerAttachmentBoundary--\r\n\r\n--TillvaneMailerBoundary--\r\n";

} // namespace

void EmailDraftTest::init()
{
    QFile::remove(emailDraftPath());
}

void EmailDraftTest::draftWithAttachment()
{
    QCOMPARE(emailDraftPath(), QDir::tempPath() + "/TillvaneComposedEmail.eml");
    QByteArray pdf = "%PDF-1.4\n";
    for (int i = 0; i < 300; ++i)
        pdf += char(i % 256);
    const QString path = writeAttachment("Receipt_1042.pdf", pdf);

    UrlRecorder recorder;
    composeEmailDraft("customer@example.com", "shop@example.com", "Receipt No. 1042",
                      "Please find attached the receipt.\r\nATTACHED FILE PATH: " + path, path);
    QCOMPARE(recorder.urls, QList<QUrl>({QUrl::fromLocalFile(emailDraftPath())}));

    const QByteArray message = draft();
    const QByteArray expectedStart = kHead
        + "From: shop@example.com\r\n"
          "To: customer@example.com\r\n"
          "Subject: Receipt No. 1042\r\n"
          "Mime-Version: 1.0 Tillvane Mailer\r\n\r\n"
          "--TillvaneMailerBoundary\r\n"
          "Content-Transfer-Encoding: quoted-printable\r\n"
          "Content-Type: text/plain;\r\n"
          "        charset=iso-8859-1\r\n\r\n"
          "Please find attached the receipt.\r\n";
    QVERIFY(message.startsWith(expectedStart));
    const QByteArray headers = attachmentHeaders("Receipt_1042.pdf");
    const int dataStart = message.indexOf(headers) + headers.size();
    QVERIFY(dataStart > headers.size());
    QVERIFY(message.endsWith(kClosing));

    const QByteArray base64 = message.mid(dataStart, message.size() - dataStart - kClosing.size());
    for (const QByteArray& line : base64.split('\n')) {
        if (!line.isEmpty())
            QVERIFY(line.size() <= 77); // 76 characters and the carriage return
    }
    QCOMPARE(QByteArray::fromBase64(base64), pdf);
}

void EmailDraftTest::emptyAttachment()
{
    const QString path = writeAttachment("empty.pdf", QByteArray());
    UrlRecorder recorder;
    composeEmailDraft("a@b.c", "", "POrder No. 7", "Body", path);
    const QByteArray message = draft();
    QVERIFY(message.contains("\r\nFrom: \r\nTo: a@b.c\r\n"));
    QVERIFY(message.endsWith("Body\r\n\r\n" + attachmentHeaders("empty.pdf") + kClosing));
}

void EmailDraftTest::bodyLinesAndLatin1()
{
    const QString path = writeAttachment("PO_9.pdf", "%PDF");
    UrlRecorder recorder;
    const QString longLine = QString(80, QLatin1Char('x'));
    composeEmailDraft(QString::fromUtf8("ren\u00e9@caf\u00e9.fr"), "", QString::fromUtf8("Receipt \u2116 5 \u2013 Caf\u00e9"),
                      QString::fromUtf8("Line one\r\nLine two\nTotal = 5 \u20ac \r\n") + longLine, path);
    const QByteArray message = draft();
    // Headers are Latin-1: characters outside it become "?".
    QVERIFY(message.contains("To: ren\xe9@caf\xe9.fr\r\n"));
    QVERIFY(message.contains("Subject: Receipt ? 5 ? Caf\xe9\r\n"));
    // The body keeps its line breaks, in quoted-printable.
    QVERIFY(message.contains("charset=iso-8859-1\r\n\r\nLine one\r\nLine two\r\nTotal =3D 5 ?=20\r\n"
                             + QByteArray(75, 'x') + "=\r\nxxxxx\r\n\r\n"));
}

void EmailDraftTest::missingAttachmentWritesNoDraft()
{
    const QString older = writeAttachment("older.pdf", "%PDF");
    UrlRecorder recorder;
    composeEmailDraft("a@b.c", "", "First", "Body", older);
    const QByteArray before = draft();
    QVERIFY(!before.isEmpty());

    QTest::ignoreMessage(QtDebugMsg, "Failed loading attachment.");
    composeEmailDraft("a@b.c", "", "Second", "Body", m_dir.filePath("missing.pdf"));
    QCOMPARE(draft(), before);
    QCOMPARE(recorder.urls.size(), 1);
}

void EmailDraftTest::laterDraftReplacesEarlier()
{
    UrlRecorder recorder;
    composeEmailDraft("a@b.c", "", "First subject with a long tail", "First body", writeAttachment("one.pdf", QByteArray(500, 'a')));
    composeEmailDraft("a@b.c", "", "Second", "Second body", writeAttachment("two.pdf", "%PDF"));
    const QByteArray message = draft();
    QVERIFY(message.contains("Subject: Second\r\n"));
    QVERIFY(!message.contains("First"));
    QVERIFY(message.endsWith(attachmentHeaders("two.pdf") + QByteArray("%PDF").toBase64() + "\r\n" + kClosing));
    QCOMPARE(recorder.urls.size(), 2);
}

TILLVANE_LOGIC_TEST_MAIN(EmailDraftTest)
#include "tst_emaildraft.moc"
