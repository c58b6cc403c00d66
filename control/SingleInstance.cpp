// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include "rules/Logging.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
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
#elif defined(Q_OS_WIN)
    // A process that ended (a hard kill, a crash) leaves its lock behind: alive only if it runs.
    if (pid <= 0)
        return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
#else
    return pid > 0;
#endif
}

} // namespace

SingleInstance::SingleInstance(const QString& folder)
    : m_folder(folder)
    , m_lock(lockPathIn(folder))
{
    QDir().mkpath(folder);
    // Held for the whole run, so never stale by age; a lock whose process is gone is still taken
    // over at once, so a crash never blocks the next start.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::becomeFirst()
{
    if (!m_lock.tryLock(0))
        return false;
    m_server = LocalSocket::Server::listen(socketPathIn(m_folder));
    if (m_server)
        connect(m_server.get(), &LocalSocket::Server::connected, this, &SingleInstance::serve);
    return true;
}

void SingleInstance::serve(LocalSocket::Peer* peer)
{
    if (!peer->isThisUser()) {
        peer->abort();
        return;
    }
    // A peer that says nothing must not hold its socket for ever.
    auto* idle = new QTimer(peer);
    idle->setSingleShot(true);
    connect(idle, &QTimer::timeout, peer, &LocalSocket::Peer::abort);
    idle->start(2000);
    auto buffer = std::make_shared<QByteArray>();
    auto answered = std::make_shared<bool>(false);
    const auto answer = [peer, answered](const ControlReply& reply) {
        *answered = true;
        peer->write(ControlProtocol::encodeReply(reply));
        peer->closeAfterWriting();
    };
    connect(peer, &LocalSocket::Peer::readyRead, this, [this, peer, buffer, answered, answer] {
        *buffer += peer->takeAvailable();
        // After the answer, what still comes is dropped until the other side closes.
        if (*answered) {
            buffer->clear();
            return;
        }
        const qsizetype end = buffer->indexOf('\n');
        if (end < 0) {
            // Refused before reading further: a line never gets longer than the protocol's.
            if (buffer->size() > ControlProtocol::MaxLineBytes)
                answer({ControlResult::Refused, QStringLiteral("request too long"), {}});
            return;
        }
        const std::optional<ControlRequest> request = ControlProtocol::decodeRequest(buffer->left(end + 1));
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
        if (send(m_folder, {ControlAction::Show, 0}, 1000).result.ok)
            return true;
        QThread::msleep(50);
    }
    return false;
}

SingleInstance::Delivery SingleInstance::send(const QString& folder, const ControlRequest& request, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const auto failed = [](const QString& why) { return Delivery{Result::failure(why), false, {}}; };
    const QString late = QStringLiteral("the running messenger did not answer within %1 s").arg(timeoutMs / 1000.0);
    const QString closed = QStringLiteral("the running messenger closed the connection without an answer");
    for (;;) {
        QByteArray line;
        const LocalSocket::Outcome outcome
            = LocalSocket::exchange(socketPathIn(folder), ControlProtocol::encodeRequest(request),
                static_cast<int>(std::max<qint64>(1, deadline.remainingTime())), &line, 64 * 1024);
        switch (outcome) {
        case LocalSocket::Outcome::Answered:
            if (std::optional<ControlReply> reply = ControlProtocol::decodeReply(line))
                return {Result::success(), false, *reply};
            return failed(QStringLiteral("the running messenger gave an answer that could not be read"));
        case LocalSocket::Outcome::TimedOut:
            return failed(late);
        case LocalSocket::Outcome::Dropped:
            // Put aside unread while many held connections at once: asked again.
            if (deadline.hasExpired())
                return failed(closed);
            QThread::msleep(10);
            continue;
        case LocalSocket::Outcome::Closed:
            return failed(closed);
        case LocalSocket::Outcome::TooLong:
            return failed(QStringLiteral("the running messenger gave an answer too long to read"));
        case LocalSocket::Outcome::OtherUser:
            qCWarning(lcControl) << "the socket in" << folder << "belongs to another user";
            return failed(QStringLiteral("the socket %1 belongs to another user; it was not believed")
                              .arg(QDir::toNativeSeparators(socketPathIn(folder))));
        case LocalSocket::Outcome::Busy:
            // Its queue is full: many asking at once. Asked again until the time is up.
            if (deadline.hasExpired())
                return failed(QStringLiteral("the running messenger is busy with other requests; try again"));
            QThread::msleep(10);
            continue;
        case LocalSocket::Outcome::NoListener:
            break;
        }
        // Nobody listens: none runs, unless one holds the lock and is about to listen.
        if (!lockHeld(lockPathIn(folder)))
            return {Result::failure(QStringLiteral("no messenger runs")), true, {}};
        if (deadline.hasExpired())
            return failed(late);
        QThread::msleep(20);
    }
}
