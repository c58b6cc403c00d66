#include "MsgForm.h"

#include "OnTop.h"
#include "Placement.h"
#include "Records.h"
#include "platform/WindowSystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

MsgForm::MsgForm(const AppliedSettings& applied, RandomSource& random)
    : QWidget(nullptr,
        Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint
            | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
    , AutoSuggestion(new QLabel(this))
    , m_applied(applied)
    , m_random(random)
{
    // Left to the window manager, the bar would get a frame that swallows clicks and would take
    // the focus; unmanaged, it stays out of task bars and pagers as well.
    setObjectName(QStringLiteral("MsgForm"));
    setWindowTitle(QStringLiteral("Tavrinel Message"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setFixedSize(Width, Height);
    move(428, 432);

    AutoSuggestion->setObjectName(QStringLiteral("AutoSuggestion"));
    AutoSuggestion->setGeometry(8, 8, 449, 33);
    AutoSuggestion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AutoSuggestion->setWordWrap(true);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(18);
    AutoSuggestion->setFont(font);

    setEnabled(false);
    winId();
    windowHandle()->installEventFilter(this);
}

void MsgForm::ApplyInitialStyle()
{
    QFont font = AutoSuggestion->font();
    font.setPointSize(14);
    font.setBold(true);
    AutoSuggestion->setFont(font);
    QPalette palette = AutoSuggestion->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Window, QColor(255, 255, 255));
    AutoSuggestion->setPalette(palette);
    AutoSuggestion->setAutoFillBackground(true);
}

void MsgForm::SetText(const QString& text)
{
    AutoSuggestion->setText(text);
    Prepare();
}

void MsgForm::Prepare()
{
    // Drawn once off screen, so that loading the font and its glyphs does not eat into the first
    // flash's display time.
    QPixmap warm(size());
    render(&warm);
}

void MsgForm::PlaceMessageWindow()
{
    // Read at every placement, so a change of resolution or of the primary screen is followed.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect geometry = screen->geometry();
    move(geometry.topLeft() + MessagePosition(m_applied.PositionIndex, geometry.size(), size(), m_random));
}

void MsgForm::ShowMessageWindow()
{
    PlaceMessageWindow();
    SetTopMost(this, true);
    setEnabled(false);
    m_awaitingScreen = true;
    show();
}

void MsgForm::HideMessageWindow()
{
    m_awaitingScreen = false;
    hide();
}

bool MsgForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Expose || !m_awaitingScreen || !windowHandle()->isExposed())
        return QWidget::eventFilter(watched, event);
    // Let the window paint and send its contents first; only then can the user see the text, so
    // only then does the display time start.
    m_awaitingScreen = false;
    static_cast<QObject*>(watched)->event(event);
    WindowSystem::Flush();
    if (onOnScreen)
        onOnScreen();
    return true;
}
