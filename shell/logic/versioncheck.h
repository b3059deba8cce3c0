#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The widget-free half of the version check: the request's address and how
// the version service's answer is read.

// The environment variable that replaces the version service's address (for
// tests); the maker's service when it is not set.
inline const char VERSION_SERVICE_VARIABLE[] = "TILLVANE_VERSION_SERVICE";

// The service's address with the query items "version" and "product".
QUrl versionCheckUrl();

// What an answer says. A body that is not a JSON object, an object without
// "HasNewerVersion", or "YES" without "NewerVersion" says nothing (Silent).
struct VersionAnswer
{
    enum Verdict { Silent, Current, Newer };
    Verdict verdict = Silent;
    QString newerVersion;
    // "DownloadURL" when it is an http or https address; empty otherwise.
    QUrl downloadUrl;
};

VersionAnswer readVersionAnswer(const QByteArray& body);
