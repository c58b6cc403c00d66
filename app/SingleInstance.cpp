#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>

SingleInstance::SingleInstance(const QString& folder)
    : m_lockPath(QDir(folder).filePath(QStringLiteral("tavrinel-messenger.lock")))
    , m_socketPath(QDir(folder).filePath(QStringLiteral("tavrinel-messenger.socket")))
    , m_lock(m_lockPath)
{
    QDir().mkpath(folder);
    // Held for the whole run, so never stale by age; a lock whose process is gone is still taken
    // over at once, so a crash never blocks the next start.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::isFirst()
{
    if (m_lock.tryLock(0)) {
        // The socket of a crashed run may still be there.
        QLocalServer::removeServer(m_socketPath);
        m_server = std::make_unique<QLocalServer>();
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* peer = m_server->nextPendingConnection()) {
                connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
                connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                    if (peer->readAll().contains("show"))
                        emit showRequested();
                });
            }
        });
        m_server->listen(m_socketPath);
        return true;
    }
    // Even when nobody answers, a second messenger must not start.
    askRunningToShow();
    return false;
}

bool SingleInstance::askRunningToShow()
{
    // The first instance may be a moment away from listening.
    const QDeadlineTimer deadline(3000);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(500)) {
            socket.write("show\n");
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}
