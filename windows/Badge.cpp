#include "Badge.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

Badge::Badge(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , m_caption(new QLabel(QStringLiteral("  START"), this))
    , m_face(new QLabel(this))
{
    setObjectName(QStringLiteral("badge"));
    setWindowTitle(QStringLiteral("Tavrinel Badge"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setGeometry(133, 385, 57, 73);
    setFixedSize(57, 73);

    m_caption->setObjectName(QStringLiteral("badgeCaption"));
    m_caption->setGeometry(8, 12, 57, 25);
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    m_caption->setFont(font);

    m_face->setObjectName(QStringLiteral("badgeFace"));
    m_face->setGeometry(8, 24, 41, 41);
    m_face->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_face->setPixmap(QPixmap(QStringLiteral(":/tavrinel/badge.png")));

    // The window itself takes every press, so a drag or click anywhere on the badge is one gesture.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_face->setAttribute(Qt::WA_TransparentForMouseEvents);

    setMask(outline());
}

QRegion Badge::outline()
{
    const QRegion tab(QRect(QPoint(15, 13), QPoint(51 - 1, 30 - 1)));
    const QRegion disc(QRect(QPoint(15, 30), QPoint(49 - 1, 64 - 1)), QRegion::Ellipse);
    return tab.united(disc);
}

void Badge::setRunningLook(bool running)
{
    m_caption->setText(running ? QStringLiteral("  STOP") : QStringLiteral("  START"));
    QPalette palette = m_caption->palette();
    palette.setColor(QPalette::WindowText, running ? QColor(255, 0, 0) : QColor(0, 255, 0));
    m_caption->setPalette(palette);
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
    move(global - m_pressOffset);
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
