/*
 * A small frameless badge that stays on top, shows START or STOP and turns the left button into a
 * move of the window, clicked() or faceDoubleClicked(). A press or double-click goes through
 * BeginPress, which stores where the gesture began; mouseMoveEvent may turn it into a drag, and
 * mouseReleaseEvent decides whether it was a click. The badge holds no running state of its own:
 * its look changes only through SetRunningLook.
 */
#include "frmStop.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

frmStop::frmStop(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , lblStop(new QLabel(QStringLiteral("  START"), this))
    , iconStop(new QLabel(this))
{
    setObjectName(QStringLiteral("frmStop"));
    setWindowTitle(QStringLiteral("Tavrinel Badge"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setGeometry(133, 385, 57, 73);
    setFixedSize(57, 73);

    lblStop->setObjectName(QStringLiteral("lblStop"));
    lblStop->setGeometry(8, 12, 57, 25);
    lblStop->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    lblStop->setFont(font);

    iconStop->setObjectName(QStringLiteral("iconStop"));
    iconStop->setGeometry(8, 24, 41, 41);
    iconStop->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    iconStop->setPixmap(QPixmap(QStringLiteral(":/tavrinel/badge.png")));

    // The window itself takes every press, so a drag or click anywhere on the badge is one gesture.
    lblStop->setAttribute(Qt::WA_TransparentForMouseEvents);
    iconStop->setAttribute(Qt::WA_TransparentForMouseEvents);

    setMask(Outline());
}

// A QRect made from two points includes both corners, hence the - 1: the tab covers x 15 to 50 and
// y 13 to 29, the disc x 15 to 48 and y 30 to 63, starting on the row below the tab. Used as the
// mask, it also limits where the badge takes the mouse.
QRegion frmStop::Outline()
{
    const QRegion tab(QRect(QPoint(15, 13), QPoint(51 - 1, 30 - 1)));
    const QRegion disc(QRect(QPoint(15, 30), QPoint(49 - 1, 64 - 1)), QRegion::Ellipse);
    return tab.united(disc);
}

void frmStop::SetRunningLook(bool running)
{
    lblStop->setText(running ? QStringLiteral("  STOP") : QStringLiteral("  START"));
    QPalette palette = lblStop->palette();
    palette.setColor(QPalette::WindowText, running ? QColor(255, 0, 0) : QColor(0, 255, 0));
    lblStop->setPalette(palette);
}

bool frmStop::OnFace(QPoint pos) const
{
    return iconStop->geometry().contains(pos) || lblStop->geometry().contains(pos);
}

void frmStop::BeginPress(const QMouseEvent* event, bool secondOfPair)
{
    // Moved by hand from the press offset: the system move loop jumped under some window managers.
    m_pressGlobal = event->globalPosition().toPoint();
    m_pressOffset = m_pressGlobal - pos();
    m_pressed = true;
    m_dragging = false;
    m_secondPress = secondOfPair;
}

void frmStop::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginPress(event, false);
}

void frmStop::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || event->buttons() != Qt::LeftButton)
        return;
    const QPoint global = event->globalPosition().toPoint();
    // The x and y distances are summed: with a drag distance of 10, a move by (6, 3) is still a
    // click and (6, 4) starts the drag. Once started, moving back does not undo it.
    if (!m_dragging && (global - m_pressGlobal).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragging = true;
    move(global - m_pressOffset);
}

void frmStop::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    // The release that ends a double-click comes here too; m_secondPress keeps it from toggling
    // again.
    const bool click = !m_dragging && !m_secondPress && rect().contains(event->position().toPoint());
    m_dragging = false;
    if (click)
        emit clicked();
}

void frmStop::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The first click of the pair has toggled already; the second only opens the settings.
    BeginPress(event, true);
    if (OnFace(event->position().toPoint()))
        emit faceDoubleClicked();
}
