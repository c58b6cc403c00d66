#pragma once

#include <memory>

class SettingsForm;
class frmStop;

// Starts and stops the messenger, from the settings window (mode 1, with the launch messages)
// or from the badge (any other mode).
class Toggle {
public:
    static constexpr int LaunchMs = 2400;

    explicit Toggle(SettingsForm& form);
    ~Toggle();

    void ToggleMessenger(int mode);
    void PlayLaunchMessages();

    // Created by the first toggle; null before.
    frmStop* Indicator() const { return m_indicator.get(); }

private:
    frmStop& EnsureIndicator();

    SettingsForm& m_form;
    std::unique_ptr<frmStop> m_indicator;
};
