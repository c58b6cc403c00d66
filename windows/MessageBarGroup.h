// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/MessageDisplay.h"
#include "rules/Options.h"

#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MessageBar;
class QScreen;
class RandomSource;
struct AppliedSettings;

// The bars of one flash: the message bar on the primary screen or the one under the pointer, or
// one bar per screen, all shown and hidden together. Screens are read at every flash, so those
// that come and go are followed.
class MessageBarGroup final : public MessageDisplay {
public:
    MessageBarGroup(MessageBar& bar, const AppliedSettings& settings, RandomSource& random);
    ~MessageBarGroup() override;

    // The areas, in device pixels, of the screens the next flash goes to.
    QList<QRect> screenAreasForFlash() const;
    // The same screens' geometries, in the desktop's device-independent pixels.
    QList<QRect> screenGeometriesForFlash() const;

    void setShowOn(ShowOn showOn) { m_showOn = showOn; }
    // Where the pointer is; the display is asked unless a test says otherwise.
    void setPointerSource(std::function<QPoint()> source) { m_pointer = std::move(source); }
    // Where the windowing system tells the pointer's screen itself (an area of the desktop), asked
    // first; empty: the pointer's place decides.
    void setPointerScreenSource(std::function<std::optional<QRect>()> source) { m_pointerScreen = std::move(source); }
    ShowOn showOn() const { return m_showOn; }

    void showMessage() override;
    void hideMessage() override;
    double refreshRate() const override;
    std::optional<RefreshStamp> drawingStamp() const override { return m_drawingStamp; }

    // The bars on further screens, for every screen at once; empty otherwise.
    const std::vector<std::unique_ptr<MessageBar>>& furtherBars() const { return m_further; }

private:
    QList<QScreen*> screensForFlash() const;
    // The same, the primary screen standing for "the primary one", none left out.
    QList<const QScreen*> flashScreens() const;
    void barDrawn();
    void adopt(MessageBar& bar);

    MessageBar& m_bar;
    const AppliedSettings& m_settings;
    RandomSource& m_random;
    ShowOn m_showOn = ShowOn::Primary;
    std::vector<std::unique_ptr<MessageBar>> m_further;
    int m_waitingForDrawn = 0;
    std::optional<RefreshStamp> m_drawingStamp;
    std::function<QPoint()> m_pointer;
    std::function<std::optional<QRect>()> m_pointerScreen;
};
