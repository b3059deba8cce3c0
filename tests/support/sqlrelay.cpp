/*
 * Relays TCP connections between a database client and a server and can make chosen statements
 * fail. An acceptor thread takes connections on a port the system picks, opens a matching server
 * connection and starts a relay thread for each pair. Each relay thread splits the client's bytes
 * into protocol packets, lets strikeAt decide whether an armed failure fires at this statement,
 * and queues data both ways stamped with the current latency, so it goes out only when due.
 * Failures can cut both sides, stall, hang up only on the client, or lose, withhold or garble the
 * server's answer. With a Link, bytes pass unparsed and only the latency applies.
 */
#include "tests/support/sqlrelay.h"

#include "foundation/logic/databasemanager.h"
#include "tests/support/serverconnection.h"
#include "tests/support/testdatabase.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

const unsigned char kQuery = 0x03;
const unsigned char kExecute = 0x17;

// As the server and the client library do: without it, an answer the relay
// passes on in two pieces waits for the peer's delayed ACK.
void sendAtOnce(int fd)
{
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

sockaddr_in addressOf(const QString& host, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Port 0 lets the system choose one at bind.
    address.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, host.toLatin1().constData(), &address.sin_addr);
    return address;
}

// From the source address when one is given.
int connectTo(const QString& host, int port, const QString& source = QString())
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = addressOf(host, port);
    // With an empty source this address is never used, since binding happens only for a non-empty
    // source.
    sockaddr_in from = addressOf(source, 0);
    // Binding first makes the server see the connection come from the given source address.
    if ((!source.isEmpty() && ::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0)
        || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    sendAtOnce(fd);
    return fd;
}

bool sendAll(int fd, const std::string& data)
{
    size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL makes a peer that hung up give an error return here rather than a SIGPIPE
        // that would end the process.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        // Zero or an error ends the send; callers treat false as a dead link.
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// Data on its way, due at a time (the link's latency).
struct Queue
{
    std::deque<std::pair<Clock::time_point, std::string>> pieces;

    bool flush(int fd)
    {
        // Only pieces whose time has come go out, oldest first; a piece not yet due holds back the
        // ones behind it, which keeps the stream in order.
        while (!pieces.empty() && pieces.front().first <= Clock::now()) {
            if (!sendAll(fd, pieces.front().second))
                return false;
            pieces.pop_front();
        }
        return true;
    }
    int waitMs() const
    {
        // With nothing queued, poll waits its usual 50 ms.
        if (pieces.empty())
            return 50;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(pieces.front().first - Clock::now());
        // Clamped at 0, so an overdue piece makes poll return at once.
        return std::max(0, static_cast<int>(left.count()));
    }
};

} // namespace

struct SqlRelay::Pair
{
    // -1 marks a side that is not connected or was already hung up.
    int client = -1;
    int server = -1;
    // cut asks the relay thread to stop; closed is set by that thread once it has hung up both
    // sockets.
    std::atomic<bool> cut{false};
    std::atomic<bool> closed{false};
};

SqlRelay::SqlRelay(const QString& host, int port) : m_host(host), m_serverPort(port)
{
    // Listens on loopback only, at a port the system picks.
    listenOn(QStringLiteral("127.0.0.1"));
    m_acceptor = std::thread([this] { acceptLoop(); });
}

SqlRelay::SqlRelay() : SqlRelay(TestDatabase::server().host, TestDatabase::server().port) {}

SqlRelay::SqlRelay(const Link& link) : m_host(link.serverHost), m_link(link), m_opaque(true)
{
    listenOn(link.listenHost);
    // The relay connects to serverHost at the same port number it listens on, so a peer that dials
    // that port on the listen host arrives at that port on the server host.
    m_serverPort = m_port;
    m_acceptor = std::thread([this] { acceptLoop(); });
}

void SqlRelay::listenOn(const QString& host)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address = addressOf(host, 0);
    socklen_t length = sizeof address;
    ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_listener, 16);
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
}

QSqlDatabase SqlRelay::connection(const QString& name, const QString& database) const
{
    return openServerConnection(name, database, m_port);
}

