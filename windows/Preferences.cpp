// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Preferences.h"

#include "OptionsWindow.h"
#include "rules/OptionsFile.h"
#include "rules/SafeFile.h"
#include "rules/SentenceFeed.h"

#include <QDir>
#include <QTimer>

Preferences::Preferences(SentenceFeed& feed, QObject* parent)
    : QObject(parent)
    , m_feed(feed)
{ }

Preferences::~Preferences() = default;

void Preferences::load(const QString& path)
{
    m_path = path;
    QStringList problems;
    m_options = OptionsFile::read(path, &problems);
    if (!problems.isEmpty())
        QTimer::singleShot(0, this, [this, problems] { emit problem(problems.join(QLatin1Char('\n'))); });
    emit changed(m_options);
}

void Preferences::set(const Options& options)
{
    if (options == m_options)
        return;
    m_options = options;
    emit changed(m_options);
    if (m_path.isEmpty())
        return;
    if (const Result written = OptionsFile::write(m_path, m_options); !written.ok)
        emit problem(QStringLiteral("The options could not be saved to %1: %2.")
                         .arg(QDir::toNativeSeparators(m_path), written.error));
}

void Preferences::setPauseOverFullScreen(bool on)
{
    Options options = m_options;
    options.pauseOverFullScreen = on;
    set(options);
}

void Preferences::showWindow()
{
    if (!m_window) {
        m_window = std::make_unique<OptionsWindow>();
        OptionsWindow* window = m_window.get();
        connect(window, &OptionsWindow::optionsChosen, this, &Preferences::set);
        connect(window, &OptionsWindow::listSaveRequested, this, [this, window](const QString& text) {
            if (const Result saved = m_feed.save(text); !saved.ok)
                window->showSaveProblem(QStringLiteral("Not saved: %1.").arg(saved.error));
        });
        const auto showState = [this, window] {
            window->showOptions(m_options, m_feed.path());
            window->showListState(m_feed.list());
        };
        connect(this, &Preferences::changed, window, showState);
        connect(&m_feed, &SentenceFeed::listChanged, window, showState);
        showState();
        QByteArray bytes;
        if (SafeFile::read(m_feed.path(), SentenceList::MaxFileBytes, bytes).ok)
            window->loadList(bytes);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}
