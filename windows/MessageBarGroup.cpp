// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBarGroup.h"

#include "MessageBar.h"
#include "platform/WindowSystem.h"
#include "rules/Logging.h"

#include <QGuiApplication>
#include <QScreen>

// Shows one flash on one or several screens and reports it as a single display. showMessage()
// picks the screens, matches the number of further bars to them, and gives the first screen to the
// bar passed in, which the group only refers to, and the rest to bars it owns. Each bar's drawn
// signal comes back through adopt() to barDrawn(), which counts down and signals once for the
// whole group.
MessageBarGroup::MessageBarGroup(MessageBar& bar, const AppliedSettings& settings, RandomSource& random)
    : m_bar(bar)
    , m_settings(settings)
    , m_random(random)
{
    adopt(m_bar);
}

MessageBarGroup::~MessageBarGroup() = default;

void MessageBarGroup::adopt(MessageBar& bar)
{
    // The bar is the sender, so destroying it ends the connection and the captured reference is
    // not used afterwards.
    connect(&bar, &MessageBar::drawn, this, [this, &bar] {
        // The last bar drawn is the one the display time waits for.
        m_drawingStamp = bar.drawingStamp();
        barDrawn();
    });
}

QList<const QScreen*> MessageBarGroup::flashScreens() const
{
    QList<const QScreen*> screens;
    for (const QScreen* screen : screensForFlash()) {
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        // With no screen at all the null entry is dropped, so this list can be empty, unlike that
        // of screensForFlash().
        if (screen)
            screens.append(screen);
    }
    return screens;
}

QList<QRect> MessageBarGroup::screenAreasForFlash() const
{
    QList<QRect> areas;
    for (const QScreen* screen : flashScreens())
        areas.append(QRect(screen->geometry().topLeft() * screen->devicePixelRatio(),
            screen->geometry().size() * screen->devicePixelRatio()));
    return areas;
}

QList<QRect> MessageBarGroup::screenGeometriesForFlash() const
{
    QList<QRect> areas;
    for (const QScreen* screen : flashScreens())
        areas.append(screen->geometry());
    return areas;
}

QList<QScreen*> MessageBarGroup::screensForFlash() const
{
    switch (m_showOn) {
    case ShowOn::Pointer:
        if (const std::optional<QRect> area = m_pointerScreen ? m_pointerScreen() : std::nullopt) {
            const QList<QScreen*> screens = QGuiApplication::screens();
            for (QScreen* screen : screens)
                if (screen->geometry() == *area)
                    return {screen};
            // No geometry equals the reported area exactly, so the screen holding its centre is
            // taken.
            if (QScreen* screen = QGuiApplication::screenAt(area->center()))
                return {screen};
        }
        if (QScreen* screen = QGuiApplication::screenAt(m_pointer ? m_pointer() : WindowSystem::pointerPosition()))
            return {screen};
        break;
    case ShowOn::All: {
        // The primary first, so the bar that counts the refreshes is on it.
        QList<QScreen*> screens = QGuiApplication::screens();
        // Prepended only if it was in the list, so a null primary adds no entry.
        if (QScreen* primary = QGuiApplication::primaryScreen(); screens.removeOne(primary))
            screens.prepend(primary);
        if (!screens.isEmpty())
            return screens;
        break;
    }
    case ShowOn::Primary:
        break;
    }
    // One null entry rather than an empty list: showMessage() takes size() - 1 and first() without
    // a check.
    return {nullptr};
}

void MessageBarGroup::showMessage()
{
    const QList<QScreen*> screens = screensForFlash();
    const size_t further = static_cast<size_t>(screens.size() - 1);
    while (m_further.size() > further)
        m_further.pop_back();
    while (m_further.size() < further) {
        m_further.push_back(std::make_unique<MessageBar>(m_settings, m_random));
        adopt(*m_further.back());
    }
    // Set before any bar is shown, so an early drawn signal is counted too. With three screens it
    // starts at 3, and the third signal brings it to 0.
    m_waitingForDrawn = static_cast<int>(screens.size());
    qCDebug(lcFlash) << "showing on" << screens.size() << "screens";
    m_bar.setTargetScreen(screens.first());
    m_bar.showMessage();
    for (size_t i = 0; i < further; ++i) {
        MessageBar& bar = *m_further[i];
        // Copying the look also renders the bar again, so it is done only when something differs.
        if (bar.text() != m_bar.text() || bar.messageFont() != m_bar.messageFont()
            || bar.messageColor() != m_bar.messageColor() || bar.fitsToText() != m_bar.fitsToText())
            bar.copyLookOf(m_bar);
        bar.setTargetScreen(screens[static_cast<qsizetype>(i) + 1]);
        bar.showMessage();
    }
}

void MessageBarGroup::hideMessage()
{
    // At zero, barDrawn() ignores a drawn signal that arrives after the hide.
    m_waitingForDrawn = 0;
    qCDebug(lcFlash) << "hiding";
    m_bar.hideMessage();
    for (const std::unique_ptr<MessageBar>& bar : m_further)
        bar->hideMessage();
}

double MessageBarGroup::refreshRate() const
{
    return m_bar.refreshRate();
}

void MessageBarGroup::barDrawn()
{
    // The display time counts from when the last of them can be seen.
    if (m_waitingForDrawn > 0 && --m_waitingForDrawn == 0)
        emit drawn();
}
