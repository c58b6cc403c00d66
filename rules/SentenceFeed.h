// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Options.h"
#include "Result.h"
#include "SentenceList.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <memory>

class RandomSource;

// Where each flash's sentence comes from: the sentence the messenger was started with, or the
// user's list file, followed whenever it changes and taken in turn or shuffled. A list that cannot
// be used is said once, and the started sentence flashes meanwhile.
class SentenceFeed final : public QObject {
    Q_OBJECT
public:
    SentenceFeed(RandomSource& random, QString defaultPath, QObject* parent = nullptr);

    // Follows the options' source, order and file.
    void setOptions(const Options& options);
    // The list file the options lead to, used or not.
    QString path() const;
    bool usesList() const { return !m_watched.isEmpty(); }
    // The list as last read, with why it cannot be used if so; read now when no list is used.
    SentenceList list() const;

    // The next flash's sentence; fallback where no usable list is in use.
    QString next(const QString& fallback);

    // Writes the list as edited; a list that could not be used is not written.
    Result save(const QString& text);

signals:
    void listChanged();
    // A list that cannot be used, said once for each new fault.
    void problem(const QString& text);

private:
    void watch();
    void reread();

    RandomSource& m_random;
    QString m_defaultPath;
    Options m_options;
    QString m_watched;
    SentenceList m_list;
    SentenceOrder m_order;
    QString m_problemSaid;
    QString m_stamp;
    // Made only when a list is used: an idle watcher still takes memory.
    std::unique_ptr<QFileSystemWatcher> m_watcher;
};
