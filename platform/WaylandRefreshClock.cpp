// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaylandRefreshClock.h"

#include "WaylandLayerShell.h"
#include "WaylandLayerSurface.h"
#include "rules/Logging.h"

#include <QGuiApplication>
#include <QScreen>
#include <ctime>

WaylandRefreshClock::WaylandRefreshClock(WaylandLayerShell& shell)
    : m_shell(&shell)
    , m_presentationTimes(shell.presentation() != nullptr)
{
    m_pixel
        = std::make_unique<WaylandLayerSurface>(shell, LayerSurface::Layer::Overlay, QStringLiteral("tavrinel-clock"));
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(Qt::transparent);
    m_pixel->setContents(pixel);
    m_pixel->setInputRegion({});
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        m_pixel->prepare(primary->geometry());
    connect(m_pixel.get(), &WaylandLayerSurface::refreshSeen, this, &WaylandRefreshClock::seen);
    connect(m_pixel.get(), &WaylandLayerSurface::refreshDropped, this, &WaylandRefreshClock::ask);
    for (QTimer* timer : {&m_wake, &m_idle, &m_patience})
        timer->setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    connect(&m_wake, &QTimer::timeout, this, &WaylandRefreshClock::ask);
    m_idle.setInterval(IdleMs);
    connect(&m_idle, &QTimer::timeout, this, [this] {
        if (m_wanted.empty())
            m_pixel->hide();
    });
    m_patience.setInterval(PatienceMs);
    connect(&m_patience, &QTimer::timeout, this, &WaylandRefreshClock::stalled);
}

WaylandRefreshClock::~WaylandRefreshClock() = default;

qint64 WaylandRefreshClock::nowUs() const
{
    if (m_shell)
        return m_shell->nowUs();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void WaylandRefreshClock::requestRefresh(quint64 count)
{
    if (m_count.known() && count <= m_count.lastCount()) {
        // Already past: answered at once with the last refresh seen, as a server does.
        QMetaObject::invokeMethod(
            this, [this, c = m_count.lastCount(), t = m_count.lastUs()] { emit refreshed(c, t); },
            Qt::QueuedConnection);
        return;
    }
    m_wanted.insert(count);
    askSoon();
}

void WaylandRefreshClock::askSoon()
{
    if (m_wanted.empty())
        return;
    // Without a counter of the compositor's, every refresh is seen while one is asked for.
    if (!m_presentationTimes) {
        ask();
        return;
    }
    // Far ahead, sleep until two refreshes before: every refresh asked for wakes the compositor.
    const quint64 first = *m_wanted.begin();
    const qint64 periodUs = m_count.periodUs();
    if (m_count.known() && periodUs > 0 && first > m_count.lastCount() + 3) {
        const qint64 dueUs
            = m_count.lastUs() + static_cast<qint64>(first - m_count.lastCount() - 2) * periodUs - periodUs / 2;
        const qint64 ahead = dueUs - nowUs();
        if (ahead > 1000) {
            m_wake.start(static_cast<int>(ahead / 1000));
            return;
        }
    }
    ask();
}

void WaylandRefreshClock::ask()
{
    m_idle.stop();
    if (m_wanted.empty())
        return;
    if (!m_pixel->isShown()) {
        const QScreen* primary = QGuiApplication::primaryScreen();
        const QRect area = primary ? primary->geometry() : QRect();
        m_pixel->show(area, area.topLeft());
    }
    m_askedUs = nowUs();
    if (m_pixel->askNextRefresh(m_presentationTimes))
        m_patience.start();
}

void WaylandRefreshClock::stalled()
{
    if (!m_presentationTimes) {
        // No frame either (an output switched off, a compositor that draws nothing): the pixel
        // goes rather than wait there for ever, and what was asked is not answered (the flash
        // goes on timers). The next request tries again.
        qCInfo(lcFlash) << "The compositor has not drawn for" << PatienceMs << "ms; its refreshes are not counted";
        m_wanted.clear();
        m_pixel->hide();
        m_pixel->releaseAll();
        return;
    }
    qCInfo(lcFlash) << "The compositor gives no presentation times; its frame callbacks are counted instead";
    m_presentationTimes = false;
    m_pixel->hide();
    ask();
}

void WaylandRefreshClock::seen(quint64 sequence, qint64 timeUs, qint64 periodNs)
{
    m_patience.stop();
    // A compositor with nothing to draw answers a frame callback at once: no refresh instant.
    if (sequence == 0 && timeUs - m_askedUs < AtOnceUs) {
        ask();
        return;
    }
    if (periodNs > 0)
        m_count.setStatedPeriodUs(static_cast<double>(periodNs) / 1000.0);
    if (sequence == 0) {
        sequence = m_count.count(timeUs);
        if (sequence == 0) {
            askSoon();
            return;
        }
    } else if (m_count.known() && sequence > m_count.lastCount() && timeUs > m_count.lastUs()
        && sequence - m_count.lastCount() < 1000) {
        // The compositor's own counter and times give the period to a fraction of a microsecond.
        m_count.setPeriodUs((timeUs - m_count.lastUs()) / static_cast<qint64>(sequence - m_count.lastCount()));
    }
    qCDebug(lcFlash) << "refresh" << sequence << timeUs << "period" << m_count.periodUs();
    m_count.note(sequence, timeUs);
    // Each request is answered with its own refresh where it passed just now (placed back on the
    // refreshes' regular times); one long passed, with the refresh seen.
    while (!m_wanted.empty() && *m_wanted.begin() <= sequence) {
        const quint64 wanted = *m_wanted.begin();
        m_wanted.erase(m_wanted.begin());
        if (sequence - wanted <= 3)
            emit refreshed(wanted, timeUs - static_cast<qint64>(sequence - wanted) * m_count.periodUs());
        else
            emit refreshed(sequence, timeUs);
    }
    if (m_wanted.empty())
        m_idle.start();
    else
        askSoon();
}
