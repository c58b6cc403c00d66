// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RandomSource;
struct AppliedSettings;
struct ChoiceTables;

// The main window: the sentence, the schedule and the commands. It keeps its controls to itself;
// the messenger asks it for the choices and tells it how to look.
class SettingsWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int InnerWidth = 509;
    static constexpr int InnerHeight = 513;
    static constexpr int TypedSentenceMax = 80;

    SettingsWindow(const ChoiceTables& tables, RandomSource& random);
    ~SettingsWindow() override;

    // Puts the window at its designed place when that fits on the primary screen.
    void placeInitially();
    // Fills the lists from the tables, none selected, and gives the sentence box its start look.
    void fillLists();
    void setDefaults();

    // Copies the controls into settings. False when the interval or display time could not be
    // looked up (no selection); those values then stay as they were.
    bool readChoices(AppliedSettings& settings) const;
    // Shows what the settings file held, in file order, up to the first list position that does
    // not fit its list.
    void showLoaded(const QString& sentence, const AppliedSettings& settings);

    QString sentence() const;
    void setSentence(const QString& sentence);

    void setRunningLook(bool running);
    // Sets the line under the schedule and paints the window at once.
    void showLaunchCaption(const QString& caption);
    // Presses on Start are dropped while it is disabled.
    void setStartStopEnabled(bool enabled);
    bool startStopHasFocus() const;
    void focusStartStop();

    bool keepMinimized() const;
    void minimize();
    // A start that leaves the keyboard where it is: minimized, or not shown at all where the
    // window manager cannot minimize.
    void showMinimizedStart();
    // The due tick's rule: reads the box itself, so a change counts without Apply Changes.
    void minimizeIfKeptMinimized();
    // Brings the window back from wherever it is, minimized included.
    void bringToFront();

    // The message's look, which Set Font starts from.
    void setMessageLook(const QFont& font, const QColor& color);
    // How Set Font asks for a font; tests replace it.
    void setFontChooser(std::function<bool(QFont&, QColor&)> chooser) { m_fontChooser = std::move(chooser); }

    static QString helpText();
    // A message box over the window, for what went wrong.
    void showProblem(const QString& text);

signals:
    void startStopClicked();
    void applyRequested();
    void fontDialogOpenChanged(bool open);
    void messageLookChosen(const QFont& font, const QColor& color);
    void optionsRequested();
    // The keep-minimized box, which counts at the next due tick without Apply Changes.
    void keepMinimizedChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void checkEndTime();
    void chooseFont();
    void showHelp();
    void requestApply();
    void pickReadySentence();
    void sentenceEdited(const QString& text);

    const ChoiceTables& m_tables;
    RandomSource& m_random;
    std::function<bool(QFont&, QColor&)> m_fontChooser;
    QFont m_messageFont;
    QColor m_messageColor;

    QLabel* m_titleLabel = nullptr;
    QLabel* m_subtitleLabel = nullptr;
    QPushButton* m_optionsButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    QGroupBox* m_sentenceFrame = nullptr;
    QPushButton* m_fontButton = nullptr;
    QPushButton* m_readySentenceButton = nullptr;
    QLineEdit* m_sentenceEdit = nullptr;
    QGroupBox* m_scheduleFrame = nullptr;
    QLabel* m_intervalLabel = nullptr;
    QLabel* m_displayTimeLabel = nullptr;
    QLabel* m_toLabel = nullptr;
    QLabel* m_positionLabel = nullptr;
    QCheckBox* m_keepMinimizedBox = nullptr;
    QPushButton* m_defaultsButton = nullptr;
    QPushButton* m_applyButton = nullptr;
    QComboBox* m_intervalList = nullptr;
    QComboBox* m_displayTimeList = nullptr;
    QRadioButton* m_wholeDayOption = nullptr;
    QRadioButton* m_hourWindowOption = nullptr;
    QComboBox* m_fromHourList = nullptr;
    QComboBox* m_toHourList = nullptr;
    QComboBox* m_positionList = nullptr;
    QCheckBox* m_restartNextDayBox = nullptr;
    QLabel* m_launchCaption = nullptr;
    QPushButton* m_startStopButton = nullptr;
};
