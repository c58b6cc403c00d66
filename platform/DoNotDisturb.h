// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVariantMap>

class QDBusMessage;
class QDBusVariant;
class QProcess;

// The desktop's do-not-disturb switch, watched, never polled: the notifications server's
// "Inhibited" property (KDE Plasma's), dunst's "paused", Xfce's notifications server's switch in
// its settings store (xfconf), and GNOME's
// org.gnome.desktop.notifications show-banners (read through the gsettings tool, so that the
// program does not depend on GNOME's libraries; only where the tool and the schema are there).
class DoNotDisturb final : public QObject {
    Q_OBJECT
public:
    explicit DoNotDisturb(QObject* parent = nullptr);
    ~DoNotDisturb() override;

    // Starts watching; nothing is asked before, so that a program that does not use it pays nothing.
    void watch();
    bool isOn() const;

signals:
    void changed(bool on);

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void xfconfChanged(const QString& channel, const QString& property, const QDBusVariant& value);

private:
    void askInhibited();
    void askXfce();
    // Asks a switch once, asynchronously, into `source`.
    void ask(QDBusMessage call, bool& source);
    // One of the two sources changed; the switch is told when the whole changes.
    void set(bool& source, bool on);
    void readBanners();

    bool m_watching = false;
    bool m_inhibited = false;
    bool m_dunstPaused = false;
    bool m_xfceQuiet = false;
    bool m_bannersOff = false;
    QProcess* m_monitor = nullptr;
};
