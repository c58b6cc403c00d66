#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A Wayland socket in front of the compositor's that passes everything through, file descriptors
too, and closes its connections when told: as a client sees the compositor closing its connection.

Usage: wayproxy.py LISTEN-PATH COMPOSITOR-PATH; prints "ready", then "accepted N" for each client;
reads commands from standard input: "drop" closes the connections and keeps listening, "close"
closes them and the socket too, so that no client can connect again ("dropped N", "closed")."""
import os
import selectors
import socket
import sys

listen_path, upstream_path = sys.argv[1], sys.argv[2]
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listener.bind(listen_path)
listener.listen()
selector = selectors.DefaultSelector()
selector.register(listener, selectors.EVENT_READ, "listen")
selector.register(sys.stdin, selectors.EVENT_READ, "command")
peers = {}  # socket -> the socket at the other end
accepted = 0


def say(line):
    print(line, flush=True)


def drop():
    for sock in list(peers):
        selector.unregister(sock)
        sock.close()
    peers.clear()


say("ready")
while True:
    for key, _ in selector.select():
        if key.data == "listen":
            client, _ = listener.accept()
            upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            upstream.connect(upstream_path)
            peers[client], peers[upstream] = upstream, client
            selector.register(client, selectors.EVENT_READ, "peer")
            selector.register(upstream, selectors.EVENT_READ, "peer")
            accepted += 1
            say(f"accepted {accepted}")
        elif key.data == "command":
            command = sys.stdin.readline().strip()
            if command in ("drop", "close"):
                count = len(peers) // 2
                drop()
                say(f"dropped {count}")
            if command == "close" or command == "":
                selector.unregister(listener)
                listener.close()
                os.unlink(listen_path)
                say("closed")
                if command == "":
                    sys.exit(0)
                selector.unregister(sys.stdin)
        elif key.fileobj in peers:
            sock = key.fileobj
            other = peers[sock]
            try:
                data, fds, _, _ = socket.recv_fds(sock, 65536, 32)
            except OSError:
                data, fds = b"", []
            if not data:
                # One end went: the other is closed too, as the compositor would.
                for end in (sock, other):
                    selector.unregister(end)
                    end.close()
                    del peers[end]
                continue
            sent = socket.send_fds(other, [data], fds)
            other.sendall(data[sent:])
            for fd in fds:
                os.close(fd)
