/*
 * Tests the About dialog: its heading, logo, tabs and notices, its links, and its version check
 * against a loopback HTTP server named as the version service through VERSION_SERVICE_VARIABLE. In
 * each check test a VersionService sets that variable, Check Version is pressed, and
 * ModalResponder answers the boxes that appear while UrlRecorder collects the addresses the dialog
 * asks to open. busyBoxes and busyShown find the Progress box among the top-level widgets. The
 * rows cover the newer and current verdicts, which addresses may be opened, answers that end
 * silently, the reasons given for unreachable hosts, the time-out, two checks running at once, and
 * closing the dialog during a check.
 */
#include "foundation/progress.h"
#include "shell/aboutdialog.h"
#include "shell/logic/versioncheck.h"
#include "shell/versionwebserviceclient.h"
#include "tests/support/testsupport.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// The version service on a loopback port: answers every request with `body`,
// or never when `silent`, and notes each request line.
class VersionService : public QObject
{
public:
    // Listens on a free loopback port and points the version service variable at it, so checks
    // started while this object lives reach it.
    explicit VersionService(const QByteArray& answer = QByteArray(), bool neverAnswers = false)
        : body(answer)
        , silent(neverAnswers)
    {
        // Without a port argument the system picks a free one, which serverPort() then reports.
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, &VersionService::take);
        qputenv(VERSION_SERVICE_VARIABLE, address().toUtf8());
    }

    QString address() const
    {
        return QStringLiteral("http://127.0.0.1:%1/service/tillvaneversion/").arg(server.serverPort());
    }

    QTcpServer server;
    // Sent after the headers of every request; it may be empty.
    QByteArray body;
    // When true, requests are recorded but never answered.
    bool silent;
    // The request line of each request, in order of arrival.
    QStringList requests;

private:
    void take()
    {
        // Takes every connection that is waiting, since one newConnection signal may stand for
        // several.
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                // Bytes gather per socket until the blank line that ends the headers arrives, so a
                // request split across reads is still handled.
                buffers[socket] += socket->readAll();
                if (!buffers[socket].contains("\r\n\r\n"))
                    return;
                // Keeps only the request line, up to the first CRLF.
                requests << QString::fromLatin1(buffers[socket].left(buffers[socket].indexOf("\r\n")));
                // A silent service leaves the socket open and never writes, so the client must
                // time out or be dropped.
                if (silent)
                    return;
                // Content-Length is the body's size, 0 for an empty body, and the connection is
                // closed after this one answer.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                              + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        }
    }

    // Partial request bytes per socket; entries are never removed during the service's life.
    QHash<QTcpSocket*, QByteArray> buffers;
};

// Every Progress widget at top level, shown or hidden, so tests can count how many busy boxes
// exist.
QList<Progress*> busyBoxes()
{
    QList<Progress*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<Progress*>(widget))
            boxes << box;
    }
    return boxes;
}

bool busyShown()
{
    for (Progress* box : busyBoxes()) {
        if (box->isVisible())
            return true;
    }
    return false;
}

void pressCheckVersion(AboutDialog& dialog)
{
    dialog.findChild<QPushButton*>(QStringLiteral("pushCheckVersion"))->click();
}

// The check ends quietly: the busy box closes and no box follows.
void expectSilence(AboutDialog& dialog)
{
    // Queues an answer for one box, so that an unexpected box is closed and counted rather than
    // left blocking.
    ModalResponder responder;
    responder.answer(QMessageBox::Ok); // would answer an unexpected box
    pressCheckVersion(dialog);
    // The busy box must appear as soon as the button is pressed, before any answer arrives.
    QVERIFY(busyShown());
    QTRY_VERIFY(!busyShown());
    // Gives a late box time to appear before the count is checked.
    QTest::qWait(300);
    QCOMPARE(responder.seen.size(), 0);
}

// The exact request line each check must send, with version and product in the query.
const char REQUEST[] = "GET /service/tillvaneversion/?version=29.7.0&product=TVN297 HTTP/1.1";

} // namespace

class AboutDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void showsNameLogoAndNotices();
    void linksOpen();
    void answers_data();
    void answers();
    void silentAnswers_data();
    void silentAnswers();
    void unreachableServiceSaysWhy_data();
    void unreachableServiceSaysWhy();
    void silentServerTimesOut();
    void twoChecksShareTheBusyBox();
    void closingDropsPendingCheck();
    void realServiceIsTheDefault();
};

