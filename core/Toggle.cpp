#include "Toggle.h"

#include "core/Clock.h"
#include "core/MessengerCore.h"
#include "core/MsgForm.h"
#include "core/ScheduleRules.h"
#include "core/platform/WindowSystem.h"
#include "indicator/frmStop.h"
#include "settings/MessageBox.h"
#include "settings/SettingsForm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

Toggle::Toggle(SettingsForm& form)
    : m_form(form)
{ }

Toggle::~Toggle() = default;

frmStop& Toggle::EnsureIndicator()
{
    if (!m_indicator) {
        m_indicator = std::make_unique<frmStop>();
        QObject::connect(m_indicator.get(), &frmStop::clicked, &m_form, [this] { ToggleMessenger(2); });
        QObject::connect(m_indicator.get(), &frmStop::faceDoubleClicked, &m_form, [this] {
            m_form.show();
            m_form.raise();
            m_form.activateWindow();
        });
    }
    return *m_indicator;
}

void Toggle::ToggleMessenger(int mode)
{
    MessengerCore& core = m_form.Core();
    MessengerState& state = core.state;
    frmStop& indicator = EnsureIndicator();

    if (state.Running) {
        state.Running = false;
        m_form.Action->setText(QStringLiteral("Start"));
        indicator.SetRunningLook(false);
        m_form.Timers().Timer1.stop();
        emit m_form.RunningChanged(false);
        return;
    }

    if (state.FirstRun) {
        m_form.ApplySettings();
        state.FirstRun = false;
    }
    if (m_form.AutoSuggestion->text().isEmpty()) {
        ShowMessage(&m_form, QStringLiteral("Please enter your autosuggestion"));
        return;
    }
    // Only a damaged settings file gets here: refuse rather than flash every tick or never hide.
    if (!ScheduleRules::TimingUsable(core.applied)) {
        ShowMessage(&m_form,
            QStringLiteral("Please choose how often the message shows (\"Show every\") and for how "
                           "long (\"For\"), then press Apply Changes."));
        return;
    }

    indicator.SetRunningLook(true);
    // Seen from the first start on, so the messenger can always be stopped from it.
    if (!indicator.isVisible())
        indicator.show();
    MsgForm& message = m_form.MessageWindow();
    message.setEnabled(false);
    message.SetText(m_form.AutoSuggestion->text());
    // A press on Start or on the badge made while the launch plays would otherwise wait in the
    // queue and stop the messenger the moment it starts.
    const bool launch = mode == 1;
    const bool actionHadFocus = m_form.Action->hasFocus();
    if (launch) {
        m_form.Action->setEnabled(false);
        indicator.setEnabled(false);
        PlayLaunchMessages();
    }
    m_form.Action->setText(QStringLiteral("Stop"));
    state.Running = true;
    state.StartDate = core.clock.Today();
    m_form.repaint();
    const SettingsFile::Result saved = m_form.SaveSettings();
    m_form.Timers().Timer1.start();
    emit m_form.RunningChanged(true);
    if (!saved.ok)
        ShowMessage(&m_form, m_form.SaveFailureText(saved));
    if (launch) {
        QCoreApplication::processEvents();
        m_form.Action->setEnabled(true);
        indicator.setEnabled(true);
        if (actionHadFocus)
            m_form.Action->setFocus();
    }
    if (m_form.CheckClose->checkState() == Qt::Checked)
        m_form.setWindowState(m_form.windowState() | Qt::WindowMinimized);
}

void Toggle::PlayLaunchMessages()
{
    // Blocks on purpose: nothing else runs until the messenger is launched, so each step is
    // painted and pushed to the display by hand.
    const auto step = [this](const QString& caption, unsigned long waitMs) {
        m_form.lblMsg->setText(caption);
        m_form.repaint();
        WindowSystem::Flush();
        QThread::msleep(waitMs);
    };
    QString caption = QStringLiteral("Launching Messenger");
    step(caption, 400);
    for (int i = 0; i < 3; ++i) {
        caption += QLatin1Char('.');
        step(caption, 400);
    }
    step(QStringLiteral("Messenger Launched"), 500);
    step(QString(), 300);
}
