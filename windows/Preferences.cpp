// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Preferences.h"

#include "OptionsWindow.h"
#include "rules/Autostart.h"
#include "rules/Clock.h"
#include "rules/Logging.h"
#include "rules/OptionsFile.h"
#include "rules/SafeFile.h"
#include "rules/SeenRecord.h"
#include "rules/SentenceFeed.h"

#include <QDesktopServices>
#include <QDir>
#include <QTimer>
#include <QUrl>

Preferences::Preferences(SentenceFeed& feed, QObject* parent)
    : QObject(parent)
    , m_feed(feed)
{ }

// Defaulted here rather than in the header, because unique_ptr needs the full OptionsWindow type
// to delete it and the header only declares the class.
Preferences::~Preferences() = default;

void Preferences::load(const QString& path)
{
    m_path = path;
    QStringList problems;
    m_options = OptionsFile::read(path, &problems);
    // Read problems wait for the event loop, so they are emitted after load() has returned and a
    // slot connected right after the call still gets them. The changed signal below goes out at
    // once.
    if (!problems.isEmpty())
        QTimer::singleShot(0, this, [this, problems] { emit problem(problems.join(QLatin1Char('\n'))); });
    emit changed(m_options);
}

void Preferences::set(const Options& options)
{
    // Equal options end here, with no signal and no write, so a window echoing back what it was
    // just shown starts no loop.
    if (options == m_options)
        return;
    // Stored before the signal, so a slot that calls options() sees the new values. They stay in
    // force when the write below fails, or when no path has been loaded.
    m_options = options;
    emit changed(m_options);
    if (m_path.isEmpty())
        return;
    if (const Result written = OptionsFile::write(m_path, m_options); !written.ok)
        emit problem(
            tr("The options could not be saved to %1: %2.").arg(QDir::toNativeSeparators(m_path), written.error));
}

void Preferences::setPauseOverFullScreen(bool on)
{
    // Work on a copy: changing m_options directly would make set() find no difference and return
    // without signal or write.
    Options options = m_options;
    options.pauseOverFullScreen = on;
    set(options);
}

void Preferences::setAutostartEntryPath(const QString& path)
{
    m_autostartPath = path;
    // A failed renewal is only logged, and the path stays set for later calls.
    if (const Result renewed = Autostart::renew(path); !renewed.ok)
        qCWarning(lcFiles) << "the start-at-login entry was not renewed:" << renewed.error;
}

bool Preferences::startsAtLogin() const
{
    return !m_autostartPath.isEmpty() && Autostart::isEnabled(m_autostartPath);
}

void Preferences::setStartAtLogin(bool on)
{
    if (m_autostartPath.isEmpty())
        return;
    // If enabling fails and no entry exists, the signal below carries false, which puts the
    // window's box back to off before the problem is told.
    const Result result = on ? Autostart::enable(m_autostartPath) : Autostart::disable(m_autostartPath);
    // The entry on disk is the state, whatever happened.
    emit startAtLoginChanged(startsAtLogin());
    if (!result.ok)
        emit problem((on ? tr("The start-at-login entry %1 could not be written: %2.")
                         : tr("The start-at-login entry %1 could not be removed: %2."))
                         .arg(QDir::toNativeSeparators(m_autostartPath), result.error));
}

void Preferences::showHelp()
{
    // The manual page where the desktop can show one; otherwise where to find it.
    if (QDesktopServices::openUrl(QUrl(QStringLiteral("man:tavrinel-messenger(1)"))))
        return;
    emit problem(tr("Every option is described in the manual page: run \"man tavrinel-messenger\" in a "
                    "terminal, or see \"Options\" in /usr/share/doc/tavrinel-messenger/README.md."));
}

// The record is not owned and must outlive its use here. Set it before the window is first opened:
// showWindow() connects to its changes only while building the window.
void Preferences::setSeenRecord(const SeenRecord* record)
{
    m_seen = record;
}

void Preferences::showSeen()
{
    if (m_seen && m_window)
        m_window->showSeen(
            m_seen->counts(), m_seen->clock().today(), {m_seen->path(), m_seen->problemText(), m_seen->keptAside()});
}

void Preferences::showWindow()
{
    // Built once and then kept, so the connections below are not made twice.
    if (!m_window) {
        m_window = std::make_unique<OptionsWindow>();
        m_window->addPauseActions(m_pauseActions);
        OptionsWindow* window = m_window.get();
        connect(window, &OptionsWindow::optionsChosen, this, &Preferences::set);
        connect(window, &OptionsWindow::listSaveRequested, this, [this, window](const QString& text) {
            if (const Result saved = m_feed.save(text); !saved.ok)
                window->showSaveProblem(tr("Not saved: %1.").arg(saved.error));
        });
        const auto showState = [this, window] {
            window->showOptions(m_options, m_feed.path());
            window->showListState(m_feed.list());
        };
        connect(this, &Preferences::changed, window, showState);
        connect(&m_feed, &SentenceFeed::listChanged, window, showState);
        connect(window, &OptionsWindow::startAtLoginChosen, this, &Preferences::setStartAtLogin);
        connect(this, &Preferences::startAtLoginChanged, window, &OptionsWindow::showStartAtLogin);
        connect(window, &OptionsWindow::helpRequested, this, &Preferences::showHelp);
        // Signals sent before the window existed never reached it, so the first fill is done by
        // hand.
        showState();
        window->showStartAtLogin(startsAtLogin());
        if (m_seen)
            connect(m_seen, &SeenRecord::changed, window, [this] { showSeen(); });
        QByteArray bytes;
        // A failed read leaves the editor unloaded and is not reported here; showState() has
        // already passed on the list's state.
        if (SafeFile::read(m_feed.path(), SentenceList::MaxFileBytes, bytes).ok)
            window->loadList(bytes);
    }
    // Today may have become another day since it was last shown.
    showSeen();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