void AboutDialogTest::showsNameLogoAndNotices()
{
    AboutDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Tillvane"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("labelHeading"))->text(), QStringLiteral("Tillvane Network 29.7.0"));
    const QPixmap* logo = dialog.findChild<QLabel*>(QStringLiteral("labelImage"))->pixmap();
    QVERIFY(logo && !logo->isNull());
    // The logo fits in a 125 by 125 square with its longer side exactly 125; for example, 125 by
    // 80 passes.
    QVERIFY(logo->width() <= 125 && logo->height() <= 125 && qMax(logo->width(), logo->height()) == 125);

    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tillvane"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Tillvane"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Third Party"));
    auto* notices = dialog.findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"));
    // The notices are shown but cannot be edited or focused.
    QVERIFY(!notices->isEnabled());
    const QString text = notices->toPlainText();
    QVERIFY(text.startsWith(QLatin1String("This software makes use of Qt libraries under LGPL license. Copy of Qt LGPL "
                                          "license is provided with the installation. ")));
    for (const char* used : {"Qt:", "MariaDB Connector/C", "zint", "BSD 3-clause", "Tango", "public domain"})
        QVERIFY2(text.contains(QLatin1String(used)), used);
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("labelNotice"))->text().contains(QStringLiteral("WITHOUT WARRANTY")));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("buttonOK"))->text(), QStringLiteral("Close"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("pushCheckVersion"))->text(), QStringLiteral("Check Version"));
}

