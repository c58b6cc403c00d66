#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

QString lockPathIn(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("tavrinel-messenger.lock"));
}

QString socketPathIn(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("tavrinel-messenger.socket"));
}

// The socket's permissions already keep other users out; the peer's credentials say so even
// where a folder is shared.
bool peerIsThisUser(const QLocalSocket& peer)
{
#if defined(Q_OS_LINUX)
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(static_cast<int>(peer.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == getuid();
#else
    Q_UNUSED(peer);
    return true;
#endif
}

// Whether the lock's holder is alive, for telling "none runs" from "one is starting".
bool lockHeld(const QString& lockPath)
{
    QLockFile lock(lockPath);
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return false;
#ifdef Q_OS_UNIX
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
#else
    return pid > 0;
#endif
}

} // namespace

SingleInstance::SingleInstance(const QString& folder)
    : m_lockPath(lockPathIn(folder))
    , m_socketPath(socketPathIn(folder))
    , m_lock(m_lockPath)
{
    QDir().mkpath(folder);
    // Held for the whole run, so never stale by age; a lock whose process is gone is still taken
    // over at once, so a crash never blocks the next start.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::becomeFirst()
{
    if (!m_lock.tryLock(0))
        return false;
    // The socket of a crashed run may still be there.
    QLocalServer::removeServer(m_socketPath);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = m_server->nextPendingConnection())
            serve(peer);
    });
    m_server->listen(m_socketPath);
    return true;
}

void SingleInstance::serve(QLocalSocket* peer)
{
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    if (!peerIsThisUser(*peer)) {
        peer->abort();
        return;
    }
    // A peer that says nothing must not hold its socket for ever.
    auto* idle = new QTimer(peer);
    idle->setSingleShot(true);
    connect(idle, &QTimer::timeout, peer, [peer] {
        if (peer->property("answered").toBool())
            peer->disconnectFromServer();
        else
            peer->abort();
    });
    idle->start(2000);
    const auto answer = [peer](const ControlReply& reply, bool closeNow = true) {
        peer->setProperty("answered", true);
        peer->write(ControlProtocol::encodeReply(reply));
        if (closeNow)
            peer->disconnectFromServer();
    };
    connect(peer, &QLocalSocket::readyRead, this, [this, peer, idle, answer] {
        if (peer->property("answered").toBool()) {
            // Closing with bytes unread would reset the connection before the peer read its
            // answer: what it still sends is dropped, up to a point, and it is closed once quiet.
            const qint64 dropped = peer->property("dropped").toLongLong() + peer->readAll().size();
            peer->setProperty("dropped", dropped);
            if (dropped > 16 * ControlProtocol::MaxLineBytes * 1024)
                peer->abort();
            else
                idle->start(200);
            return;
        }
        if (!peer->canReadLine()) {
            // Refused before reading further: a line never gets longer than the protocol's.
            if (peer->bytesAvailable() > ControlProtocol::MaxLineBytes) {
                answer({ControlResult::Refused, QStringLiteral("request too long"), {}}, false);
                peer->readAll();
                idle->start(200);
            }
            return;
        }
        const std::optional<ControlRequest> request
            = ControlProtocol::decodeRequest(peer->readLine(ControlProtocol::MaxLineBytes + 2));
        if (!request)
            answer({ControlResult::Refused, QStringLiteral("unknown request"), {}});
        else if (!m_handler)
            answer({ControlResult::Failed, QStringLiteral("the messenger is still starting"), {}});
        else
            answer(m_handler(*request));
    });
}

bool SingleInstance::askRunningToShow()
{
    // The first instance may be a moment away from listening.
    const QDeadlineTimer deadline(3000);
    while (!deadline.hasExpired()) {
        QString error;
        if (send(QFileInfo(m_lockPath).path(), {ControlAction::Show, 0}, 1000, &error))
            return true;
        QThread::msleep(50);
    }
    return false;
}

std::optional<ControlReply> SingleInstance::send(
    const QString& folder, const ControlRequest& request, int timeoutMs, QString* error)
{
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(socketPathIn(folder));
        if (socket.waitForConnected(std::max(1, static_cast<int>(deadline.remainingTime()))))
            break;
        // Nobody listens: none runs, unless one holds the lock and is about to listen.
        if (!lockHeld(lockPathIn(folder))) {
            *error = QString();
            return std::nullopt;
        }
        if (deadline.hasExpired()) {
            *error = QStringLiteral("the running messenger did not answer within %1 s").arg(timeoutMs / 1000.0);
            return std::nullopt;
        }
        QThread::msleep(20);
    }
    socket.write(ControlProtocol::encodeRequest(request));
    QByteArray line;
    while (!line.endsWith('\n')) {
        if (deadline.hasExpired()
            || !socket.waitForReadyRead(std::max(1, static_cast<int>(deadline.remainingTime())))) {
            if (socket.bytesAvailable() == 0) {
                *error = deadline.hasExpired()
                    ? QStringLiteral("the running messenger did not answer within %1 s").arg(timeoutMs / 1000.0)
                    : QStringLiteral("the running messenger closed the connection without an answer");
                return std::nullopt;
            }
        }
        line += socket.readAll();
        if (line.size() > 64 * 1024) {
            *error = QStringLiteral("the running messenger gave an answer too long to read");
            return std::nullopt;
        }
    }
    std::optional<ControlReply> reply = ControlProtocol::decodeReply(line);
    if (!reply)
        *error = QStringLiteral("the running messenger gave an answer that could not be read");
    return reply;
}
