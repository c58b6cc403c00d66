// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FakeClock.h"
#include "rules/ChoiceTables.h"
#include "rules/RandomSource.h"
#include "windows/Badge.h"
#include "windows/MessageBar.h"
#include "windows/Messenger.h"
#include "windows/SettingsWindow.h"
#include "windows/Translations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

// Searches all descendants of parent for a T with this object name. A name that is not found ends
// the whole test program through qFatal, so callers need no null check.
template <typename T>
T* childNamed(const QObject* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child named %s", name);
    return child;
}

// A settings window and its messenger on a temporary settings file and a settable clock; the
// controls are found by their names, as a user finds them by their labels.
struct WindowFixture {
    // fileName: the settings file's path inside the temporary folder.
    explicit WindowFixture(const QByteArray* fileContent = nullptr, const char* fileName = "tavrinel.txt")
        : path(dir.filePath(QString::fromLatin1(fileName)))
    {
        // This body runs after all the members below are built, so the window and the messenger
        // already exist when the settings file is written; only a later read can see its content.
        installTranslations();
        if (fileContent) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(*fileContent);
        }
    }

    QByteArray fileBytes() const
    {
        // A file that cannot be opened reads as empty; fileExists() tells a missing file from an
        // empty one.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool fileExists() const { return QFile::exists(path); }

    Scheduler& scheduler() { return messenger.scheduler(); }
    MessageBar& bar() { return messenger.messageBar(); }
    QLabel* messageLabel() { return childNamed<QLabel>(&bar(), "messageLabel"); }
    // childNamed uses its parent without a null check, so call this only once the messenger has a
    // badge, for instance after toggle(2).
    QLabel* badgeCaption() { return childNamed<QLabel>(messenger.badge(), "badgeCaption"); }
    void toggle(int mode)
    {
        // 1 asks for the launch messages; any other number, such as 2, starts at once.
        messenger.toggle(mode == 1 ? Messenger::Start::WithLaunchMessages : Messenger::Start::AtOnce);
    }

    // Members are built in this order: dir gives path its folder, window takes tables and random,
    // and messenger takes nearly all of them. Moving one above something it uses would hand on an
    // object not yet built. Destruction runs backwards, so the messenger goes before the window,
    // and the folder is removed last.
    QTemporaryDir dir;
    QString path;
    FakeClock clock;
    RandomSource random{1};
    const ChoiceTables tables = buildChoiceTables();
    SettingsWindow window{tables, random};
    Messenger messenger{window, tables, clock, random, nullptr, path, dir.filePath("tavrinel-sentences.txt")};

    // These lookups run for every fixture, so a renamed control stops even the tests that never
    // touch it. The window owns the controls; the pointers hold only as long as it lives.
    QLabel* titleLabel = childNamed<QLabel>(&window, "titleLabel");
    QLabel* subtitleLabel = childNamed<QLabel>(&window, "subtitleLabel");
    QPushButton* helpButton = childNamed<QPushButton>(&window, "helpButton");
    QGroupBox* sentenceFrame = childNamed<QGroupBox>(&window, "sentenceFrame");
    QPushButton* fontButton = childNamed<QPushButton>(&window, "fontButton");
    QPushButton* readySentenceButton = childNamed<QPushButton>(&window, "readySentenceButton");
    QLineEdit* sentenceEdit = childNamed<QLineEdit>(&window, "sentenceEdit");
    QGroupBox* scheduleFrame = childNamed<QGroupBox>(&window, "scheduleFrame");
    QCheckBox* keepMinimizedBox = childNamed<QCheckBox>(&window, "keepMinimizedBox");
    QPushButton* defaultsButton = childNamed<QPushButton>(&window, "defaultsButton");
    QPushButton* applyButton = childNamed<QPushButton>(&window, "applyButton");
    QComboBox* intervalList = childNamed<QComboBox>(&window, "intervalList");
    QComboBox* displayTimeList = childNamed<QComboBox>(&window, "displayTimeList");
    QRadioButton* wholeDayOption = childNamed<QRadioButton>(&window, "wholeDayOption");
    QRadioButton* hourWindowOption = childNamed<QRadioButton>(&window, "hourWindowOption");
    QComboBox* fromHourList = childNamed<QComboBox>(&window, "fromHourList");
    QComboBox* toHourList = childNamed<QComboBox>(&window, "toHourList");
    QComboBox* positionList = childNamed<QComboBox>(&window, "positionList");
    QCheckBox* restartNextDayBox = childNamed<QCheckBox>(&window, "restartNextDayBox");
    QLabel* launchCaption = childNamed<QLabel>(&window, "launchCaption");
    QPushButton* startStopButton = childNamed<QPushButton>(&window, "startStopButton");
};

// The expected file, compared byte for byte: ten values, each on a line ended by CR LF, with the
// sentence in quotes.
inline const QByteArray DefaultFileBytes
    = "\"Tavrinel Messages Are Helpful\"\r\n1\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n"
      "#TRUE#\r\n#FALSE#\r\n";
