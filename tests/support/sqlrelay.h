#pragma once

#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <mutex>
#include <thread>
#include <vector>

// A TCP relay between a test's QMYSQL connections and the test server, on a
// thread of its own, that fails a connection at an exact point of the MySQL
// protocol. Point a connection at 127.0.0.1:port(); arm() a failure, which
// strikes once, on whichever connection meets it first.
class SqlRelay
{
public:
    enum class Failure {
        None,
        // COMMIT (or a compound statement that commits) reaches the server,
        // its answer is dropped and the connection cut.
        LoseCommitAnswer,
        // COMMIT (or such a statement) is dropped before the server and the connection cut.
        DropCommit,
        // COMMIT (or such a statement) reaches the server and its answer is
        // withheld: the connection stays open and nothing more comes back.
        WithholdCommitAnswer,
        // A compound statement that commits reaches the server; of its answer
        // the first result set passes, then its last row and end once more,
        // and nothing after (as a cluster node that replays the unit while it
        // stops answers).
        GarbleUnitAnswer,
        // The count-th statement (COM_QUERY or COM_STMT_EXECUTE) from now on is
        // dropped and the connection cut.
        CutAtStatement,
        // The count-th statement from now on is swallowed: the connection stays
        // open and nothing more passes either way (a pulled cable).
        StallAtStatement,
        // COMMIT (or a compound statement that commits) reaches the server and
        // the program's side is closed at once; the server's side stays open,
        // its answer dropped, until the relay goes (a till's network drop, of
        // which the server learns nothing).
        CutLeavingServerOpen,
        // A compound statement that commits reaches the server; the program
        // gets at once an answer that ends without the unit's confirming row,
        // and its side is closed. The server's side stays open as above.
        GarbleLeavingServerOpen,
    };

    // Relays to the server at host:port; by default to the test server.
    SqlRelay(const QString& host, int port);
    SqlRelay();

    // Another protocol than MySQL's, its bytes passed on as they come (the
    // link between two nodes of a cluster): the relay listens on listenHost
    // at a free port and relays to serverHost at that same port, connecting
    // from the address sourceFor gives for the client's (any when it gives
    // none). The latency holds; no failure strikes.
    struct Link
    {
        QString listenHost;
        QString serverHost;
        std::function<QString(const QString& clientHost)> sourceFor;
    };
    explicit SqlRelay(const Link& link);
    ~SqlRelay();

    SqlRelay(const SqlRelay&) = delete;
    SqlRelay& operator=(const SqlRelay&) = delete;

    int port() const { return m_port; }
    // A connection of the program's kind (its options) through the relay to
    // the database, added under the name and opened.
    QSqlDatabase connection(const QString& name, const QString& database) const;
    void arm(Failure failure, int count = 1);
    // A failure armed once the one armed before has struck, its count running
    // from then on: the connection dropping again at once.
    void armNext(Failure failure, int count = 1);
    // Whether the armed failure struck.
    bool struck() const { return m_struck; }
    // Cuts every open connection now.
    void cutAll();
    // Refused: new connections are closed at once. Silent: they are accepted
    // and never answered.
    void setRefusing(bool refusing) { m_refusing = refusing; }
    void setSilent(bool silent) { m_silent = silent; }
    // A delay added to every piece of data, each way.
    void setLatency(int milliseconds) { m_latencyMs = milliseconds; }
    // As a server restart meets a unit: the next COMMIT's answer is lost and
    // new connections are refused from now on, for the milliseconds given or,
    // without them, until setRefusing(false).
    void loseCommitAnswerWhileAway(int milliseconds = -1);

private:
    struct Pair;
    // A unit's answer on its way to being garbled (GarbleUnitAnswer).
    struct Garbling
    {
        std::string answer;
        std::string lastRow;
        int ends = 0;
        bool done = false;
        void pass(const std::string& data, std::string* out);
    };
    // Listens on the host at a free port, m_port.
    void listenOn(const QString& host);
    void acceptLoop();
    void relay(std::shared_ptr<Pair> pair);
    // What to do with a client packet: forward it, or strike.
    Failure strikeAt(const std::string& packet);

    QString m_host;
    int m_serverPort;
    Link m_link;
    bool m_opaque = false; // bytes, not MySQL packets
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_refusing{false};
    std::atomic<bool> m_silent{false};
    std::atomic<int> m_latencyMs{0};
    std::mutex m_mutex;
    Failure m_armed = Failure::None;
    int m_countdown = 0;
    Failure m_next = Failure::None;
    int m_nextCount = 0;
    std::atomic<bool> m_struck{false};
    std::vector<std::shared_ptr<Pair>> m_pairs;
    std::vector<std::thread> m_threads;
    std::thread m_acceptor;
    std::thread m_back;
};

// While it lives, the database manager's own connections (inventory, sales and
// server) reach the test server through the relay: each opens, through the
// relay, when it is next asked for, and again directly once this is gone.
class ManagerThroughRelay
{
public:
    explicit ManagerThroughRelay(const SqlRelay& relay);
    ~ManagerThroughRelay();

    ManagerThroughRelay(const ManagerThroughRelay&) = delete;
    ManagerThroughRelay& operator=(const ManagerThroughRelay&) = delete;

private:
    static void reopen(int port);
};
