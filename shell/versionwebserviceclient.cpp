/*
 * Runs one version check. checkVersion sends a GET to versionCheckUrl and starts a single-shot
 * timer whose interval was taken from the shared silence limit at construction. Either the reply's
 * finished signal or the timer leads into onResult, because the timer aborts the reply and the
 * abort finishes it. onResult stops the timer, emits ended and schedules the reply's deletion. It
 * warns when the service could not be reached; otherwise it parses the body with readVersionAnswer
 * and tells the user they are current or offers the newer version's download.
 */
#include "shell/versionwebserviceclient.h"

#include "foundation/logic/constants.h"
#include "shell/logic/versioncheck.h"
#include "foundation/yesnoquestion.h"

#include <QDebug>
#include <QDesktopServices>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// A box without parent whose texts, partly from the service, are never read as markup.
QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString& title, const QString& text,
                                QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons);
    // Plain text keeps angle brackets or ampersands in a service-supplied version string from
    // being rendered as markup.
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The file-wide value behind timeoutMs and setTimeoutMs; it is 15000 ms unless a test changes it.
int silenceLimitMs = 15000;

// What the check says when the service could not be asked: its host not
// found, nothing there taking the connection, or no answer in time. Empty for
// an answer.
QString unreachableText(const QNetworkReply* reply, bool timedOut)
{
    // A timed-out check reports TimeoutError. After the abort the reply itself would read
    // OperationCanceledError, which this switch keeps silent.
    const QNetworkReply::NetworkError error = timedOut ? QNetworkReply::TimeoutError : reply->error();
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return VersionWebServiceClient::tr("The version service's host was not found. Please check this computer's "
                                           "connection to the internet, and try again later.");
    case QNetworkReply::ConnectionRefusedError:
        return VersionWebServiceClient::tr("The version service refused the connection. Please try again later.");
    case QNetworkReply::NoError:
    case QNetworkReply::OperationCanceledError: // the check dropped
        return QString();
    default:
        // The connection's and a proxy's failures; the service's own answers
        // (a missing page, a server error) come as contents.
        if (error < QNetworkReply::ContentAccessDenied)
            return VersionWebServiceClient::tr("The version service is not reachable. Please try again later.");
        return QString();
    }
}

} // namespace

int VersionWebServiceClient::timeoutMs()
{
    return silenceLimitMs;
}

void VersionWebServiceClient::setTimeoutMs(int milliseconds)
{
    silenceLimitMs = milliseconds;
}

VersionWebServiceClient::VersionWebServiceClient(QObject* parent)
    : QObject(parent)
    , networkManager(new QNetworkAccessManager(this))
    , timeout(new QTimer(this))
{
    timeout->setSingleShot(true);
    // Read once here, so a later setTimeoutMs leaves this client's interval unchanged.
    timeout->setInterval(silenceLimitMs);
}

void VersionWebServiceClient::checkVersion()
{
    QNetworkReply* reply = networkManager->get(QNetworkRequest(versionCheckUrl()));
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onResult(reply); });
    // The reply is the context object, so this connection is dropped when the reply is destroyed.
    // The lambda only marks the timeout and aborts; onResult then runs from the finished signal.
    connect(timeout, &QTimer::timeout, reply, [this, reply] {
        timedOut = true;
        reply->abort(); // finishes the reply
    });
    timeout->start();
}

void VersionWebServiceClient::onResult(QObject* reply)
{
    // Stopping first keeps the timer from aborting a reply that has already finished.
    timeout->stop();
    // Emitted before any message box, so the busy indicator closes before a modal box appears.
    emit ended();
    auto* networkReply = qobject_cast<QNetworkReply*>(reply);
    // Deferred deletion keeps the reply readable for the rest of this method.
    networkReply->deleteLater();
    qDebug() << "onResult";
    if (networkReply->error() != QNetworkReply::NoError)
        qDebug() << networkReply->errorString();
    // A non-empty text means the service was not reached, and no body is parsed.
    if (const QString failure = unreachableText(networkReply, timedOut); !failure.isEmpty()) {
        ask(QMessageBox::Warning, tr("Version Check"), failure, QMessageBox::Ok);
        return;
    }

    // A verdict other than Current or Newer shows nothing.
    const VersionAnswer answer = readVersionAnswer(networkReply->readAll());
    if (answer.verdict == VersionAnswer::Current) {
        ask(QMessageBox::Information, tr("Version Check"), tr("You have a latest version of %1").arg(productDisplayName()),
            QMessageBox::Ok);
    } else if (answer.verdict == VersionAnswer::Newer) {
        const QString question =
            tr("Latest version ( %1 ) is available for download. Do you want to download it now?").arg(answer.newerVersion);
        // The browser opens only on Yes and only when the parsed download URL is valid; otherwise
        // nothing happens.
        if (askYesNo(nullptr, tr("New Version"), question, QMessageBox::Question, Qt::PlainText)
            && answer.downloadUrl.isValid())
            QDesktopServices::openUrl(answer.downloadUrl);
    }
}
