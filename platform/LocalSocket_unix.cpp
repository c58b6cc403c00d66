// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalSocket.h"
#include "rules/Logging.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace LocalSocket {

namespace {

bool addressFor(const QString& path, sockaddr_un& address)
{
    const QByteArray native = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (native.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    return true;
}

int streamSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

bool peerIsThisUser(int fd)
{
#if defined(SO_PEERCRED)
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == ::getuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(fd, &uid, &gid) == 0 && uid == ::getuid();
#endif
}

class UnixPeer final : public Peer {
public:
    UnixPeer(int fd, QObject* parent)
        : Peer(parent)
        , m_fd(fd)
        , m_readable(fd, QSocketNotifier::Read)
        , m_writable(fd, QSocketNotifier::Write)
    {
        m_age.start();
        m_writable.setEnabled(false);
        connect(&m_readable, &QSocketNotifier::activated, this, &UnixPeer::readIn);
        connect(&m_writable, &QSocketNotifier::activated, this, &UnixPeer::writeOut);
    }
    ~UnixPeer() override { finish(); }

    QByteArray takeAvailable() override { return std::exchange(m_in, {}); }

    void write(const QByteArray& bytes) override
    {
        m_out += bytes;
        writeOut();
    }

    void closeAfterWriting() override
    {
        m_closing = true;
        writeOut();
    }

    void abort() override { finish(); }

    bool isThisUser() const override { return peerIsThisUser(m_fd); }

    // Whether closing it now loses nothing: it has said nothing yet, not even unread (its client
    // asks again), or its answer has gone out, or its request is not whole long after it began (a
    // client sends its line at once; one that trickles it in would hold its place for ever, and
    // nothing was acted on).
    bool mayBeClosed() const
    {
        if (m_closing)
            return m_out.isEmpty();
        if (m_fd < 0)
            return false;
        if (m_spoken)
            return m_age.hasExpired(Server::SlowRequestMs);
        char first = 0;
        const ssize_t n = ::recv(m_fd, &first, 1, MSG_PEEK | MSG_DONTWAIT);
        return n == 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    }

private:
    void readIn()
    {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n > 0) {
                m_in.append(buffer, n);
                m_spoken = true;
                continue;
            }
            if (n < 0 && (errno == EINTR))
                continue;
            const bool over = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            if (!m_in.isEmpty())
                emit readyRead();
            if (over)
                finish();
            return;
        }
    }

    void writeOut()
    {
        if (m_fd < 0)
            return;
        while (!m_out.isEmpty()) {
            const ssize_t n = ::send(m_fd, m_out.constData(), static_cast<size_t>(m_out.size()), MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                m_writable.setEnabled(true);
                return;
            }
            if (n < 0) {
                finish();
                return;
            }
            m_out.remove(0, n);
        }
        m_writable.setEnabled(false);
        // Only the sending side is shut: what the other side still sends is read to its end, so
        // that the answer is not lost to a reset.
        if (m_closing)
            ::shutdown(m_fd, SHUT_WR);
    }

    void finish()
    {
        if (m_fd < 0)
            return;
        m_readable.setEnabled(false);
        m_writable.setEnabled(false);
        ::close(m_fd);
        m_fd = -1;
        emit closed();
        deleteLater();
    }

    int m_fd;
    QSocketNotifier m_readable;
    QSocketNotifier m_writable;
    QByteArray m_in;
    QByteArray m_out;
    bool m_closing = false;
    bool m_spoken = false;
    QElapsedTimer m_age;
};

class UnixServer final : public Server {
public:
    explicit UnixServer(int fd)
        : m_fd(fd)
        , m_incoming(fd, QSocketNotifier::Read)
    {
        // Kept for the moment the descriptors run out, so that a connection can still be taken
        // off the queue and closed rather than left to spin the notifier.
        m_reserve = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        m_resume.setSingleShot(true);
        connect(&m_resume, &QTimer::timeout, this, [this] { m_incoming.setEnabled(true); });
        connect(&m_incoming, &QSocketNotifier::activated, this, &UnixServer::acceptAll);
    }
    ~UnixServer() override
    {
        ::close(m_fd);
        if (m_reserve >= 0)
            ::close(m_reserve);
    }

private:
    void acceptAll()
    {
        // A few at a time, so that those taken are read before more come in.
        ++m_round;
        for (std::size_t taken = 0; taken < MaxPeers; ++taken) {
            if (!makeRoom()) {
                // Those just taken may go at the next turn; those in the middle of a request take
                // longer.
                const bool justTaken
                    = std::any_of(m_peers.begin(), m_peers.end(), [this](const Held& h) { return h.round == m_round; });
                pause(justTaken ? 0 : 50);
                return;
            }
            const int peer = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (peer >= 0) {
                // Its server's, so that none outlives it.
                auto* unixPeer = new UnixPeer(peer, this);
                m_peers.push_back({unixPeer, m_round});
                emit connected(unixPeer);
                continue;
            }
            if (errno == EMFILE || errno == ENFILE) {
                // The program's own files and the display's connection come first: the
                // connection waiting goes, and the rest wait a moment.
                if (m_reserve >= 0) {
                    ::close(m_reserve);
                    const int refused = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
                    if (refused >= 0)
                        ::close(refused);
                    m_reserve = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
                }
                qCWarning(lcControl) << "out of file descriptors: a control connection was refused";
            }
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                pause(250);
            return;
        }
    }

