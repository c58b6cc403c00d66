// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SentenceFeed.h"

#include "Logging.h"
#include "SafeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

// Hands out the sentence for each flash, from a list file watched on disk or from the caller's
// fallback. setOptions() turns the options into m_watched, empty when no list is used, and watch()
// starts over only when that changes. Watcher signals and save() lead to reread(), which refills
// m_list and passes usable sentences to m_order, from which next() draws. The random source is
// held by reference and must outlive the object.
SentenceFeed::SentenceFeed(RandomSource& random, QString defaultPath, QObject* parent)
    : QObject(parent)
    , m_random(random)
    , m_defaultPath(std::move(defaultPath))
    , m_order(random)
{ }

QString SentenceFeed::path() const
{
    return m_options.sentencesFile.isEmpty() ? m_defaultPath : m_options.sentencesFile;
}

void SentenceFeed::setOptions(const Options& options)
{
    m_options = options;
    // Set before the early return, so a change of order alone takes effect without reading the
    // file again.
    m_order.setShuffled(options.sentenceOrder == SentenceOrdering::Shuffle);
    const QString wanted = options.sentenceSource == SentenceSource::List ? path() : QString();
    if (wanted == m_watched)
        return;
    m_watched = wanted;
    watch();
}

SentenceList SentenceFeed::list() const
{
    // m_list is empty while no list is used, so the file is read afresh at each call.
    return usesList() ? m_list : SentenceList::read(path());
}

void SentenceFeed::watch()
{
    m_watcher.reset();
    // An empty stamp matches no file, so the reread() below does read; an empty m_problemSaid lets
    // a fault be told anew for the new path.
    m_stamp.clear();
    m_problemSaid.clear();
    m_list = {};
    if (m_watched.isEmpty()) {
        emit listChanged();
        return;
    }
    m_watcher = std::make_unique<QFileSystemWatcher>();
    connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, this, &SentenceFeed::reread);
    connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, &SentenceFeed::reread);
    // Editors often write a new file in place of the old one, which ends a watch on the file; the
    // folder's watch sees the new one come.
    m_watcher->addPath(QFileInfo(m_watched).absolutePath());
    reread();
}

void SentenceFeed::reread()
{
    const QFileInfo info(m_watched);
    // The folder changes with every file in it: read only when this one did.
    const QString stamp = info.exists()
        ? QStringLiteral("%1 %2 %3").arg(info.lastModified().toMSecsSinceEpoch()).arg(info.size()).arg(info.isFile())
        : QStringLiteral("none");
    if (stamp == m_stamp)
        return;
    m_stamp = stamp;
    // A file that was replaced has dropped out of files(). It is added again so that later edits
    // in place are noticed.
    if (info.isFile() && m_watcher && !m_watcher->files().contains(m_watched))
        m_watcher->addPath(m_watched);
    m_list = SentenceList::read(m_watched);
    qCDebug(lcSentences) << "read" << m_watched << m_list.sentences.size() << "sentences" << m_list.problem;
    emit listChanged();
    // While a list is unusable m_order keeps the old sentences, so if the same list comes back the
    // round goes on where it stopped.
    if (m_list.usable()) {
        m_order.setSentences(m_list.sentences);
        m_problemSaid.clear();
        return;
    }
    if (m_list.problem == m_problemSaid)
        return;
    m_problemSaid = m_list.problem;
    const QString text = QCoreApplication::translate("SentenceFeed",
        "The sentences file %1 cannot be used: %2. The sentence of the settings window is flashed until it can.")
                             .arg(QDir::toNativeSeparators(m_watched), m_list.problem);
    // Said from the event loop, not from inside whatever made it read.
    QTimer::singleShot(0, this, [this, text] { emit problem(text); });
}

QString SentenceFeed::next(const QString& fallback)
{
    return usesList() && m_list.usable() ? m_order.next() : fallback;
}

Result SentenceFeed::save(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Checked by the same parse() that reads the file, and before the write, so a refused edit
    // leaves the old file in place.
    const SentenceList edited = SentenceList::parse(bytes);
    if (!edited.usable())
        return Result::failure(edited.problem);
    const Result written = SafeFile::write(path(), bytes);
    if (!written.ok)
        return written;
    // Does not wait for the watcher; its later signal finds the stamp unchanged and does nothing.
    if (usesList())
        reread();
    else
        emit listChanged();
    return written;
}
