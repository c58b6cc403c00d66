/*
 * Gives each test its own folder, core and settings window, and reads back the bytes the window
 * saved. Without file content, the settings file is missing until something saves it.
 */
#pragma once

#include "FakeClock.h"
#include "core/MessengerCore.h"
#include "core/MsgForm.h"
#include "core/RandomSource.h"
#include "settings/SettingsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

// A settings window on a temporary settings file and a settable clock.
struct FormFixture {
    explicit FormFixture(const QByteArray* fileContent = nullptr)
    {
        // The members, form included, are built before this body runs, so only a later read, such
        // as one in StartUp(), can see the file.
        if (fileContent) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(*fileContent);
        }
    }

    QByteArray FileBytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool FileExists() const { return QFile::exists(path); }

    // Order matters: path needs dir, core needs clock and random, and form needs core and path.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("tavrinel.txt"));
    FakeClock clock;
    RandomSource random{1};
    MessengerCore core{clock, random};
    SettingsForm form{core, path};
};

inline const QByteArray DefaultFileBytes
    = "\"Tavrinel Messages Are Helpful\"\r\n1\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n"
      "#TRUE#\r\n#FALSE#\r\n";
