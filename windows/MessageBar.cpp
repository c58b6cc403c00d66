// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBar.h"

#include "platform/WindowSystem.h"
#include "rules/Placement.h"
#include "rules/Settings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

MessageBar::MessageBar(const AppliedSettings& settings, RandomSource& random)
    : QWidget(nullptr,
        Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint
            | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
    , m_label(new QLabel(this))
    , m_settings(settings)
    , m_random(random)
{
    // Left to the window manager, the bar would get a frame that swallows clicks and would take
    // the focus; unmanaged, it stays out of task bars and pagers as well. Shown as an ordinary
    // window it would close the program's open menus and lists: Qt closes every popup when a
    // window other than a tool, tooltip or popup is shown.
    setObjectName(QStringLiteral("messageBar"));
    setWindowTitle(QStringLiteral("Tavrinel Message"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setFixedSize(Width, Height);
    move(428, 432);

    m_label->setObjectName(QStringLiteral("messageLabel"));
    m_label->setGeometry(8, 8, 449, 33);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setWordWrap(true);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(18);
    m_label->setFont(font);

    setEnabled(false);
    winId();
    windowHandle()->installEventFilter(this);
}

QFont MessageBar::initialFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(14);
    font.setBold(true);
    return font;
}

QColor MessageBar::initialColor()
{
    return {255, 0, 0};
}

void MessageBar::applyInitialStyle()
{
    setMessageFont(initialFont(), initialColor());
    m_label->setAutoFillBackground(true);
}

void MessageBar::setMessageFont(const QFont& font, const QColor& color)
{
    m_label->setFont(font);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Window, QColor(255, 255, 255));
    m_label->setPalette(palette);
    prepare();
}

QFont MessageBar::messageFont() const
{
    return m_label->font();
}

QColor MessageBar::messageColor() const
{
    return m_label->palette().color(QPalette::WindowText);
}

void MessageBar::setText(const QString& text)
{
    m_label->setText(text);
    prepare();
}

QString MessageBar::text() const
{
    return m_label->text();
}

void MessageBar::prepare()
{
    // Drawn once off screen, so that loading the font and its glyphs does not eat into the first
    // flash's display time.
    QPixmap warm(size());
    render(&warm);
    // Shown unseen once ahead, so that the first flash reaches the screen as soon as the others.
    if (!isVisible() && WindowSystem::standReady(windowHandle())) {
        m_standingReady = true;
        show();
    }
}

void MessageBar::setTargetScreen(QScreen* screen)
{
    m_targetScreen = screen;
}

const QScreen* MessageBar::screenToShowOn() const
{
    // Read at every placement, so a change of resolution or of the primary screen is followed.
    return m_targetScreen ? m_targetScreen.data() : QGuiApplication::primaryScreen();
}

void MessageBar::copyLookOf(const MessageBar& other)
{
    m_label->setFont(other.m_label->font());
    m_label->setPalette(other.m_label->palette());
    m_label->setText(other.m_label->text());
    m_fit = other.m_fit;
    prepare();
}

void MessageBar::setFitToText(bool fit)
{
    m_fit = fit;
}

void MessageBar::fitTo(QSize screen)
{
    QSize wanted(Width, Height);
    if (m_fit) {
        const QRect text = m_label->fontMetrics().boundingRect(
            QRect(0, 0, BarFit::fittedTextWidth(screen), 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, m_label->text());
        // A pixel or two more than the rounded width measured, or the label breaks the last word.
        wanted = BarFit::fittedBarSize(text.size() + QSize(2, 0), wanted, screen);
    }
    if (wanted == size())
        return;
    setFixedSize(wanted);
    m_label->setGeometry(BarFit::LeadingMargin, BarFit::LeadingMargin,
        wanted.width() - BarFit::LeadingMargin - BarFit::TrailingMargin,
        wanted.height() - BarFit::LeadingMargin - BarFit::TrailingMargin);
}

void MessageBar::place()
{
    const QScreen* screen = screenToShowOn();
    if (!screen)
        return;
    const QRect geometry = screen->geometry();
    fitTo(geometry.size());
    move(geometry.topLeft() + messagePosition(m_settings.positionIndex, geometry.size(), size(), m_random));
}

void MessageBar::raiseAboveOthers()
{
    // An unmanaged window gets no help from the window manager: restack it ourselves, so a window
    // raised since the last show does not cover it.
    raise();
    WindowSystem::raiseToTop(windowHandle());
}

void MessageBar::showMessage()
{
    place();
    raiseAboveOthers();
    setEnabled(false);
    m_awaitingScreen = true;
    noteShown();
    if (!isVisible() || !WindowSystem::setMapped(windowHandle(), true))
        show();
}

void MessageBar::hideMessage()
{
    m_awaitingScreen = false;
    if (!isVisible() || !WindowSystem::setMapped(windowHandle(), false))
        hide();
}

double MessageBar::refreshRate() const
{
    const QScreen* screen = screenToShowOn();
    return screen ? screen->refreshRate() : 0;
}

bool MessageBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && m_standingReady && !m_awaitingScreen && windowHandle()->isExposed()) {
        // Qt tells of the unseen map as of an exposure: drawn once now, then put away.
        m_standingReady = false;
        static_cast<QObject*>(watched)->event(event);
        // Qt must not hear of the unmap: it would take the window for hidden from then on.
        listenOnlyToExposures();
        WindowSystem::finishStandingReady(windowHandle());
        return true;
    }
    if (event->type() != QEvent::Expose || !m_awaitingScreen || !windowHandle()->isExposed())
        return QWidget::eventFilter(watched, event);
    // Let the window paint and send its contents first; only then can the user see the text, so
    // only then does the display time start.
    m_awaitingScreen = false;
    static_cast<QObject*>(watched)->event(event);
    m_drawingStamp = WindowSystem::syncStamped();
    m_standingReady = false;
    listenOnlyToExposures();
    emit drawn();
    return true;
}

void MessageBar::listenOnlyToExposures()
{
    // Once Qt has seen it mapped, its exposures are all it needs to hear of.
    if (!m_onlyExposures) {
        WindowSystem::onlyExposures(windowHandle());
        m_onlyExposures = true;
    }
}
