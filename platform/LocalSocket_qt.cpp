// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalSocket.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <deque>

namespace LocalSocket {

namespace {

class QtPeer final : public Peer {
public:
    QtPeer(QLocalSocket* socket, QObject* parent)
        : Peer(parent)
        , m_socket(socket)
    {
        m_age.start();
        m_socket->setParent(this);
        connect(m_socket, &QLocalSocket::readyRead, this, [this] {
            m_spoken = true;
            emit readyRead();
        });
        connect(m_socket, &QLocalSocket::disconnected, this, &QtPeer::finish);
    }
    QByteArray takeAvailable() override { return m_socket->readAll(); }
    void write(const QByteArray& bytes) override { m_socket->write(bytes); }
    void closeAfterWriting() override
    {
        m_closing = true;
        m_socket->disconnectFromServer();
    }
    void abort() override
    {
        m_socket->abort();
        finish();
    }
    // The pipe's security settings keep other users out.
    bool isThisUser() const override { return true; }

    // As on Unix: closing it loses nothing when it has said nothing yet (its client asks again),
    // its answer has gone out, or its request is still not whole long after it began.
    bool mayBeClosed() const
    {
        if (m_closing)
            return m_socket->bytesToWrite() == 0;
        if (m_spoken || m_socket->bytesAvailable() > 0)
            return m_age.hasExpired(Server::SlowRequestMs);
        return true;
    }

private:
    void finish()
    {
        if (m_over)
            return;
        m_over = true;
        emit closed();
        deleteLater();
    }

    QLocalSocket* m_socket;
    QElapsedTimer m_age;
    bool m_over = false;
    bool m_spoken = false;
    bool m_closing = false;
};

class QtServer final : public Server {
public:
    QtServer()
    {
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        m_resume.setSingleShot(true);
        connect(&m_resume, &QTimer::timeout, this, &QtServer::takeWaiting);
        connect(&m_server, &QLocalServer::newConnection, this, &QtServer::takeWaiting);
    }
    QLocalServer m_server;

private:
    // However many connections clients open, the program holds few, so that slow ones cannot
    // keep the others out: at the limit the oldest that may be closed goes, and while none may,
    // the rest wait in the pipe's queue.
    void takeWaiting()
    {
        ++m_round;
        while (m_server.hasPendingConnections()) {
            if (!makeRoom()) {
                m_resume.start(50);
                return;
            }
            auto* peer = new QtPeer(m_server.nextPendingConnection(), this);
            m_peers.push_back({peer, m_round});
            emit connected(peer);
        }
    }

    bool makeRoom()
    {
        m_peers.erase(std::remove_if(m_peers.begin(), m_peers.end(), [](const Held& h) { return h.peer.isNull(); }),
            m_peers.end());
        if (m_peers.size() < MaxPeers)
            return true;
        // One that has had a turn of the event loop, so that a silent one had its chance to speak.
        const auto oldest = std::find_if(m_peers.begin(), m_peers.end(),
            [this](const Held& h) { return h.round != m_round && h.peer->mayBeClosed(); });
        if (oldest == m_peers.end())
            return false;
        oldest->peer->abort();
        m_peers.erase(oldest);
        return true;
    }

    struct Held {
        QPointer<QtPeer> peer;
        quint64 round;
    };
    std::deque<Held> m_peers;
    QTimer m_resume;
    quint64 m_round = 0;
};

} // namespace

void raiseDescriptorLimit() { }

std::unique_ptr<Server> Server::listen(const QString& path)
{
    // A socket left behind under this name would make listen() fail.
    QLocalServer::removeServer(path);
    auto server = std::make_unique<QtServer>();
    if (!server->m_server.listen(path))
        return nullptr;
    return server;
}

Outcome exchange(const QString& path, const QByteArray& request, int timeoutMs, QByteArray* line, qsizetype maxLine)
{
    line->clear();
    // Started before connecting, so the time spent there counts: of 1000 ms, a connection that
    // took 300 leaves 700 for the answer.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return socket.error() == QLocalSocket::SocketTimeoutError ? Outcome::TimedOut : Outcome::NoListener;
    socket.write(request);
    while (!line->contains('\n')) {
        if (line->size() > maxLine)
            return Outcome::TooLong;
        // waitForReadyRead waits for new data only, so bytes that have already come in are checked
        // for first. When the wait fails, the deadline tells a timeout from a closed connection.
        if (socket.bytesAvailable() == 0
            && !socket.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))))
            return deadline.hasExpired() ? Outcome::TimedOut : Outcome::Closed;
        line->append(socket.readAll());
    }
    // Whatever follows the first newline is dropped: "ok\nrest" has it at index 2 and is cut to 3
    // bytes, "ok\n".
    line->truncate(line->indexOf('\n') + 1);
    return Outcome::Answered;
}

} // namespace LocalSocket