void AboutDialogTest::linksOpen()
{
    AboutDialog dialog(nullptr);
    // Collects in urls every address the dialog asks to open.
    UrlRecorder recorder;
    // Captures the target inside href="..." in a label's rich text.
    const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    QStringList expected;
    for (const char* name : {"labelEmail", "labelWebsite", "labelFacebook"}) {
        auto* label = dialog.findChild<QLabel*>(QLatin1String(name));
        const QString link = href.match(label->text()).captured(1);
        QVERIFY2(!link.isEmpty(), name);
        expected << link;
        // Emitting linkActivated does what a click on the link would do; the dialog must open
        // exactly that address.
        emit label->linkActivated(link);
    }
    QCOMPARE(recorder.urls.size(), 3);
    QCOMPARE(recorder.urls[0].scheme(), QStringLiteral("mailto"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(recorder.urls[i], QUrl(expected[i]));
}

void AboutDialogTest::answers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("button"); // the answer given to the box
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("opened"); // the address handed to the desktop, if any
    const QString current = QStringLiteral("You have a latest version of Tillvane Network");
    const QString offer = QStringLiteral("Latest version ( %1 ) is available for download. Do you want to download it now?");
    // Builds a YES answer. For example, newer("30.1.0", u) gives
    // {"HasNewerVersion":"YES","NewerVersion":"30.1.0","DownloadURL":"u"}.
    const auto newer = [](const char* version, const char* url) {
        return QByteArray(R"({"HasNewerVersion":"YES","NewerVersion":")") + version + R"(","DownloadURL":")" + url + "\"}";
    };
    QTest::newRow("current") << QByteArray(R"({"HasNewerVersion":"NO"})") << int(QMessageBox::Ok) << "Version Check"
                             << current << "";
    // The verdict is case-sensitive: "yes" is treated as no newer version, and the version and
    // address are ignored.
    QTest::newRow("lower-case yes is current")
        << QByteArray(R"({"HasNewerVersion":"yes","NewerVersion":"30.0.0","DownloadURL":"https://x.org/"})")
        << int(QMessageBox::Ok) << "Version Check" << current << "";
    QTest::newRow("newer, accepted") << newer("30.1.0", "https://www.tillvane.net/download?v=30.1.0")
                                     << int(QMessageBox::Yes) << "New Version" << offer.arg("30.1.0")
                                     << "https://www.tillvane.net/download?v=30.1.0";
    // A plain http address is opened as well as an https one.
    QTest::newRow("newer over http") << newer("30.1.0", "http://www.tillvane.net/download") << int(QMessageBox::Yes)
                                     << "New Version" << offer.arg("30.1.0") << "http://www.tillvane.net/download";
    QTest::newRow("newer, declined") << newer("30.1.0", "https://www.tillvane.net/download") << int(QMessageBox::No)
                                     << "New Version" << offer.arg("30.1.0") << "";
    // A Yes on a file, mail or script address still shows the offer but opens nothing.
    QTest::newRow("file address") << newer("30.1.0", "file:///etc/passwd") << int(QMessageBox::Yes) << "New Version"
                                  << offer.arg("30.1.0") << "";
    QTest::newRow("mail address") << newer("30.1.0", "mailto:x@example.org") << int(QMessageBox::Yes) << "New Version"
                                  << offer.arg("30.1.0") << "";
    QTest::newRow("script address") << newer("30.1.0", "javascript:alert(1)") << int(QMessageBox::Yes)
                                    << "New Version" << offer.arg("30.1.0") << "";
    // With no download address, the offer is still made and a Yes opens nothing.
    QTest::newRow("without address") << QByteArray(R"({"HasNewerVersion":"YES","NewerVersion":"30.1.0"})")
                                     << int(QMessageBox::Yes) << "New Version" << offer.arg("30.1.0") << "";
    // Markup in the version is shown as typed, because the box uses plain text, which answers
    // checks.
    QTest::newRow("markup in the version") << newer("<b>31</b>", "https://www.tillvane.net/d") << int(QMessageBox::No)
                                           << "New Version" << offer.arg("<b>31</b>") << "";
}

void AboutDialogTest::answers()
{
    QFETCH(QByteArray, body);
    QFETCH(int, button);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, opened);
    VersionService service(body);
    AboutDialog dialog(nullptr);
    UrlRecorder recorder;
    ModalResponder responder;
    // Set inside the box's handler; the busy box must already be hidden when the question is
    // asked.
    bool busyWhileAsked = true;
    Qt::TextFormat format = Qt::AutoText;
    // Runs when the modal box appears. It records the state, then clicks the row's button, which
    // must exist on that box.
    responder.answerWith([&](QWidget* window) {
        busyWhileAsked = busyShown();
        auto* box = qobject_cast<QMessageBox*>(window);
        format = box->textFormat();
        box->button(QMessageBox::StandardButton(button))->click();
    });
    pressCheckVersion(dialog);
    QVERIFY(responder.waitDone());
    // Exactly one request was made, with the expected request line.
    QCOMPARE(service.requests, QStringList{QString::fromLatin1(REQUEST)});
    QCOMPARE(responder.seen[0].title, title);
    QCOMPARE(responder.seen[0].text, text);
    // Plain text, so markup coming from the service is never rendered.
    QCOMPARE(format, Qt::PlainText);
    QVERIFY(!busyWhileAsked);
    // Gives the dialog time to open an address after the box closes, before the opened addresses
    // are compared.
    QTest::qWait(100);
    QCOMPARE(recorder.urls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
}

// Answers that carry no usable verdict; each must end the check with no box at all.
void AboutDialogTest::silentAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("JSON array") << QByteArray(R"(["HasNewerVersion"])");
    QTest::newRow("no verdict") << QByteArray(R"({"NewerVersion":"30.1.0"})");
    // YES without NewerVersion is silent, while YES without DownloadURL still makes the offer.
    QTest::newRow("YES without version") << QByteArray(R"({"HasNewerVersion":"YES","DownloadURL":"https://x.org/"})");
}

void AboutDialogTest::silentAnswers()
{
    QFETCH(QByteArray, body);
    VersionService service(body);
    AboutDialog dialog(nullptr);
    UrlRecorder recorder;
    expectSilence(dialog);
    // The request was still made exactly once, even though no box followed.
    QCOMPARE(service.requests.size(), 1);
    QVERIFY(recorder.urls.isEmpty());
}

void AboutDialogTest::unreachableServiceSaysWhy_data()
{
    QTest::addColumn<QString>("address"); // %1: a loopback port nothing listens on
    QTest::addColumn<QString>("text");
    QTest::newRow("connection refused") << "http://127.0.0.1:%1/service/tillvaneversion/"
                                        << "The version service refused the connection. Please try again later.";
    // Names no resolver is asked about.
    QTest::newRow("no host name") << "http://:%1/service/tillvaneversion/"
                                  << "The version service's host was not found. Please check this computer's "
                                     "connection to the internet, and try again later.";
    // Each label of a host name may hold at most 63 characters, so this 70-character label makes
    // the name invalid.
    QTest::newRow("host name too long") << "http://" + QString(70, QLatin1Char('a')) + ".invalid:%1/service/"
                                        << "The version service's host was not found. Please check this computer's "
                                           "connection to the internet, and try again later.";
}

void AboutDialogTest::unreachableServiceSaysWhy()
{
    QFETCH(QString, address);
    QFETCH(QString, text);
    quint16 port = 0;
    {
        // The server opens and closes inside this block, so the port was free a moment ago and
        // nothing listens on it afterwards.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        port = closed.serverPort();
    }
    // The %1 in the row's address becomes that port.
    qputenv(VERSION_SERVICE_VARIABLE, address.arg(port).toUtf8());
    AboutDialog dialog(nullptr);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    pressCheckVersion(dialog);
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen[0].title, QStringLiteral("Version Check"));
    QCOMPARE(responder.seen[0].text, text);
    // The busy box is gone once the reason has been shown and answered.
    QVERIFY(!busyShown());
}

void AboutDialogTest::silentServerTimesOut()
{
    // A shorter silence than the program's: the test waits on the time-out, not for it.
    const int programLimit = VersionWebServiceClient::timeoutMs();
    VersionWebServiceClient::setTimeoutMs(2000);
    // Puts the program's time-out back even when a check below fails and returns early.
    const auto restore = qScopeGuard([programLimit] { VersionWebServiceClient::setTimeoutMs(programLimit); });
    VersionService service(QByteArray(), true);
    AboutDialog dialog(nullptr);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    pressCheckVersion(dialog);
    // Waits for the shortened 2000 ms time-out plus 10000 ms of slack.
    QVERIFY(responder.waitDone(2000 + 10000));
    QCOMPARE(service.requests.size(), 1);
    QCOMPARE(responder.seen[0].title, QStringLiteral("Version Check"));
    QCOMPARE(responder.seen[0].text, QStringLiteral("The version service is not reachable. Please try again later."));
    QVERIFY(!busyShown());
}

void AboutDialogTest::twoChecksShareTheBusyBox()
{
    VersionService service(R"({"HasNewerVersion":"NO"})");
    AboutDialog dialog(nullptr);
    ModalResponder responder;
    // One Ok is queued for each of the two expected boxes.
    responder.answer(QMessageBox::Ok);
    responder.answer(QMessageBox::Ok);
    // Pressed twice before any answer arrives. Only one Progress box exists, yet each press sends
    // its own request and gets its own box.
    pressCheckVersion(dialog);
    pressCheckVersion(dialog);
    QCOMPARE(busyBoxes().size(), 1);
    QVERIFY(responder.waitDone());
    QCOMPARE(service.requests.size(), 2);
    QCOMPARE(responder.seen.size(), 2);
    for (const ModalResponder::Seen& seen : responder.seen)
        QCOMPARE(seen.text, QStringLiteral("You have a latest version of Tillvane Network"));
    QVERIFY(!busyShown());
}

void AboutDialogTest::closingDropsPendingCheck()
{
    // The dialog is destroyed while its request hangs. No busy box may remain and no box may
    // follow.
    VersionService service(QByteArray(), true);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok); // would answer an unexpected box
    {
        AboutDialog dialog(nullptr);
        pressCheckVersion(dialog);
        // Waits until the request has reached the service, so the check is truly pending when the
        // dialog goes.
        QTRY_COMPARE(service.requests.size(), 1);
    }
    QVERIFY(busyBoxes().isEmpty());
    QTest::qWait(300);
    QCOMPARE(responder.seen.size(), 0);
}

void AboutDialogTest::realServiceIsTheDefault()
{
    // Without the variable, versionCheckUrl falls back to the public service, with the version and
    // product in its query.
    qunsetenv(VERSION_SERVICE_VARIABLE);
    QCOMPARE(versionCheckUrl(),
             QUrl(QStringLiteral("http://www.tillvane.net/service/tillvaneversion/?version=29.7.0&product=TVN297")));
}

TILLVANE_TEST_MAIN(AboutDialogTest)
#include "tst_aboutdialog.moc"
