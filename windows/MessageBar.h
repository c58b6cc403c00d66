// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/RefreshClock.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <optional>

class QLabel;
class RandomSource;
struct AppliedSettings;

// The borderless bar the sentence flashes in: above everything, never focused, never clicked.
class MessageBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 463;
    static constexpr int Height = 47;

    MessageBar(const AppliedSettings& settings, RandomSource& random);

    // The look the message has until a font is chosen.
    static QFont initialFont();
    static QColor initialColor();
    void applyInitialStyle();
    void setMessageFont(const QFont& font, const QColor& color);
    QFont messageFont() const;
    QColor messageColor() const;

    // Sets the message, ready to flash.
    void setText(const QString& text);
    QString text() const;
    // The text of the last flash; null before the first.
    const QString& lastShownText() const { return m_lastShownText; }
    // Its text is being shown, here or by another display in its look.
    void noteShown() { m_lastShownText = text(); }

    // The screen the next flash goes to; null: the primary screen.
    void setTargetScreen(QScreen* screen);
    // Whether the bar grows to hold its whole sentence; otherwise it keeps its usual size and cuts.
    void setFitToText(bool fit);
    bool fitsToText() const { return m_fit; }
    // The size for its sentence on a screen of this size, taken before it is placed.
    void fitTo(QSize screen);
    // Font, colour and text as another bar's, for a bar on a further screen.
    void copyLookOf(const MessageBar& other);
    void place();
    void showMessage();
    void hideMessage();
    // The reported refresh rate of its screen, in hertz; 0 when unknown.
    double refreshRate() const;
    // What the display answered right behind the last drawing, where it can (see MessageDisplay).
    std::optional<RefreshStamp> drawingStamp() const { return m_drawingStamp; }

signals:
    // Painted and pushed to the display after a show: what the user can see from now on.
    void drawn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepare();
    const QScreen* screenToShowOn() const;
    void raiseAboveOthers();
    void listenOnlyToExposures();

    QLabel* m_label;
    const AppliedSettings& m_settings;
    RandomSource& m_random;
    QString m_lastShownText;
    QPointer<QScreen> m_targetScreen;
    bool m_awaitingScreen = false;
    std::optional<RefreshStamp> m_drawingStamp;
    bool m_fit = false;
    bool m_onlyExposures = false;
    // Shown unseen ahead of the first flash, and not yet drawn.
    bool m_standingReady = false;
};
