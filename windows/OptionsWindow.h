// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/OptionsFile.h"

#include <QWidget>

class QAction;
class QButtonGroup;
class QCheckBox;
class QSpinBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class SeenChart;
class SeenCounts;
class QDate;
struct SentenceList;

// Why the flashes seen are not being kept in their file, when they are not.
struct SeenTrouble {
    QString path;
    QString why;
    bool fileUnreadable = false;
};

// The options beyond the settings window: where sentences come from, the days, the screens and
// the pause over full-screen windows. Every change applies at once.
class OptionsWindow final : public QWidget {
    Q_OBJECT
public:
    OptionsWindow();

    // Shows the options in force; path: the sentences file they lead to.
    void showOptions(const Options& options, const QString& path);
    // What became of the list file: how many sentences, or why it cannot be used.
    void showListState(const SentenceList& list);
    // Loads the list file into the editor.
    void loadList(const QByteArray& bytes);
    void showSaveProblem(const QString& text);
    void showStartAtLogin(bool on);
    // The "Seen" page: today's count, the last days, the most shown sentences.
    // problem: why the count is not kept in its file; empty while it is.
    void showSeen(const SeenCounts& counts, const QDate& today, const SeenTrouble& trouble = {});
    static constexpr int SeenDays = 14;
    // A Pause button whose menu holds these.
    void addPauseActions(const QList<QAction*>& actions);

signals:
    void optionsChosen(const Options& options);
    // The editor's text, to be written to the sentences file.
    void listSaveRequested(const QString& text);
    void startAtLoginChosen(bool on);
    void helpRequested();

private:
    Options chosenOptions() const;
    void chooseFile();
    void emitChosen();

    Options m_shown;
    bool m_showing = false;
    QRadioButton* m_singleOption;
    QRadioButton* m_listOption;
    QComboBox* m_orderList;
    QLineEdit* m_fileEdit;
    QPushButton* m_chooseFileButton;
    QPlainTextEdit* m_listEditor;
    QPushButton* m_saveListButton;
    QLabel* m_listStateLabel;
    QCheckBox* m_dayBoxes[7];
    QComboBox* m_showOnList;
    QCheckBox* m_barFitBox = nullptr;
    QCheckBox* m_pauseFullScreenBox;
    QSpinBox* m_idleMinutesBox = nullptr;
    QCheckBox* m_pauseDoNotDisturbBox = nullptr;
    QCheckBox* m_pauseKeptAwakeBox = nullptr;
    QCheckBox* m_startAtLoginBox;
    QPushButton* m_pauseButton;
    QTabWidget* m_pages = nullptr;
    QLabel* m_seenTodayLabel = nullptr;
    QLabel* m_seenProblemLabel = nullptr;
    SeenChart* m_seenChart = nullptr;
    QTreeWidget* m_mostShownList = nullptr;
};
