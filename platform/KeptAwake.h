// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Whether an application has asked the session to keep the screen awake (a video, a
// presentation), as the session manager of GNOME, MATE and Cinnamon tells it: its idle
// inhibitors, those that the freedesktop ScreenSaver's callers get through it included. Watched,
// never polled. Where no such manager runs, nothing is ever kept awake.
class KeptAwake final : public QObject {
    Q_OBJECT
public:
    explicit KeptAwake(QObject* parent = nullptr);
    ~KeptAwake() override;

    // Starts watching; nothing is asked before, so that a program that does not use it pays nothing.
    void watch();
    bool isOn() const { return m_on; }

signals:
    void changed(bool on);

private slots:
    void inhibitorsChanged();

private:
    void set(bool on);

    bool m_watching = false;
    bool m_on = false;
};