    // However many connections a client opens, the program holds few: at the limit the oldest
    // that has had a turn of the event loop and may be closed goes (its client, told nothing,
    // asks again). False while none may.
    bool makeRoom()
    {
        m_peers.erase(std::remove_if(m_peers.begin(), m_peers.end(), [](const Held& h) { return h.peer.isNull(); }),
            m_peers.end());
        if (m_peers.size() < MaxPeers)
            return true;
        const auto oldest = std::find_if(m_peers.begin(), m_peers.end(),
            [this](const Held& h) { return h.round != m_round && h.peer->mayBeClosed(); });
        if (oldest == m_peers.end())
            return false;
        oldest->peer->abort();
        m_peers.erase(oldest);
        return true;
    }

    void pause(int ms)
    {
        m_incoming.setEnabled(false);
        m_resume.start(ms);
    }

    struct Held {
        QPointer<UnixPeer> peer;
        quint64 round;
    };

    int m_fd;
    int m_reserve = -1;
    QSocketNotifier m_incoming;
    QTimer m_resume;
    std::deque<Held> m_peers;
    quint64 m_round = 0;
};

} // namespace

void raiseDescriptorLimit()
{
    // Desktop sessions set 1,024 and allow far more; the program uses poll(), never select().
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

std::unique_ptr<Server> Server::listen(const QString& path)
{
    sockaddr_un address;
    if (!addressFor(path, address))
        return nullptr;
    const int fd = streamSocket();
    if (fd < 0)
        return nullptr;
    ::unlink(address.sun_path);
    // Made for the user alone from the start, not opened up to others for a moment.
    const mode_t mask = ::umask(077);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(mask);
    if (!bound || ::listen(fd, SOMAXCONN) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<UnixServer>(fd);
}

Outcome exchange(const QString& path, const QByteArray& request, int timeoutMs, QByteArray* line, qsizetype maxLine)
{
    line->clear();
    sockaddr_un address;
    if (!addressFor(path, address))
        return Outcome::NoListener;
    const int fd = streamSocket();
    if (fd < 0)
        return Outcome::NoListener;
    const auto done = [fd](Outcome outcome) {
        ::close(fd);
        return outcome;
    };
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS)
        return done(errno == EAGAIN ? Outcome::Busy : Outcome::NoListener);
    // Whoever made the socket answers only if it is this user: another user's listener in its
    // place must not be believed.
    if (!peerIsThisUser(fd))
        return done(Outcome::OtherUser);
    const QDeadlineTimer deadline(timeoutMs);
    const auto wait = [fd, &deadline](short events) {
        pollfd watched{fd, events, 0};
        const int ms = static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
        return ::poll(&watched, 1, ms) > 0;
    };
    qsizetype sent = 0;
    while (sent < request.size()) {
        if (!wait(POLLOUT))
            return done(Outcome::TimedOut);
        const ssize_t n
            = ::send(fd, request.constData() + sent, static_cast<size_t>(request.size() - sent), MSG_NOSIGNAL);
        // Closed before the whole request was in: the listener cannot have acted on it (it acts
        // only on a whole line), so it may be asked again. A flood of clients makes it close
        // those that had said nothing yet.
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return done(Outcome::Dropped);
        sent += std::max<ssize_t>(n, 0);
    }
    while (!line->contains('\n')) {
        if (line->size() > maxLine)
            return done(Outcome::TooLong);
        if (!wait(POLLIN))
            return done(Outcome::TimedOut);
        char buffer[4096];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            return done(line->isEmpty() ? Outcome::Dropped : Outcome::Closed);
        if (n > 0)
            line->append(buffer, n);
    }
    line->truncate(line->indexOf('\n') + 1);
    return done(Outcome::Answered);
}

} // namespace LocalSocket
