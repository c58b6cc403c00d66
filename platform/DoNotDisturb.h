// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVariantMap>
#include <vector>

class QDBusMessage;
class QDBusVariant;
class QProcess;

// The desktop's do-not-disturb switch: the notifications server's "Inhibited" property (KDE
// Plasma's), dunst's "paused", Xfce's notifications server's switch in its settings store
// (xfconf), and the GSettings keys of GNOME, MATE and Cinnamon (read through the gsettings tool, so
// that the program does not depend on their libraries; only where the tool and the schema are
// there), all watched, never polled. mako tells no change of its modes: it is asked at each due
// tick instead, only while it is the server, so that its answer is in by the flash.
class DoNotDisturb final : public QObject {
    Q_OBJECT
public:
    explicit DoNotDisturb(QObject* parent = nullptr);
    ~DoNotDisturb() override;

    // Starts watching; nothing is asked before, so that a program that does not use it pays nothing.
    void watch();
    bool isOn() const;
    // A flash is coming: what cannot be watched is asked now.
    void askAhead();

signals:
    void changed(bool on);

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void xfconfChanged(const QString& channel, const QString& property, const QDBusVariant& value);

private:
    void askInhibited();
    void askXfce();
    void askMako();
    // Asks a switch once, asynchronously, into `source`.
    void ask(QDBusMessage call, bool& source);
    // One of the two sources changed; the switch is told when the whole changes.
    void set(bool& source, bool on);
    void readKeys();

    bool m_watching = false;
    bool m_inhibited = false;
    bool m_dunstPaused = false;
    bool m_xfceQuiet = false;
    bool m_makoServer = false;
    bool m_makoQuiet = false;
    // One for each GSettings key in the table of the .cpp.
    bool m_keysQuiet[3] = {};
    std::vector<QProcess*> m_monitors;
};
