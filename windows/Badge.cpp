// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Badge.h"

#include "Accessibility.h"
#include "platform/WindowSystem.h"
#include "rules/Placement.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

Badge::Badge(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_caption(new QLabel(QStringLiteral("  START"), this))
    , m_face(new QLabel(this))
{
    installAccessibility();
    setObjectName(QStringLiteral("badge"));
    setWindowTitle(QStringLiteral("Tavrinel Badge"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setGeometry(133, 385, 57, 73);
    setFixedSize(57, 73);

    m_caption->setObjectName(QStringLiteral("badgeCaption"));
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    m_caption->setFont(font);
    placeCaption();

    m_face->setObjectName(QStringLiteral("badgeFace"));
    m_face->setGeometry(8, 24, 41, 41);
    m_face->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The picture comes at twice the size too, for a sharp badge at a scale factor of 2.
    showFace();

    // The window itself takes every press, so a drag or click anywhere on the badge is one gesture.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_face->setAttribute(Qt::WA_TransparentForMouseEvents);

    setMask(outline());

    // Kept whole on a screen when the screens change (a resolution, a scale, a screen gone).
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    for (QScreen* screen : QGuiApplication::screens())
        connect(screen, &QScreen::geometryChanged, this, &Badge::keepOnScreens);
    connect(application, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, &Badge::keepOnScreens);
        keepOnScreens();
    });
    // Told while the screen is still listed: looked at once it has gone.
    connect(application, &QGuiApplication::screenRemoved, this, &Badge::keepOnScreens, Qt::QueuedConnection);
}

void Badge::keepOnScreens()
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->geometry());
    const QPoint kept = keptOnScreens(pos(), size(), screens);
    if (kept == pos())
        return;
    move(kept);
    emit changed();
}

QIcon Badge::picture()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/tavrinel/badge.png"));
    icon.addFile(QStringLiteral(":/tavrinel/badge@2x.png"));
    return icon;
}

QRect Badge::tab()
{
    return {QPoint(15, 13), QPoint(51 - 1, 30 - 1)};
}

QRegion Badge::outline()
{
    const QRegion tabRegion(tab());
    const QRegion disc(QRect(QPoint(15, 30), QPoint(49 - 1, 64 - 1)), QRegion::Ellipse);
    return tabRegion.united(disc);
}

void Badge::placeCaption()
{
    // The outline counts from the window's outer corner, which has no frame here: the word is
    // centred in the outline's tab instead, its leading blanks to the left of it.
    const QString text = m_caption->text();
    const QString word = text.trimmed();
    const QString blanks = text.left(text.indexOf(word));
    const QFontMetricsF metrics(m_caption->font());
    const double left
        = tab().left() + (tab().width() - metrics.horizontalAdvance(word)) / 2 - metrics.horizontalAdvance(blanks);
    m_caption->setGeometry(static_cast<int>(std::floor(left)), 12, 57, 25);
}

void Badge::setRunningLook(bool running)
{
    m_running = running;
    if (!running)
        m_pauseText.clear();
    m_caption->setText(running ? QStringLiteral("  STOP") : QStringLiteral("  START"));
    placeCaption();
    showFace();
    colourCaption();
    describe();
    emit changed();
}

void Badge::setPausedLook(const QString& pauseText)
{
    m_pauseText = m_running ? pauseText : QString();
    showFace();
    colourCaption();
    describe();
    emit changed();
}

void Badge::showFace()
{
    // Paused, the face carries a pause sign too: not the caption's colour alone tells it from
    // running.
    QPixmap face = picture().pixmap(QSize(40, 40), devicePixelRatioF());
    if (!m_pauseText.isEmpty()) {
        QPainter painter(&face);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(32, 32, 32), 1.2));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(25.5, 25.5, 4.5, 12), 1, 1);
        painter.drawRoundedRect(QRectF(32.5, 25.5, 4.5, 12), 1, 1);
    }
    m_face->setPixmap(face);
}

void Badge::colourCaption()
{
    QPalette palette = m_caption->palette();
    // A dark amber: at least 3:1 against the face, where the bright one was 1.7:1.
    const QColor colour = !m_running ? QColor(0, 255, 0)
        : !m_pauseText.isEmpty()     ? QColor(176, 96, 0)
                                     : QColor(255, 0, 0);
    palette.setColor(QPalette::WindowText, colour);
    m_caption->setPalette(palette);
}

void Badge::describe()
{
    // What a click does and how it stands, in words: not by the caption's colour alone.
    const QString state = !m_running ? tr("stopped") : m_pauseText.isEmpty() ? tr("running") : m_pauseText;
    setAccessibleName(m_running ? tr("Stop the flashes") : tr("Start the flashes"));
    setAccessibleDescription(tr("Tavrinel Messenger: %1").arg(state));
    setToolTip((m_running ? tr("Tavrinel Messenger: %1\nClick to stop, double-click for the settings")
                          : tr("Tavrinel Messenger: %1\nClick to start, double-click for the settings"))
                   .arg(state));
    m_caption->setAccessibleName(m_caption->text().trimmed());
}

void Badge::contextMenuEvent(QContextMenuEvent* event)
{
    emit menuRequested(event->globalPos());
}

bool Badge::onFace(QPoint pos) const
{
    return m_face->geometry().contains(pos) || m_caption->geometry().contains(pos);
}

void Badge::beginPress(const QMouseEvent* event, bool secondOfPair)
{
    // Moved by hand from the press offset: the system move loop jumped under some window managers.
    m_pressGlobal = event->globalPosition().toPoint();
    m_pressOffset = m_pressGlobal - pos();
    m_pressed = true;
    m_dragging = false;
    m_secondPress = secondOfPair;
}

void Badge::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        beginPress(event, false);
}

void Badge::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || event->buttons() != Qt::LeftButton)
        return;
    const QPoint global = event->globalPosition().toPoint();
    if (!m_dragging && (global - m_pressGlobal).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragging = true;
    // Never off the screen the pointer is on, where it could not be taken back.
    const QScreen* on = QGuiApplication::screenAt(global);
    if (!on)
        on = screen();
    const QPoint to = on ? keptOnScreen(global - m_pressOffset, size(), on->geometry()) : global - m_pressOffset;
    // A compositor may tell the pointer again as the badge moves under it: nothing to draw then.
    if (to == pos())
        return;
    move(to);
    emit changed();
}

void Badge::showEvent(QShowEvent* event)
{
    WindowSystem::keepApart(windowHandle());
    QWidget::showEvent(event);
}

void Badge::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        emit changed();
}

void Badge::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    const bool click = !m_dragging && !m_secondPress && rect().contains(event->position().toPoint());
    m_dragging = false;
    if (click)
        emit clicked();
}

void Badge::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The first click of the pair has toggled already; the second only opens the settings.
    beginPress(event, true);
    if (onFace(event->position().toPoint()))
        emit faceDoubleClicked();
}
