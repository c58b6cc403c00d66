#include "Messenger.h"

#include "Badge.h"
#include "MessageBar.h"
#include "MessageBox.h"
#include "SettingsWindow.h"
#include "platform/WindowSystem.h"
#include "rules/Clock.h"
#include "rules/RandomSource.h"
#include "rules/ScheduleRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

Messenger::Messenger(SettingsWindow& window, const ChoiceTables& tables, const Clock& clock, RandomSource& random,
    RefreshClock* refreshClock, QString settingsPath)
    : m_window(window)
    , m_clock(clock)
    , m_random(random)
    , m_settingsPath(std::move(settingsPath))
    , m_scheduler(m_settings, tables, clock, this)
    , m_bar(std::make_unique<MessageBar>(m_settings, random))
{
    m_scheduler.setDisplay(m_bar.get());
    m_scheduler.setRefreshClock(refreshClock);
    m_scheduler.setRefreshClock(refreshClock);
    m_scheduler.setDueTickHook([this] { m_window.minimizeIfKeptMinimized(); });
    connect(&m_window, &SettingsWindow::startStopClicked, this, [this] { toggle(Start::WithLaunchMessages); });
    connect(&m_window, &SettingsWindow::applyRequested, this, &Messenger::applyChanges);
    connect(&m_window, &SettingsWindow::fontDialogOpenChanged, this, [this](bool open) { m_scheduler.setHeld(open); });
    connect(&m_window, &SettingsWindow::messageLookChosen, m_bar.get(), &MessageBar::setMessageFont);
}

Messenger::~Messenger() = default;

void Messenger::startUp()
{
    m_random.seed(RandomSource::clockSeed());
    m_bar->applyInitialStyle();
    m_window.setMessageLook(m_bar->messageFont(), m_bar->messageColor());
    m_window.fillLists();
    if (SettingsFile::isMissingOrEmpty(m_settingsPath)) {
        m_window.setDefaults();
        m_firstRun = true;
    } else {
        load();
    }
    apply();
    m_running = false;
    m_scheduler.stop();
    m_scheduler.setTickCount(0);
}

void Messenger::load()
{
    QByteArray bytes;
    if (!SettingsFile::read(m_settingsPath, bytes).ok)
        return;
    QString sentence;
    // Values are stored as they are read, so a file that ends early leaves the rest as it was.
    if (SettingsFile::decode(bytes, sentence, m_settings) < SettingsFile::ValueCount)
        return;
    m_window.showLoaded(sentence, m_settings);
}

bool Messenger::apply()
{
    return m_window.readChoices(m_settings);
}

SettingsFile::Result Messenger::save()
{
    return SettingsFile::write(m_settingsPath, SettingsFile::encode(m_window.sentence(), m_settings));
}

QString Messenger::saveFailureText(const SettingsFile::Result& result) const
{
    return QStringLiteral("The settings could not be saved to %1: %2.")
        .arg(QDir::toNativeSeparators(m_settingsPath), result.error);
}

void Messenger::applyChanges()
{
    apply();
    const SettingsFile::Result saved = save();
    if (!saved.ok)
        showMessage(&m_window, saveFailureText(saved));
}

Badge& Messenger::ensureBadge()
{
    if (!m_badge) {
        m_badge = std::make_unique<Badge>();
        connect(m_badge.get(), &Badge::clicked, this, [this] { toggle(Start::AtOnce); });
        connect(m_badge.get(), &Badge::faceDoubleClicked, &m_window, [this] {
            m_window.show();
            m_window.raise();
            m_window.activateWindow();
        });
    }
    return *m_badge;
}

void Messenger::toggle(Start start)
{
    Badge& badge = ensureBadge();

    if (m_running) {
        m_running = false;
        m_window.setRunningLook(false);
        badge.setRunningLook(false);
        m_scheduler.stop();
        emit runningChanged(false);
        return;
    }

    if (m_firstRun) {
        apply();
        m_firstRun = false;
    }
    if (m_window.sentence().isEmpty()) {
        showMessage(&m_window, QStringLiteral("Please enter your autosuggestion"));
        return;
    }
    // Only a damaged settings file gets here: refuse rather than flash every tick or never hide.
    if (!ScheduleRules::timingUsable(m_settings)) {
        showMessage(&m_window,
            QStringLiteral("Please choose how often the message shows (\"Show every\") and for how "
                           "long (\"For\"), then press Apply Changes."));
        return;
    }

    badge.setRunningLook(true);
    // Seen from the first start on, so the messenger can always be stopped from it.
    if (!badge.isVisible())
        badge.show();
    m_bar->setEnabled(false);
    m_bar->setText(m_window.sentence());
    // A press on Start or on the badge made while the launch plays would otherwise wait in the
    // queue and stop the messenger the moment it starts.
    const bool launch = start == Start::WithLaunchMessages;
    const bool buttonHadFocus = m_window.startStopHasFocus();
    if (launch) {
        m_window.setStartStopEnabled(false);
        badge.setEnabled(false);
        playLaunchMessages();
    }
    m_window.setRunningLook(true);
    m_running = true;
    m_scheduler.setStartDate(m_clock.today());
    m_window.repaint();
    const SettingsFile::Result saved = save();
    m_scheduler.start();
    emit runningChanged(true);
    if (!saved.ok)
        showMessage(&m_window, saveFailureText(saved));
    if (launch) {
        QCoreApplication::processEvents();
        m_window.setStartStopEnabled(true);
        badge.setEnabled(true);
        if (buttonHadFocus)
            m_window.focusStartStop();
    }
    if (m_window.keepMinimized())
        m_window.minimize();
}

void Messenger::playLaunchMessages()
{
    // Blocks on purpose: nothing else runs until the messenger is launched, so each step is
    // painted and pushed to the display by hand.
    const auto step = [this](const QString& caption, unsigned long waitMs) {
        m_window.showLaunchCaption(caption);
        WindowSystem::flush();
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
