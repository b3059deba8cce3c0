#pragma once

// A three-node Galera cluster on loopback with HAProxy in front, started by
// scripts/galera.sh in a folder of its own, and tills that work on it at the same
// time: each till is a process of its own, as at a shop (the program that uses
// them runs again with "--till" and hands the arguments to runTill). Its nodes
// may reach each other through relays of its own, which delay every link
// between them as the network between a chain's sites would.

#include <QMap>
#include <QProcess>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class SqlRelay;

class GaleraCluster
{
public:
    GaleraCluster();
    ~GaleraCluster(); // stops the cluster

    GaleraCluster(const GaleraCluster&) = delete;
    GaleraCluster& operator=(const GaleraCluster&) = delete;

    enum class GroupLinks { Direct, Relayed };

    // Starts it and points TILLVANE_TEST_DB_* at the first node; false with *error.
    bool start(QString* error, GroupLinks links = GroupLinks::Direct);
    void stop();
    // With relayed group links: the delay each link adds, each way.
    void setGroupLinkLatency(int milliseconds);

    int nodePort(int node) const; // node 1 to 3
    int proxyPort() const;
    QString password() const;
    QString folder() const { return m_dir.path(); }
    // The node that serves the port, 0 when none does.
    int nodeOfPort(int port) const;
    // Ends the node's server at once, as a power cut would.
    bool killNode(int node);
    // Stops the node's server as its service manager would (SIGTERM), without waiting.
    bool stopNode(int node);
    // Brings back the node (scripts/galera.sh restart) and waits until it is synced.
    bool restartNode(int node);
    // Brings back the cluster none of whose nodes runs (scripts/galera.sh recover).
    bool recover();

private:
    bool startOnce(QString* error, GroupLinks links);
    // A relay in front of each node's group port, whose port is the node's.
    void relayGroupLinks();
    bool signalNode(int node, int signal);
    bool runScript(const QString& command, const QStringList& args = {});
    void printServerLogTails() const;

    QTemporaryDir m_dir;
    QMap<QString, QString> m_values;
    bool m_started = false;
    std::vector<std::unique_ptr<SqlRelay>> m_groupRelays;
};

// A node applies what the others committed a moment later: a till waits until
// its node holds all that was set up through another one (the databases, their
// rows), or it could begin with a database or a row still missing. False when
// the node could not be asked.
bool catchUpNode(const QSqlDatabase& server);

// What a till does, one line of output per step: "ok TEXT" or "fail TEXT", and
// first "port N", the port of the node that serves the connection its steps
// run on (a sale's: the sales one), then "ready" (it then waits for
// a line on its input before its steps). Arguments: MODE PORT PASSWORD
// INVENTORY SALES COUNT and the mode's own:
//   scan CODE                      COUNT sale lines of the batch; TEXT "sale-id item-index"
//   product CATEGORY               COUNT products with generated codes; TEXT the code
//   batch PRODUCT VENDOR           COUNT batches with generated codes, preferring 5000
//   move SOURCE                    COUNT moves of one unit to a new batch
//   receive ITEM VENDOR [BATCH]    COUNT receipts of one unit (into BATCH or a new batch)
//   import FILE                    one import of the file; TEXT "processed log"
// and last "time MS", the milliseconds of the steps, and "unserved MS", the
// longest time the events waited meanwhile (a timer served between steps and
// while a step waits).
int runTill(const QStringList& args);

// The main of a program with tills: prepares the test environment and the
// application, then runs a till when the arguments start with "--till" and
// otherwise the program's own work.
int tillOrRun(int argc, char** argv, const std::function<int()>& run);

// A till's process; its output is read as it comes.
class Till
{
public:
    explicit Till(const QStringList& args);
    ~Till();

    // Waits until its connections are open and it waits for start().
    void waitUntilReady();
    // Lets it begin its steps, once ready: tills that are to work at the same time
    // are all made ready first, as a till that is slow to connect would otherwise
    // begin after the others ended.
    void start();
    // Reads what has come, waiting up to waitMs for more; true once the till is done.
    bool poll(int waitMs);
    void wait();
    // Ends it at once, as a power cut would, and reads what it reported before.
    void kill();

    QStringList ok;     // the texts of the steps that worked
    QStringList failed; // of those that failed
    int port = 0;
    qint64 elapsedMs = 0; // of the steps, told at the end
    qint64 unservedMs = 0; // the longest time its events waited during the steps, told at the end
    bool ready = false;   // its connections are open; it waits for start()

private:
    QProcess m_process;
};
