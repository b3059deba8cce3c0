/*
 * Plays a MySQL server on its own thread just far enough to record what a client sends at login.
 * It sends a version-10 greeting for mysql_native_password with a fixed scramble, reads the
 * client's login packet, asks for a switch to mysql_clear_password, reads the client's reply and
 * then refuses. serve() takes connections one at a time, and their bytes collect in m_received
 * under m_mutex, which received() reads from the test's thread. nativeToken() recomputes what a
 * native-password client sends for a password, for a test to look for in received().
 */
#include "tests/support/cleartextprobe.h"

#include <QCryptographicHash>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The 20 bytes a native-password client hashes with.
const QByteArray kScramble = QByteArrayLiteral("probe-scramble-12345");

// The header is a 3-byte little-endian length followed by the sequence byte: a 300-byte payload
// gets 2c 01 00 before its sequence byte.
QByteArray packet(unsigned char sequence, const QByteArray& payload)
{
    QByteArray out;
    const int size = payload.size();
    out.append(char(size & 0xff)).append(char((size >> 8) & 0xff)).append(char((size >> 16) & 0xff));
    out.append(char(sequence));
    return out + payload;
}

// Lowest byte first: littleEndian(7, 4) gives 07 00 00 00.
QByteArray littleEndian(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
    return out;
}

// Protocol 10 greeting offering mysql_native_password, without TLS.
QByteArray greeting()
{
    const quint32 capabilities = 0x1 | 0x2 | 0x4 | 0x8 | 0x200 | 0x2000 | 0x8000 | 0x10000 | 0x20000 | 0x40000
                                 | 0x80000;
    QByteArray payload;
    payload.append(char(10));
    payload.append("5.5.5-10.11.0-probe").append('\0');
    payload.append(littleEndian(7, 4));
    // The 20-byte scramble is split: 8 bytes here and the other 12 after the reserved bytes, with
    // 20 + 1 = 21 as the length byte below.
    payload.append(kScramble.left(8)).append('\0');
    payload.append(littleEndian(capabilities & 0xffff, 2));
    payload.append(char(0x21));
    payload.append(littleEndian(2, 2));
    payload.append(littleEndian(capabilities >> 16, 2));
    payload.append(char(kScramble.size() + 1));
    payload.append(QByteArray(10, '\0'));
    payload.append(kScramble.mid(8)).append('\0');
    payload.append("mysql_native_password").append('\0');
    return packet(0, payload);
}

bool sendAll(int fd, const QByteArray& data)
{
    int sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL turns a hung-up peer into an error result instead of SIGPIPE.
        const ssize_t n = ::send(fd, data.constData() + sent, size_t(data.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += int(n);
    }
    return true;
}

// One packet's payload; empty when the client went or kept silent for 3 s.
QByteArray readPacket(int fd, unsigned char* sequence)
{
    QByteArray data;
    // The header comes first; once its 4 bytes are in, wanted grows by the length they hold, and
    // recv never asks past the packet, so later bytes stay in the socket.
    int wanted = 4;
    while (data.size() < wanted) {
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, 3000) <= 0)
            return QByteArray();
        char buffer[4096];
        const ssize_t n = ::recv(fd, buffer, size_t(qMin<int>(int(sizeof buffer), wanted - data.size())), 0);
        if (n <= 0)
            return QByteArray();
        data.append(buffer, int(n));
        if (data.size() == 4)
            wanted = 4 + (uchar(data[0]) | uchar(data[1]) << 8 | uchar(data[2]) << 16);
    }
    *sequence = uchar(data[3]);
    // A packet with an empty payload also comes back empty, the same as silence.
    return data.mid(4);
}

} // namespace

ClearTextProbe::ClearTextProbe(const QString& host)
    : m_host(host)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    ::inet_pton(AF_INET, host.toLatin1().constData(), &address.sin_addr);
    socklen_t length = sizeof address;
    // On failure m_port stays 0 and no thread starts; the destructor then only closes the socket.
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(m_listener, 8) != 0)
        return;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { serve(); });
}

ClearTextProbe::~ClearTextProbe()
{
    // serve() checks the flag at least every 100 ms between connections, so join waits for that
    // plus any conversation still under way.
    m_stopping = true;
    if (m_thread.joinable())
        m_thread.join();
    ::close(m_listener);
}

QByteArray ClearTextProbe::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

ServerLogin ClearTextProbe::login(const QString& user, const QString& password) const
{
    ServerLogin login;
    login.server = m_host;
    login.port = QString::number(m_port);
    login.user = user;
    login.password = password;
    return login;
}

QByteArray ClearTextProbe::nativeToken(const QString& password) const
{
    // Computes SHA1(password) XOR SHA1(scramble + SHA1(SHA1(password))) on this probe's fixed
    // scramble, so a password's token is the same in every run.
    const auto sha1 = [](const QByteArray& data) { return QCryptographicHash::hash(data, QCryptographicHash::Sha1); };
    const QByteArray stage1 = sha1(password.toUtf8());
    const QByteArray mask = sha1(kScramble + sha1(stage1));
    QByteArray token(stage1.size(), '\0');
    for (int i = 0; i < token.size(); ++i)
        token[i] = char(stage1[i] ^ mask[i]);
    return token;
}

void ClearTextProbe::serve()
{
    while (!m_stopping) {
        pollfd waiting{m_listener, POLLIN, 0};
        if (::poll(&waiting, 1, 100) <= 0)
            continue;
        const int fd = ::accept(m_listener, nullptr, nullptr);
        if (fd < 0)
            continue;
        converse(fd);
        ::close(fd);
    }
}

void ClearTextProbe::converse(int fd)
{
    if (!sendAll(fd, greeting()))
        return;
    unsigned char sequence = 0;
    const QByteArray login = readPacket(fd, &sequence);
    if (login.isEmpty())
        return;
    // Counted before the switch request, so a client that stops after its login still counts.
    ++m_logins;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received += login;
    }
    const QByteArray authSwitch = QByteArray("\xfe", 1) + QByteArray("mysql_clear_password") + '\0';
    // The switch request takes the client's sequence plus one.
    if (!sendAll(fd, packet(uchar(sequence + 1), authSwitch)))
        return;
    const QByteArray answer = readPacket(fd, &sequence);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received += answer;
    }
    const QByteArray refused = QByteArray("\xff\x15\x04#28000", 9) + QByteArray("Access denied");
    sendAll(fd, packet(uchar(sequence + 1), refused));
}
