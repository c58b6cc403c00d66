// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/MessageDisplay.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <memory>
#include <vector>

class LayerShell;
class LayerSurface;
class MessageBar;
class MessageBarGroup;
class RandomSource;
struct AppliedSettings;

// The message bars as surfaces of the compositor's layer shell: the X11 bars' look, size, screens
// and places, shown by the compositor above every window (full-screen ones too) without taking
// the keyboard or a click.
class LayerBarDisplay final : public MessageDisplay {
public:
    LayerBarDisplay(LayerShell& shell, MessageBarGroup& bars, MessageBar& bar, const AppliedSettings& settings,
        RandomSource& random);
    ~LayerBarDisplay() override;

    void showMessage() override;
    void hideMessage() override;
    double refreshRate() const override;

    // The bars' surfaces, one a screen of the last flash.
    const std::vector<std::unique_ptr<LayerSurface>>& surfaces() const { return m_surfaces; }

private:
    const QImage& look(qreal pixelRatio);
    void addSurface();
    // A scale that changed during a flash: what is shown is drawn again at the output's own.
    void redrawShown();

    LayerShell& m_shell;
    MessageBarGroup& m_bars;
    MessageBar& m_bar;
    const AppliedSettings& m_settings;
    RandomSource& m_random;
    std::vector<std::unique_ptr<LayerSurface>> m_surfaces;
    QList<QRect> m_shownAreas;
    QImage m_look;
    QString m_lookText;
    QFont m_lookFont;
    QColor m_lookColor;
};
