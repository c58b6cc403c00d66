// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LocalSocket.h"

#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>
#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#endif

// Which held connections the listener closes when a client opens many: one whose request is not
// whole a while after it began, and a silent one only after it has had its turn; never one it is
// answering; and that a client closed so asks again rather than failing.
class TestLocalSocket : public QObject {
    Q_OBJECT
private:
#ifdef Q_OS_UNIX
    int connectTo(const QString& path)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        m_clients.push_back(fd);
        return fd;
    }
    // "open", "closed" (the listener closed it, nothing said) or what it was told.
    static QByteArray stateOf(int fd)
    {
        char buffer[64];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_PEEK);
        if (n > 0)
            return QByteArray(buffer, static_cast<qsizetype>(n));
        return n == 0 ? QByteArrayLiteral("closed") : QByteArrayLiteral("open");
    }
    void cleanup()
    {
        for (int fd : m_clients)
            ::close(fd);
        m_clients.clear();
    }

    std::vector<int> m_clients;
#endif

private slots:
    // Slow clients through Qt's own local socket, which on Windows is the listener too: as many as
    // it holds, each with a request begun and never finished; a late client is still answered.
    void slowClientsLeaveRoom()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("socket"));
        const std::unique_ptr<LocalSocket::Server> server = LocalSocket::Server::listen(path);
        QVERIFY(server);
        std::vector<LocalSocket::Peer*> peers;
        connect(server.get(), &LocalSocket::Server::connected, this,
            [&peers](LocalSocket::Peer* peer) { peers.push_back(peer); });
        std::vector<std::unique_ptr<QLocalSocket>> asking;
        // One at a time, each taken before the next comes: a Windows pipe has only a few instances
        // waiting, renewed by the listener's loop.
        for (std::size_t i = 0; i < LocalSocket::Server::MaxPeers; ++i) {
            auto client = std::make_unique<QLocalSocket>();
            client->connectToServer(path);
            client->write("stat");
            asking.push_back(std::move(client));
            QTRY_COMPARE(peers.size(), i + 1);
        }
        QLocalSocket late;
        late.connectToServer(path);
        QTRY_COMPARE(peers.size(), LocalSocket::Server::MaxPeers + 1);
        QTRY_VERIFY(std::any_of(asking.begin(), asking.end(),
            [](const auto& client) { return client->state() == QLocalSocket::UnconnectedState; }));
        peers.back()->write("done\n");
        peers.back()->closeAfterWriting();
        QByteArray told;
        QTRY_COMPARE(told += late.readAll(), QByteArrayLiteral("done\n"));
    }

#ifdef Q_OS_UNIX
    void heldConnections()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("socket"));
        const std::unique_ptr<LocalSocket::Server> server = LocalSocket::Server::listen(path);
        QVERIFY(server);
        std::vector<LocalSocket::Peer*> peers;
        connect(server.get(), &LocalSocket::Server::connected, this,
            [&peers](LocalSocket::Peer* peer) { peers.push_back(peer); });

        // As many as it holds, each with a request begun and never finished (a client that sends a
        // byte a second, or hangs).
        std::vector<int> asking;
        for (std::size_t i = 0; i < LocalSocket::Server::MaxPeers; ++i) {
            const int fd = connectTo(path);
            QVERIFY(fd >= 0);
            QCOMPARE(::send(fd, "stat", 4, MSG_NOSIGNAL), 4);
            asking.push_back(fd);
        }
        QTRY_COMPARE(peers.size(), LocalSocket::Server::MaxPeers);
        // A late client is taken: a request that is still not whole a while after it began is closed
        // to make room (nothing of it was acted on, and its client asks again).
        const int late = connectTo(path);
        QVERIFY(late >= 0);
        QTRY_COMPARE(peers.size(), LocalSocket::Server::MaxPeers + 1);
        QVERIFY(std::any_of(asking.begin(), asking.end(), [](int fd) { return stateOf(fd) == "closed"; }));
        peers.back()->write("done\n");
        peers.back()->closeAfterWriting();
        QTRY_COMPARE(stateOf(late), QByteArrayLiteral("done\n"));

        // A client that says nothing is closed once the listener needs the room (it asks again),
        // and not before it has had a turn.
        for (std::size_t i = 0; i < LocalSocket::Server::MaxPeers; ++i)
            QVERIFY(connectTo(path) >= 0);
        QTRY_COMPARE(peers.size(), 2 * LocalSocket::Server::MaxPeers + 1);
        QCOMPARE(stateOf(m_clients.back()), QByteArrayLiteral("open"));
    }

    // A listener that closes a connection before it has read the whole request cannot have acted
    // on it: the client is told so (it asks again), not that the answer was lost.
    void closedWhileAskingIsAskedAgain()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("socket"));
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
        QCOMPARE(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(::listen(listener, 4), 0);
        std::thread closer([listener] {
            const int peer = ::accept(listener, nullptr, nullptr);
            if (peer >= 0)
                ::close(peer);
        });
        // More than the socket holds, so the close comes while it is still being sent.
        const QByteArray request(8 * 1024 * 1024, 'x');
        QByteArray line;
        const LocalSocket::Outcome outcome = LocalSocket::exchange(path, request, 10000, &line, 1024);
        closer.join();
        ::close(listener);
        QCOMPARE(outcome, LocalSocket::Outcome::Dropped);
    }
#endif
};

QTEST_GUILESS_MAIN(TestLocalSocket)
#include "test_localsocket.moc"
