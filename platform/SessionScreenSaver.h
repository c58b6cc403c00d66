// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// The session's screen saver over D-Bus (the freedesktop interface, and GNOME's), where a session
// bus has one: active while the session is locked or blanked. Without a bus it is never active.
class SessionScreenSaver : public QObject {
    Q_OBJECT
public:
    explicit SessionScreenSaver(QObject* parent = nullptr);
    bool isActive() const { return m_active; }

private slots:
    void activeChanged(bool active);

private:
    void ask(const QString& service, const QString& path, const QString& interface);

    bool m_active = false;
};
