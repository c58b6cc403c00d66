#pragma once

#include "core/Scheduler.h"
#include "settings/SettingsFile.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class MsgForm;
class Toggle;
struct MessengerCore;

// The main window: the suggestion, the schedule and the commands. It owns the scheduler's timers.
class SettingsForm final : public QWidget {
    Q_OBJECT
public:
    static constexpr int InnerWidth = 509;
    static constexpr int InnerHeight = 513;

    SettingsForm(MessengerCore& core, QString settingsPath);
    ~SettingsForm() override;

    // The load event: prepares everything before the window first shows.
    void StartUp();
    // Puts the window at its designed place when that fits on the primary screen.
    void PlaceInitially();

    void InitLists();
    void SetDefaults();
    // False when the interval or display time could not be looked up (no selection); the old
    // values then stay in force.
    bool ApplySettings();
    void LoadSettings();
    SettingsFile::Result SaveSettings();

    // Commands of the buttons.
    void SetMessageFont();
    void ShowHelp();
    void ApplyChanges();
    void PickRandomSuggestion();

    static QString HelpText();
    QString SaveFailureText(const SettingsFile::Result& result) const;

    MessengerCore& Core() { return m_core; }
    Scheduler& Timers() { return m_scheduler; }
    MsgForm& MessageWindow() { return *m_msgForm; }
    Toggle& Toggler() { return *m_toggle; }
    const QString& SettingsPath() const { return m_settingsPath; }

    // How Set Font asks for a font; tests replace it.
    std::function<bool(QFont&, QColor&)> fontChooser;

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* cmdHelp;
    QGroupBox* Frame1;
    QPushButton* cmdFont;
    QPushButton* CommandRandom;
    QLineEdit* AutoSuggestion;
    QGroupBox* Frame2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label6;
    QLabel* Label7;
    QCheckBox* CheckClose;
    QPushButton* CommandSetDef;
    QPushButton* CommandApply;
    QComboBox* ComboDelay;
    QComboBox* ComboMs;
    QRadioButton* OptionWholeDay;
    QRadioButton* OptionTimely;
    QComboBox* ComboFrom;
    QComboBox* ComboTo;
    QComboBox* ComboPos;
    QCheckBox* CheckAutoRestart;
    QLabel* lblMsg;
    QPushButton* Action;

    // Brings the window back from wherever it is, minimized included.
    void BringToFront();

signals:
    void RunningChanged(bool running);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void CheckEndTime();
    void KeepMinimizedRule();

    MessengerCore& m_core;
    QString m_settingsPath;
    Scheduler m_scheduler;
    std::unique_ptr<MsgForm> m_msgForm;
    std::unique_ptr<Toggle> m_toggle;
};
