#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// While it lives, QDesktopServices::openUrl of file, http, https and mailto URLs
// is recorded here instead of starting a desktop program.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    explicit UrlRecorder(QObject* parent = nullptr);
    ~UrlRecorder() override;

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url);
};