SqlRelay::~SqlRelay()
{
    // The thread that ends refusing is joined first, then m_stopping ends the acceptor before
    // cutAll, so no new pair is added while cutAll waits for the others to close.
    if (m_back.joinable())
        m_back.join();
    m_stopping = true;
    m_acceptor.join();
    cutAll();
    for (std::thread& thread : m_threads)
        thread.join();
    ::close(m_listener);
}

void SqlRelay::loseCommitAnswerWhileAway(int milliseconds)
{
    // New connections are refused until the given time has passed; a negative time leaves the
    // relay refusing.
    setRefusing(true);
    arm(Failure::LoseCommitAnswer);
    if (milliseconds < 0)
        return;
    m_back = std::thread([this, milliseconds] {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        setRefusing(false);
    });
}

void SqlRelay::arm(Failure failure, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Arming replaces any earlier failure and clears its follow-up; count is used only by the
    // failures that count statements.
    m_armed = failure;
    m_countdown = count;
    m_next = Failure::None;
    m_struck = false;
}

void SqlRelay::armNext(Failure failure, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The follow-up becomes armed only when the armed failure strikes.
    m_next = failure;
    m_nextCount = count;
}

void SqlRelay::cutAll()
{
    std::vector<std::shared_ptr<Pair>> pairs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Copied under the lock so the waiting below does not hold the mutex that relay threads
        // need in strikeAt.
        pairs = m_pairs;
    }
    for (const std::shared_ptr<Pair>& pair : pairs)
        pair->cut = true;
    // Returns once every connection is closed, so the next statement meets it.
    for (const std::shared_ptr<Pair>& pair : pairs) {
        while (!pair->closed)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void SqlRelay::acceptLoop()
{
    while (!m_stopping) {
        pollfd listener{m_listener, POLLIN, 0};
        // The 50 ms poll lets the loop see m_stopping even when no connection arrives.
        if (::poll(&listener, 1, 50) <= 0)
            continue;
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const int client = ::accept(m_listener, reinterpret_cast<sockaddr*>(&from), &length);
        if (client < 0)
            continue;
        char clientHost[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &from.sin_addr, clientHost, sizeof clientHost);
        // sourceFor picks the address the server-side connection is made from, per client address;
        // without it the system chooses.
        const QString source = m_link.sourceFor ? m_link.sourceFor(QString::fromLatin1(clientHost)) : QString();
        // A refused client is accepted and closed at once, so it sees the connection end rather
        // than wait.
        if (m_refusing) {
            ::close(client);
            continue;
        }
        sendAtOnce(client);
        auto pair = std::make_shared<Pair>();
        pair->client = client;
        // When m_silent is set no server connection is made; server stays -1 and the relay thread
        // polls only the client.
        if (!m_silent && (pair->server = connectTo(m_host, m_serverPort, source)) < 0) {
            ::close(client);
            continue;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pairs.push_back(pair);
        m_threads.emplace_back([this, pair] { relay(pair); });
    }
}

namespace {

// COMMIT, or a compound statement that runs a unit and commits it.
bool commits(const std::string& query)
{
    // A case-insensitive prefix match, so "commit work" counts; the compound form needs "BEGIN NOT
    // ATOMIC" at the start and COMMIT, in capitals, anywhere after.
    if (strncasecmp(query.c_str(), "COMMIT", 6) == 0)
        return true;
    static const char compound[] = "BEGIN NOT ATOMIC";
    return strncasecmp(query.c_str(), compound, sizeof compound - 1) == 0 && query.find("COMMIT") != std::string::npos;
}

} // namespace

SqlRelay::Failure SqlRelay::strikeAt(const std::string& packet)
{
    // A command starts a sequence: its number is 0.
    if (packet.size() < 5 || packet[3] != 0)
        return Failure::None;
    // The fifth byte, the first of the payload, is the command.
    const unsigned char command = static_cast<unsigned char>(packet[4]);
    if (command != kQuery && command != kExecute)
        return Failure::None;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_armed == Failure::None)
        return Failure::None;
    bool strikes = false;
    // Statement-counting failures strike at the count-th statement: with count 2, the first
    // statement takes the countdown to 1 and passes, the second takes it to 0 and strikes; the
    // others strike only at a query that commits.
    if (m_armed == Failure::CutAtStatement || m_armed == Failure::StallAtStatement) {
        strikes = --m_countdown == 0;
    } else if (command == kQuery) {
        strikes = commits(packet.substr(5));
    }
    if (!strikes)
        return Failure::None;
    const Failure failure = m_armed;
    // Once struck, the follow-up is armed with its own count, so two failures can strike one after
    // the other.
    m_armed = m_next;
    m_countdown = m_nextCount;
    m_next = Failure::None;
    m_struck = true;
    return failure;
}

namespace {

// A whole packet at the start of data, or an empty one.
std::string takePacket(std::string* data)
{
    if (data->size() < 4)
        return std::string();
    // The length is the first three bytes, low byte first: bytes 5, 0, 0 give a 5-byte payload and
    // a 9-byte packet with its header.
    const size_t length = static_cast<unsigned char>((*data)[0]) | static_cast<unsigned char>((*data)[1]) << 8
        | static_cast<unsigned char>((*data)[2]) << 16;
    // An incomplete packet stays in data until more arrives.
    if (data->size() < length + 4)
        return std::string();
    const std::string packet = data->substr(0, length + 4);
    data->erase(0, length + 4);
    return packet;
}

bool endsRows(const std::string& packet)
{
    // A packet of 5 to 12 bytes whose payload starts with 0xFE counts as an end of rows; longer
    // ones are taken as rows.
    return packet.size() < 4 + 9 && packet.size() > 4 && static_cast<unsigned char>(packet[4]) == 0xFE;
}

std::string renumbered(std::string packet, int sequence)
{
    // The fourth byte is the packet's sequence number.
    packet[3] = static_cast<char>(sequence);
    return packet;
}

// A plain OK as the whole answer to a statement: no rows, no further results.
std::string plainOk()
{
    static const char ok[] = {7, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0};
    return std::string(ok, sizeof ok);
}

bool leavesServerOpen(SqlRelay::Failure failure)
{
    // These two hang up on the client but still send the statement to the server.
    return failure == SqlRelay::Failure::CutLeavingServerOpen || failure == SqlRelay::Failure::GarbleLeavingServerOpen;
}

void hangUp(int fd)
{
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

} // namespace

// Passes the server's answer on up to the end of its first result set, then
// that set's last row and end again, numbered on; nothing after that.
void SqlRelay::Garbling::pass(const std::string& data, std::string* out)
{
    // The answer may arrive in any pieces; whole packets are taken as they complete and the rest
    // waits in answer.
    answer += data;
    for (std::string packet = takePacket(&answer); !packet.empty() && !done; packet = takePacket(&answer)) {
        *out += packet;
        if (!endsRows(packet)) {
            lastRow = packet;
            continue;
        }
        // The first end of rows passes as usual; at the second, the last row and the end are sent
        // again, numbered on: after an end numbered 7 they go as 8 and 9.
        if (++ends < 2)
            continue;
        const int sequence = static_cast<unsigned char>(packet[3]);
        *out += renumbered(lastRow, sequence + 1) + renumbered(packet, sequence + 2);
        // Once done, the loop stops and nothing further from the server is passed on.
        done = true;
    }
}

void SqlRelay::relay(std::shared_ptr<Pair> pair)
{
    std::string fromClient;
    Queue toServer;
    Queue toClient;
    bool losingAnswer = false;
    bool withholding = false;
    bool stalled = false;
    std::unique_ptr<Garbling> garbling;
    char buffer[65536];
    // The latency is read for each piece, so a change applies to data queued afterwards.
    const auto later = [this] { return Clock::now() + std::chrono::milliseconds(m_latencyMs.load()); };
    while (!m_stopping && !pair->cut) {
        pollfd fds[2] = {{pair->client, POLLIN, 0}, {pair->server, POLLIN, 0}};
        // poll waits no longer than the nearest due piece, so delayed data leaves on time.
        const int wait = std::min({50, toServer.waitMs(), toClient.waitMs()});
        if (::poll(fds, pair->server < 0 ? 1 : 2, wait) < 0)
            break;
        if (pair->client >= 0 && fds[0].revents) {
            const ssize_t n = ::recv(pair->client, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            // While stalled, the client's bytes are read and dropped, so the statement never
            // reaches the server.
            if (!stalled)
                fromClient.append(buffer, static_cast<size_t>(n));
            // With a Link, everything read is queued as it came, and fromClient is emptied so the
            // packet loop below does not run.
            if (m_opaque) {
                toServer.pieces.emplace_back(later(), fromClient);
                fromClient.clear();
            }
            // Whole packets go on: 3 bytes of length, 1 of sequence, the payload.
            while (pair->server >= 0 && fromClient.size() >= 4) {
                const size_t length = static_cast<unsigned char>(fromClient[0])
                    | static_cast<unsigned char>(fromClient[1]) << 8 | static_cast<unsigned char>(fromClient[2]) << 16;
                if (fromClient.size() < length + 4)
                    break;
                const std::string packet = fromClient.substr(0, length + 4);
                fromClient.erase(0, length + 4);
                const Failure failure = strikeAt(packet);
                // Both end the whole pair: neither side gets anything more.
                if (failure == Failure::DropCommit || failure == Failure::CutAtStatement) {
                    pair->cut = true;
                    break;
                }
                if (failure == Failure::StallAtStatement) {
                    stalled = true;
                    fromClient.clear();
                    break;
                }
                if (leavesServerOpen(failure)) {
                    // Due at once, since the client side is hung up right after.
                    toServer.pieces.emplace_back(Clock::now(), packet);
                    if (failure == Failure::GarbleLeavingServerOpen)
                        sendAll(pair->client, plainOk());
                    hangUp(pair->client);
                    pair->client = -1;
                    fromClient.clear();
                    break;
                }
                // Both stay set for the rest of the connection: a lost answer ends the pair when
                // the server next answers, and a withheld one keeps all later server data from the
                // client.
                losingAnswer = losingAnswer || failure == Failure::LoseCommitAnswer;
                withholding = withholding || failure == Failure::WithholdCommitAnswer;
                if (failure == Failure::GarbleUnitAnswer)
                    garbling = std::make_unique<Garbling>();
                toServer.pieces.emplace_back(later(), packet);
            }
        }
        if (pair->server >= 0 && fds[1].revents) {
            const ssize_t n = ::recv(pair->server, buffer, sizeof buffer, 0);
            // The server's answer ends the pair, so the client loses its connection after its
            // commit was sent.
            if (n <= 0 || losingAnswer)
                break;
            std::string data(buffer, static_cast<size_t>(n));
            if (garbling) {
                std::string passed;
                garbling->pass(data, &passed);
                data.swap(passed);
            }
            // Garbling can leave nothing to send while it waits for a whole packet, and a client
            // already hung up gets nothing.
            if (!stalled && !withholding && !data.empty() && pair->client >= 0)
                toClient.pieces.emplace_back(later(), data);
        }
        // A failed send to either side ends the pair.
        if (pair->cut || (pair->server >= 0 && !toServer.flush(pair->server))
            || (pair->client >= 0 && !toClient.flush(pair->client)))
            break;
    }
    if (pair->client >= 0)
        hangUp(pair->client);
    if (pair->server >= 0)
        hangUp(pair->server);
    // cut is set too, so the pair reads as done however the loop ended.
    pair->cut = true;
    pair->closed = true;
}

ManagerThroughRelay::ManagerThroughRelay(const SqlRelay& relay)
{
    // Both databases are closed, so the manager opens them through the relay on its next use.
    reopen(relay.port());
}

ManagerThroughRelay::~ManagerThroughRelay()
{
    // Back to the test server's own port, again closing both databases.
    reopen(TestDatabase::server().port);
}

void ManagerThroughRelay::reopen(int port)
{
    const ServerParameters server = TestDatabase::server();
    DatabaseManager* manager = DatabaseManager::instance();
    manager->setServerParameters(server.user, server.password, port, server.host);
    manager->closeInventoryDatabase();
    manager->closeSalesDatabase();
}
