#pragma once

#include <QObject>

class QNetworkAccessManager;
class QTimer;

// Asks the maker's version service whether a newer version exists and, when
// one does, offers to open its download page. One client runs one check.
class VersionWebServiceClient : public QObject
{
    Q_OBJECT

public:
    explicit VersionWebServiceClient(QObject* parent);

    // Sends the request; the answer arrives in onResult.
    void checkVersion();

    // How long the service may stay silent before a check gives up (15 s); a test
    // sets a shorter time for the clients made after it.
    static int timeoutMs();
    static void setTimeoutMs(int milliseconds);

signals:
    // The check has ended (answered, failed or given up): its busy box can close.
    void ended();

public slots:
    void onResult(QObject* reply);

private:
    QNetworkAccessManager* networkManager;
    QTimer* timeout;
    bool timedOut = false;
};
