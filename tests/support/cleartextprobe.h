#pragma once

#include "foundation/logic/serverlogin.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

// A stranger's server for a test, on a thread of its own: it speaks enough of
// the MySQL protocol to greet a client, take its login and ask it to switch to
// the clear-text plugin, then refuses the login. It keeps every byte clients
// sent, so a test can tell which password reached it and in what form.
class ClearTextProbe
{
public:
    // Listens on host (a loopback address) at a free port.
    explicit ClearTextProbe(const QString& host);
    ~ClearTextProbe();

    ClearTextProbe(const ClearTextProbe&) = delete;
    ClearTextProbe& operator=(const ClearTextProbe&) = delete;

    QString host() const { return m_host; }
    int port() const { return m_port; }
    // A login to this probe with the user and password given.
    ServerLogin login(const QString& user, const QString& password) const;
    // Everything clients sent so far, all connections in a row.
    QByteArray received() const;
    // Logins (the client's first packet) that arrived.
    int logins() const { return m_logins; }
    // The answer mysql_native_password gives to this probe's greeting for a
    // password: where it shows, that password was used.
    QByteArray nativeToken(const QString& password) const;

private:
    void serve();
    void converse(int fd);

    QString m_host;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_logins{0};
    mutable std::mutex m_mutex;
    QByteArray m_received;
    std::thread m_thread;
};
