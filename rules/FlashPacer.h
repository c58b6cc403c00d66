// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

class MessageDisplay;
class RefreshClock;

// Shows the message for a whole number of the screen's refreshes. With a refresh clock the bar is
// mapped just after a refresh, counted from the first refresh at which it was drawn and hidden
// just after the last; without one (or while the clock does not answer) millisecond timers
// rounded to whole frames stand in. Whatever the clock does, a drawn bar is hidden within its
// frames plus one.
class FlashPacer : public QObject {
    Q_OBJECT
public:
    // Acting this long after a refresh's notification keeps clear of the refresh instant itself,
    // which a notification may trail or lead by up to a millisecond.
    static constexpr int MarginMs = 2;
    // Refreshes between the two ends of a period measurement, at least.
    static constexpr quint64 MinPeriodSpan = 30;
    // Refreshes heard one after another when the period is measured, before its far end: the
    // first flash's frames start from their median phase, and a few answers alone, each as late
    // as the display's clock was that time (a millisecond on a busy server), misplace it.
    static constexpr std::size_t StartRefreshes = 8;
    // Answers kept to foretell the next refreshes.
    static constexpr std::size_t RecentRefreshes = 31;
    // How long to wait for a requested refresh before the timers take over.
    static constexpr int ClockPatienceMs = 100;
    // An answer this soon after its request was given at once, about a refresh already counted.
    static constexpr qint64 AtOnceUs = 1000;
    // Answers at once passed over at a flash's start, at most.
    static constexpr int MaxReasks = 3;
    // A refresh this far from where the earlier ones put it means they moved.
    static constexpr qint64 PhaseToleranceUs = 1500;
    // The start of a flash is foretold, not asked for, while the last refresh seen is this
    // recent and at most this share of the span the period was measured on ago; otherwise it
    // is asked for, which lengthens the span and keeps the foretelling true.
    static constexpr qint64 ForetellStartUs = 20'000'000;
    static constexpr quint64 ForetellSpanShare = 4;
    // A stamp of the drawing this close to where a refresh is foretold is that refresh's own
    // instant, as a display with real refreshes stamps its answers; further off it is the moment
    // of the answer, as a server without one stamps them.
    static constexpr qint64 StampOnRefreshUs = 500;
    // A show woken this share of a period after its refresh waits for the next one.
    static constexpr double LateShowShare = 0.5;
    // Hides a bar that was never drawn: longer than any display time, shorter than any interval.
    static constexpr int UndrawnLimitMs = 2000;

    explicit FlashPacer(QObject* parent = nullptr);

    void setDisplay(MessageDisplay* display) { m_display = display; }
    // Null: timers only.
    void setRefreshClock(RefreshClock* clock);

    // Asked just before the bar shows; false calls the flash off.
    void setShowCheck(std::function<bool()> check) { m_showCheck = std::move(check); }

    // Measures the refresh period ahead of the first flash (a few refreshes' answers), so that
    // this one too counts in the period the clock confirms rather than the screen's reported rate.
    void measurePeriod();
    bool periodConfirmed() const;

    // Starts a flash; one still under way goes on untouched.
    void flash(int displayMs);
    bool isFlashing() const { return m_state != State::Idle; }
    // The flash's length in refreshes, known once the bar is drawn.
    int frames() const { return m_frames; }
    // The refresh period in use: measured on the refresh clock where it answered, else the screen's.
    double periodMs() const;
    // True when the last flash was paced by the refresh clock from start to end.
    bool lastFlashOnClock() const { return m_lastOnClock; }

    // The display calls this once the shown bar is really drawn.
    void drawn();
    void hideNow();
    // A flash not yet on the screen (waiting for its refresh, or shown but not drawn) is called
    // off, and nothing of it is seen; one already seen runs its time. True when one was called off.
    bool callOff();

signals:
    // The bar of this flash is on screen: once a flash, never for one held back or not shown.
    void shownOnScreen();
    void hidden();

private:
    enum class State { Idle, AwaitingStart, ShowSoon, AwaitingDrawn, AwaitingEnd, HideSoon };

    void refreshed(quint64 count, qint64 timeUs);
    bool measured(quint64 count, qint64 timeUs);
    void ask(quint64 count);
    void show();
    bool showsLate();
    bool canForetellStart(quint64 count) const;
    // Passed: the refresh is known to be on screen already.
    void startAt(quint64 count, qint64 refreshUs, bool passed = false);
    void clockStalled();
    void noteRefresh(quint64 count, qint64 timeUs);
    qint64 foretoldUs(quint64 count) const;
    qint64 phaseTolerance(quint64 count) const;
    int msUntilAfter(qint64 refreshUs) const;
    quint64 nextRefresh() const;
    quint64 refreshBeforeDrawing(qint64 nowUs, double periodMs) const;

    MessageDisplay* m_display = nullptr;
    RefreshClock* m_refreshClock = nullptr;
    State m_state = State::Idle;
    int m_displayMs = 0;
    int m_frames = 0;
    bool m_onClock = false;
    bool m_askedAhead = false;
    bool m_showRetimed = false;
    bool m_lastOnClock = false;
    quint64 m_anchorCount = 0;
    qint64 m_anchorUs = 0;
    quint64 m_endCount = 0;
    qint64 m_askedUs = 0;
    int m_reasks = 0;
    // The measurement ahead of the first flash: the refresh asked for, and its steps.
    bool m_measuring = false;
    quint64 m_measureAsked = 0;
    qint64 m_measureAskedUs = 0;
    int m_measureSteps = 0;
    // A long baseline of refreshes gives the period to a fraction of a microsecond.
    bool m_haveBaseline = false;
    quint64 m_baselineCount = 0;
    qint64 m_baselineUs = 0;
    double m_measuredPeriodMs = 0;
    struct Refresh {
        quint64 count;
        qint64 timeUs;
    };
    std::vector<Refresh> m_recent;
    // The period through the refreshes given, 0 where they cannot tell one.
    static double fittedPeriodMs(const std::vector<Refresh>& refreshes);
    QTimer m_margin;
    QTimer m_patience;
    QTimer m_safety;
    std::function<bool()> m_showCheck;
};
