/*
 * Registers this object as the QDesktopServices handler for four URL schemes while it exists,
 * appending each URL handed to open to urls.
 */
#include "tests/support/urlrecorder.h"

#include <QDesktopServices>

namespace {
const char* const kSchemes[] = {"file", "http", "https", "mailto"};
}

UrlRecorder::UrlRecorder(QObject* parent)
    : QObject(parent)
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlRecorder::~UrlRecorder()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void UrlRecorder::open(const QUrl& url)
{
    urls.append(url);
}
