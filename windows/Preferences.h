// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/Options.h"

#include <QObject>
#include <memory>

class OptionsWindow;
class SeenRecord;
class QAction;
class SentenceFeed;

// The options beyond the settings file: in force, kept in their file, and edited in the options
// window (made on first use).
class Preferences final : public QObject {
    Q_OBJECT
public:
    explicit Preferences(SentenceFeed& feed, QObject* parent = nullptr);
    ~Preferences() override;

    // Reads the options file; every later change is written to it.
    void load(const QString& path);
    const Options& options() const { return m_options; }
    // Puts the options in force at once and writes them.
    void set(const Options& options);
    void setPauseOverFullScreen(bool on);

    // Start at login: whether the autostart entry exists is the whole state.
    void setAutostartEntryPath(const QString& path);
    bool startsAtLogin() const;
    void setStartAtLogin(bool on);

    // The pauses, offered in the options window too, so that the keyboard reaches them.
    void setPauseActions(const QList<QAction*>& actions) { m_pauseActions = actions; }

    // The flashes seen, shown on the options window's "Seen" page.
    void setSeenRecord(const SeenRecord* record);

    // Opens the options window and brings it to the front.
    void showWindow();
    OptionsWindow* window() const { return m_window.get(); }
    // The manual page, for the options window's Help.
    void showHelp();

signals:
    void changed(const Options& options);
    void startAtLoginChanged(bool on);
    // An option could not be read or saved.
    void problem(const QString& text);

private:
    void showSeen();

    SentenceFeed& m_feed;
    QString m_path;
    QString m_autostartPath;
    QList<QAction*> m_pauseActions;
    Options m_options;
    const SeenRecord* m_seen = nullptr;
    std::unique_ptr<OptionsWindow> m_window;
};
