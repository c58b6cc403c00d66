// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

// A local stream socket that only its user reaches: the channel through which a later launch
// and the command line talk to the running messenger. On Unix a socket in the user's runtime
// folder, on plain system calls (Qt's own local socket would load Qt Network and, with it,
// Kerberos, for one line each way); elsewhere Qt's local socket.
namespace LocalSocket {

class Peer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // What has come in so far, taken out.
    virtual QByteArray takeAvailable() = 0;
    virtual void write(const QByteArray& bytes) = 0;
    // Closes once what was written has gone out and the other side has finished.
    virtual void closeAfterWriting() = 0;
    virtual void abort() = 0;
    // False where the other side is known to be another user.
    virtual bool isThisUser() const = 0;

signals:
    void readyRead();
    // The connection is over; the peer deletes itself afterwards.
    void closed();
};

class Server : public QObject {
    Q_OBJECT
public:
    // Connections held at once, at most: a client that opens more closes its own older ones.
    static constexpr std::size_t MaxPeers = 64;
    // A request not whole this long after its connection may be closed to make room.
    static constexpr qint64 SlowRequestMs = 250;

    using QObject::QObject;
    // Listens at path, taking the place of a socket a crashed run left; null when it cannot.
    static std::unique_ptr<Server> listen(const QString& path);

signals:
    void connected(LocalSocket::Peer* peer);
};

// Lets the process open as many files as the system allows it (the soft limit raised to the hard
// one), so that no client can take the display's connection or the files away.
void raiseDescriptorLimit();

// Busy: the listener's queue is full; Dropped: closed before the request was all sent or before
// a byte of the answer, which the listener does only to a request it has not read (asking again
// is safe); OtherUser: the socket is another user's.
enum class Outcome { Answered, NoListener, Busy, TimedOut, Dropped, Closed, TooLong, OtherUser };

// The client side: connects, writes the request and reads one line back (with its newline),
// all within timeoutMs.
Outcome exchange(const QString& path, const QByteArray& request, int timeoutMs, QByteArray* line, qsizetype maxLine);

} // namespace LocalSocket
