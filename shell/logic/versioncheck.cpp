/*
 * Builds the version service's request address and reads its JSON answer into a VersionAnswer.
 * versionCheckUrl takes the address from the environment variable when it is set, otherwise the
 * built-in one, and gives it the program's version and product code as its query.
 * readVersionAnswer reads the answer's keys in order and stops with what it has at the first key
 * that is missing. Any download address passes through webAddress, so only an http or https
 * address with a host is kept.
 */
#include "shell/logic/versioncheck.h"

#include "foundation/logic/constants.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

// The address used when the environment variable is empty or not set.
const char kVersionService[] = "http://www.tillvane.net/service/tillvaneversion/";

// Only web addresses are handed to the desktop: anything else (files,
// programs, scripts) in an answer is ignored.
QUrl webAddress(const QString& text)
{
    // The address is parsed leniently, so the scheme and host checks decide whether it is kept. A
    // file: address fails the scheme test, and an http: address without a host fails the host
    // test.
    const QUrl url(text, QUrl::TolerantMode);
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (!web || url.host().isEmpty()) {
        qDebug() << "Download URL ignored, not an http(s) address:" << text;
        return QUrl();
    }
    return url;
}

} // namespace

QUrl versionCheckUrl()
{
    const QString configured = qEnvironmentVariable(VERSION_SERVICE_VARIABLE);
    // setQuery below replaces any query the configured address carried.
    QUrl url(configured.isEmpty() ? QString::fromLatin1(kVersionService) : configured);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("version"), appVersion());
    query.addQueryItem(QStringLiteral("product"), productCode());
    url.setQuery(query);
    return url;
}

VersionAnswer readVersionAnswer(const QByteArray& body)
{
    VersionAnswer answer;
    // A body that is not JSON, or JSON that is not an object, gives an empty object, and the
    // contains test then returns Silent.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    if (!object.contains(QLatin1String("HasNewerVersion")))
        return answer;
    // A value that is not a string reads as empty, so a JSON true here counts as Current.
    const QString hasNewer = object.value(QLatin1String("HasNewerVersion")).toString();
    qDebug() << "Returned HasNewerVersion: " << hasNewer;
    // The comparison is case-sensitive, so "yes" also counts as Current.
    if (hasNewer != QLatin1String("YES")) {
        answer.verdict = VersionAnswer::Current;
        return answer;
    }
    if (!object.contains(QLatin1String("NewerVersion")))
        return answer;
    // Newer is set before the download address is checked, so a refused address still gives Newer,
    // with an empty downloadUrl.
    answer.verdict = VersionAnswer::Newer;
    answer.newerVersion = object.value(QLatin1String("NewerVersion")).toString();
    qDebug() << "newerVersion : " << answer.newerVersion;
    if (object.contains(QLatin1String("DownloadURL"))) {
        const QString download = object.value(QLatin1String("DownloadURL")).toString();
        qDebug() << "Download URL : " << download;
        answer.downloadUrl = webAddress(download);
    }
    return answer;
}
