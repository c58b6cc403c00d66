// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalSocket.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>

namespace LocalSocket {

namespace {

class QtPeer final : public Peer {
public:
    explicit QtPeer(QLocalSocket* socket)
        : m_socket(socket)
    {
        // The peer takes the socket over from the server that made it, so the two are destroyed
        // together.
        m_socket->setParent(this);
        connect(m_socket, &QLocalSocket::readyRead, this, &Peer::readyRead);
        connect(m_socket, &QLocalSocket::disconnected, this, [this] {
            emit closed();
            // Deferred, so that the slots connected to closed() can still use the peer.
            deleteLater();
        });
    }
    QByteArray takeAvailable() override { return m_socket->readAll(); }
    void write(const QByteArray& bytes) override { m_socket->write(bytes); }
    // Qt sends what is still buffered before it disconnects, whereas abort() drops it.
    void closeAfterWriting() override { m_socket->disconnectFromServer(); }
    void abort() override { m_socket->abort(); }
    // The pipe's security settings keep other users out.
    bool isThisUser() const override { return true; }

private:
    QLocalSocket* m_socket;
};

class QtServer final : public Server {
public:
    QtServer()
    {
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QLocalSocket* socket = m_server.nextPendingConnection())
                emit connected(new QtPeer(socket));
        });
    }
    QLocalServer m_server;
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
