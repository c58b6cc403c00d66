// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes its standard input to the messenger's per-user socket as it is, prints what comes back
// and ends when the messenger closes the connection (or after 5 s).
// Usage: channelpoke SOCKET < BYTES
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: channelpoke SOCKET < BYTES\n");
        return 2;
    }
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 2;
    const QByteArray bytes = input.readAll();
    QLocalSocket socket;
    socket.connectToServer(QString::fromLocal8Bit(argv[1]));
    if (!socket.waitForConnected(2000)) {
        std::fprintf(stderr, "channelpoke: %s\n", qPrintable(socket.errorString()));
        return 1;
    }
    // Written in pieces so that a peer that stops reading shows as a peer that closed.
    const QDeadlineTimer deadline(5000);
    qint64 written = 0;
    while (written < bytes.size() && socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
        const qint64 n = socket.write(bytes.mid(written, 4096));
        if (n < 0)
            break;
        written += n;
        socket.waitForBytesWritten(100);
    }
    QByteArray reply;
    while (socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(100);
        reply += socket.readAll();
    }
    reply += socket.readAll();
    std::fwrite(reply.constData(), 1, static_cast<size_t>(reply.size()), stdout);
    std::printf(
        "\nclosed after %lld of %lld bytes\n", static_cast<long long>(written), static_cast<long long>(bytes.size()));
    return 0;
}
