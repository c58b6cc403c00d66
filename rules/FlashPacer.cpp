// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlashPacer.h"

#include "FrameTiming.h"
#include "Logging.h"
#include "MessageDisplay.h"
#include "RefreshClock.h"

#include <algorithm>
#include <cmath>

FlashPacer::FlashPacer(QObject* parent)
    : QObject(parent)
{
    for (QTimer* timer : {&m_margin, &m_patience, &m_safety}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    m_patience.setInterval(ClockPatienceMs);
    connect(&m_margin, &QTimer::timeout, this, [this] {
        if (m_state == State::ShowSoon) {
            if (!showsLate())
                show();
        } else if (m_state == State::HideSoon)
            hideNow();
    });
    connect(&m_patience, &QTimer::timeout, this, &FlashPacer::clockStalled);
    connect(&m_safety, &QTimer::timeout, this, &FlashPacer::hideNow);
}

void FlashPacer::setRefreshClock(RefreshClock* clock)
{
    if (m_refreshClock)
        disconnect(m_refreshClock, nullptr, this, nullptr);
    m_refreshClock = clock;
    // A period measured on another clock says nothing of this one's.
    m_haveBaseline = false;
    m_measuredPeriodMs = 0;
    m_measuring = false;
    m_recent.clear();
    if (m_refreshClock)
        connect(m_refreshClock, &RefreshClock::refreshed, this, &FlashPacer::refreshed);
}

double FlashPacer::periodMs() const
{
    if (FrameTiming::plausiblePeriod(m_measuredPeriodMs))
        return m_measuredPeriodMs;
    return FrameTiming::periodForRate(m_display ? m_display->refreshRate() : 0);
}

bool FlashPacer::periodConfirmed() const
{
    return FrameTiming::plausiblePeriod(m_measuredPeriodMs);
}

void FlashPacer::measurePeriod()
{
    if (!m_refreshClock || m_measuring || periodConfirmed())
        return;
    m_measuring = true;
    m_measureSteps = 0;
    m_measureAsked = 0;
    m_measureAskedUs = m_refreshClock->nowUs();
    m_refreshClock->requestRefresh(0);
}

bool FlashPacer::measured(quint64 count, qint64 timeUs)
{
    // The first answer (to a request for refresh 0) comes at once; the later ones are for the
    // refreshes asked for, which a flash's own requests never are in practice.
    if (!m_measuring || (m_measureAsked ? count != m_measureAsked : m_state != State::Idle))
        return false;
    if (timeUs - m_measureAskedUs >= AtOnceUs)
        noteRefresh(count, timeUs);
    if (periodConfirmed() || ++m_measureSteps > static_cast<int>(StartRefreshes) + 4 || m_state != State::Idle) {
        m_measuring = false;
        m_measureAsked = 0;
        return true;
    }
    // Refreshes as they happen for the baseline and the phase, then one far enough on for the period.
    m_measureAsked = m_haveBaseline && m_recent.size() >= StartRefreshes
        ? std::max(count + 1, m_baselineCount + MinPeriodSpan)
        : count + 1;
    m_measureAskedUs = m_refreshClock->nowUs();
    m_refreshClock->requestRefresh(m_measureAsked);
    return true;
}

void FlashPacer::flash(int displayMs)
{
    if (m_state != State::Idle || !m_display)
        return;
    m_displayMs = displayMs;
    m_frames = 0;
    m_showRetimed = false;
    m_onClock = m_refreshClock != nullptr;
    if (!m_onClock) {
        show();
        return;
    }
    // The flash starts at the first refresh after the due tick.
    m_state = State::AwaitingStart;
    // Refreshes seen before tell which one comes next; ask for it directly, at least half a frame
    // and a margin ahead, so that it is not answered at once as a refresh already counted.
    const quint64 next = nextRefresh();
    // A steady clock whose refreshes were seen lately foretells that one as well as it would
    // answer for it: no question, one wake-up less a flash.
    if (next && m_refreshClock->isSteady() && canForetellStart(next)) {
        if (const qint64 startUs = foretoldUs(next)) {
            startAt(next, startUs);
            return;
        }
    }
    m_askedAhead = next != 0;
    m_reasks = 0;
    ask(next);
    m_patience.start();
}

void FlashPacer::ask(quint64 count)
{
    m_askedUs = m_refreshClock->nowUs();
    m_refreshClock->requestRefresh(count);
}

void FlashPacer::noteRefresh(quint64 count, qint64 timeUs)
{
    qCDebug(lcFlash).nospace() << "refresh " << count << " at " << timeUs << " us";
    if (m_haveBaseline && count > m_baselineCount && timeUs > m_baselineUs) {
        // Refreshes that moved (a compositor that draws only on demand starts them afresh, a
        // timer drifts) make the earlier ones foretell wrong times: they start again from here,
        // the period kept.
        if (const qint64 foretold = foretoldUs(count);
            foretold && std::abs(timeUs - foretold) > phaseTolerance(count)) {
            m_baselineCount = count;
            m_baselineUs = timeUs;
            m_recent.assign(1, {count, timeUs});
            return;
        }
        // Over a short span, an answer a little early or late would throw the period off.
        if (count - m_baselineCount < MinPeriodSpan) {
            m_recent.push_back({count, timeUs});
            return;
        }
        std::vector<Refresh> kept = m_recent;
        kept.push_back({count, timeUs});
        if (kept.size() > RecentRefreshes)
            kept.erase(kept.begin());
        // The baseline stays in the fit: the longer the span, the less any answer's lateness tilts it.
        std::vector<Refresh> fitted = kept;
        if (fitted.front().count != m_baselineCount)
            fitted.insert(fitted.begin(), {m_baselineCount, m_baselineUs});
        const double period = fittedPeriodMs(fitted);
        if (FrameTiming::plausiblePeriod(period)) {
            m_measuredPeriodMs = period;
            m_recent = std::move(kept);
            return;
        }
    }
    // The first refresh seen, or a counter that jumped (another screen, a reset): start again.
    m_haveBaseline = true;
    m_baselineCount = count;
    m_baselineUs = timeUs;
    m_recent.assign(1, {count, timeUs});
}

double FlashPacer::fittedPeriodMs(const std::vector<Refresh>& refreshes)
{
    // Taken from two answers alone, one that came late tilts the line, and every refresh foretold
    // beyond it comes out late: a bar drawn just after one is then counted from the refresh before
    // and hidden before it is ever seen. Xvfb's answers scatter both ways by up to a millisecond
    // about its refreshes (its timer counts in milliseconds), so a least-squares line through every
    // answer kept tells them best, as the watcher of the tests tells them.
    const Refresh& first = refreshes.front();
    double n = 0, sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    for (const Refresh& r : refreshes) {
        const double x = static_cast<double>(r.count - first.count);
        const double y = static_cast<double>(r.timeUs - first.timeUs) / 1000.0;
        n += 1;
        sumX += x;
        sumY += y;
        sumXX += x * x;
        sumXY += x * y;
    }
    const double spread = n * sumXX - sumX * sumX;
    return spread > 0 ? (n * sumXY - sumX * sumY) / spread : 0;
}

qint64 FlashPacer::phaseTolerance(quint64 count) const
{
    // The period is known to two answers' lateness over the span it was measured on: foretold
    // further on than that span, its error alone can put a refresh that far from where it falls
    // (after the short measurement at a start, the first flash is several spans on).
    const quint64 last = m_recent.back().count;
    const quint64 span = last - m_baselineCount;
    if (count <= last || span == 0)
        return PhaseToleranceUs;
    return PhaseToleranceUs + static_cast<qint64>(2 * PhaseToleranceUs * (count - last) / span);
}

qint64 FlashPacer::foretoldUs(quint64 count) const
{
    if (m_recent.size() < 3 || count < m_baselineCount || !FrameTiming::plausiblePeriod(m_measuredPeriodMs))
        return 0;
    // Each answer puts the refreshes' phase somewhere; the median is blind to the few that came
    // early or late.
    const double periodUs = m_measuredPeriodMs * 1000;
    std::vector<double> phases;
    phases.reserve(m_recent.size());
    for (const Refresh& r : m_recent)
        phases.push_back(
            static_cast<double>(r.timeUs - m_baselineUs) - static_cast<double>(r.count - m_baselineCount) * periodUs);
    std::nth_element(phases.begin(), phases.begin() + static_cast<std::ptrdiff_t>(phases.size() / 2), phases.end());
    const double phase = phases[phases.size() / 2];
    return m_baselineUs + std::llround(phase + static_cast<double>(count - m_baselineCount) * periodUs);
}

quint64 FlashPacer::nextRefresh() const
{
    if (m_recent.empty())
        return 0;
    const quint64 last = m_recent.back().count;
    const qint64 lastUs = foretoldUs(last);
    if (lastUs == 0)
        return 0;
    const double periodUs = m_measuredPeriodMs * 1000;
    const double ahead = static_cast<double>(m_refreshClock->nowUs() - lastUs) + periodUs / 2 + MarginMs * 1000;
    return last + static_cast<quint64>(std::max(1.0, std::ceil(ahead / periodUs)));
}

int FlashPacer::msUntilAfter(qint64 refreshUs) const
{
    const qint64 ahead = refreshUs - m_refreshClock->nowUs();
    return (ahead > 0 ? static_cast<int>((ahead + 999) / 1000) : 0) + MarginMs;
}

void FlashPacer::refreshed(quint64 count, qint64 timeUs)
{
    if (measured(count, timeUs))
        return;
    // The first answer may be about a refresh already past, and stamped with the time it was
    // answered rather than the time of the refresh (a server without a real display does both);
    // refreshes asked for ahead are answered as they happen. A server that counts to the nearest
    // refresh answers a request made in the half frame before a refresh at once, stamped with the
    // time of answering: such an answer is no refresh instant, so it neither starts a flash nor
    // tells the phase, and the refresh after it is asked for. Nor is a refresh ever taken to be
    // earlier than the earlier ones foretell it. Waiting too long costs a fraction of a frame; too
    // short, the whole flash.
    const bool atOnce = timeUs - m_askedUs < AtOnceUs;
    // A compositor answers once its refresh is drawn: acted on at once, a busy machine's late
    // wake-up comes out of the refresh's length rather than of a margin that a time slice exceeds.
    const bool passed = m_refreshClock->answersAfterRefresh();
    qint64 refreshUs = timeUs;
    if (m_askedAhead) {
        if (!atOnce)
            noteRefresh(count, timeUs);
        if (!passed)
            refreshUs = std::max(timeUs, foretoldUs(count));
    }
    if (m_state == State::AwaitingStart) {
        // A clock that answers everything at once would be asked for ever.
        if (!m_askedAhead || (atOnce && m_reasks++ < MaxReasks)) {
            m_askedAhead = true;
            ask(count + 1);
            m_patience.start();
            return;
        }
        m_patience.stop();
        startAt(count, refreshUs, passed);
    } else if (m_state == State::AwaitingEnd) {
        if (count < m_endCount) {
            ask(m_endCount);
            return;
        }
        if (!passed)
            refreshUs = std::max(refreshUs,
                m_anchorUs + std::llround(static_cast<double>(m_endCount - m_anchorCount) * periodMs() * 1000));
        m_state = State::HideSoon;
        m_margin.start(passed ? 0 : msUntilAfter(refreshUs));
    }
}

bool FlashPacer::canForetellStart(quint64 count) const
{
    // The period is known to the answers' jitter over the span of refreshes it was measured on;
    // foretold that many refreshes again ahead, its error must stay well within the margin.
    const Refresh& last = m_recent.back();
    return m_refreshClock->nowUs() - last.timeUs <= ForetellStartUs && count > last.count
        && (count - last.count) * ForetellSpanShare <= last.count - m_baselineCount;
}

void FlashPacer::startAt(quint64 count, qint64 refreshUs, bool passed)
{
    m_anchorCount = count;
    m_anchorUs = refreshUs;
    m_state = State::ShowSoon;
    m_margin.start(passed ? 0 : msUntilAfter(refreshUs));
}

bool FlashPacer::showsLate()
{
    // Woken late, past the middle of the refresh after the one to start from (a busy machine),
    // a bar shown now might miss the next refresh and lose a frame: it starts from the next
    // refresh instead, once a flash. Only where nothing tells the refresh it was drawn at (a
    // compositor's answers); an X server's drawing stamp tells it, and there the bar is shown a
    // margin after its refresh, which at 144 Hz is near the middle already.
    if (!m_onClock || m_showRetimed || !m_refreshClock->answersAfterRefresh())
        return false;
    const double periodUs = periodMs() * 1000.0;
    const qint64 lineUs = foretoldUs(m_anchorCount);
    const qint64 anchorUs = lineUs ? std::min(m_anchorUs, lineUs) : m_anchorUs;
    const qint64 lateUs = m_refreshClock->nowUs() - anchorUs;
    if (periodUs <= 0 || lateUs <= LateShowShare * periodUs)
        return false;
    m_showRetimed = true;
    const auto skipped = static_cast<quint64>(std::floor(double(lateUs) / periodUs)) + 1;
    m_anchorCount += skipped;
    m_anchorUs = anchorUs + std::llround(double(skipped) * periodUs);
    qCDebug(lcFlash) << "woken" << lateUs << "us after refresh" << m_anchorCount - skipped << "; shown after"
                     << m_anchorCount;
    m_margin.start(msUntilAfter(m_anchorUs));
    return true;
}

void FlashPacer::clockStalled()
{
    // No answer in time: this flash goes on timers.
    m_onClock = false;
    if (m_state == State::AwaitingStart)
        show();
}

void FlashPacer::show()
{
    if (m_showCheck && !m_showCheck()) {
        m_state = State::Idle;
        m_patience.stop();
        return;
    }
    m_state = State::AwaitingDrawn;
    m_safety.start(UndrawnLimitMs);
    m_display->showMessage();
}

void FlashPacer::drawn()
{
    if (m_state != State::AwaitingDrawn)
        return;
    const double period = periodMs();
    m_frames = FrameTiming::framesFor(m_displayMs, period);
    m_state = State::AwaitingEnd;
    emit shownOnScreen();
    if (!m_onClock) {
        m_safety.start(static_cast<int>(std::lround(m_frames * period)));
        return;
    }
    // At the latest its frames plus one from now, whatever the clock does.
    m_safety.start(static_cast<int>(std::ceil((m_frames + 1) * period)));
    // Seen from the first refresh after the drawing; hidden just after the last of its frames.
    const qint64 nowUs = m_refreshClock->nowUs();
    const quint64 last = refreshBeforeDrawing(nowUs, period);
    m_endCount = last + static_cast<quint64>(m_frames);
    // Where the refreshes are foretold beside where the display put them tells a line run off.
    qCDebug(lcFlash).nospace() << "drawn at " << nowUs << " us, after refresh " << last << " (foretold at "
                               << foretoldUs(last) << "), from " << m_anchorCount << " at " << m_anchorUs << "; period "
                               << period << " ms";
    // Where the refreshes can be foretold, the end needs no answer: one wake-up less a flash.
    if (const qint64 endUs = m_refreshClock->isSteady() ? foretoldUs(m_endCount) : 0) {
        m_state = State::HideSoon;
        m_margin.start(msUntilAfter(endUs));
        return;
    }
    ask(m_endCount);
}

quint64 FlashPacer::refreshBeforeDrawing(qint64 nowUs, double periodMs) const
{
    // A time base we cannot compare with means drawn before the next refresh, as it nearly always is.
    if (nowUs - m_anchorUs >= 1000000)
        return m_anchorCount;
    // An answer that came late moved the show, not the refreshes: told from a line late by as much,
    // a drawing just after a refresh would be put before it.
    const qint64 lineUs = foretoldUs(m_anchorCount);
    const qint64 anchorUs = lineUs ? std::min(m_anchorUs, lineUs) : m_anchorUs;
    const quint64 heard = FrameTiming::refreshAt(m_anchorCount, anchorUs, periodMs, nowUs);
    // Hearing of the drawing can come a refresh after it, on a busy machine; the display's answer
    // right behind it tells the refresh it really came after.
    const std::optional<RefreshStamp> stamp = m_display->drawingStamp();
    if (!stamp || stamp->count < m_anchorCount)
        return heard;
    const qint64 onRefresh = foretoldUs(stamp->count);
    const quint64 before = onRefresh && std::abs(stamp->timeUs - onRefresh) <= StampOnRefreshUs
        ? stamp->count
        : FrameTiming::refreshAt(m_anchorCount, anchorUs, periodMs, stamp->timeUs);
    return std::min(heard, before);
}

void FlashPacer::hideNow()
{
    if (m_state == State::Idle)
        return;
    m_lastOnClock = m_onClock && m_state == State::HideSoon;
    m_state = State::Idle;
    m_margin.stop();
    m_patience.stop();
    m_safety.stop();
    m_display->hideMessage();
    emit hidden();
}

bool FlashPacer::callOff()
{
    switch (m_state) {
    case State::AwaitingStart:
    case State::ShowSoon:
        m_state = State::Idle;
        m_margin.stop();
        m_patience.stop();
        return true;
    case State::AwaitingDrawn:
        // Shown but not yet drawn: hidden before the display puts it on the screen.
        m_state = State::Idle;
        m_safety.stop();
        m_display->hideMessage();
        return true;
    case State::Idle:
    case State::AwaitingEnd:
    case State::HideSoon:
        break;
    }
    return false;
}
