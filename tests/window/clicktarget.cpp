// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window that holds the keyboard focus and writes what reaches it to a log, so that tests can
// see from outside whether the bar took the focus or a click.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Points to the log in main, which opens the file and sets this before any widget or filter
// exists. writeLine relies on that order and does not check for null.
QFile* g_log = nullptr;

void writeLine(const QString& line)
{
    g_log->write(line.toUtf8() + '\n');
    // Flushed after each line, so that a test reading the file while this program runs sees the
    // event at once.
    g_log->flush();
}

class Watcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Installed on the application, the filter sees the events of every object. A press is
        // logged only when it arrives at the top-level widget itself, so one that the line edit
        // accepts leaves no line.
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint p = mouse->globalPosition().toPoint();
            writeLine(QStringLiteral("press %1 %2").arg(p.x()).arg(p.y()));
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QFile log(QString::fromLocal8Bit(argv[1]));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 2;
    g_log = &log;

    QWidget window;
    window.setWindowTitle(argc >= 7 ? QString::fromLocal8Bit(argv[6]) : QStringLiteral("Click Target"));
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    layout->addWidget(edit);
    layout->addStretch();
    QObject::connect(
        edit, &QLineEdit::textChanged, [](const QString& text) { writeLine(QStringLiteral("text ") + text); });
    // Anything but the edit counts as lost, including a null widget when the whole window loses
    // the focus.
    QObject::connect(&app, &QApplication::focusChanged, [edit](QWidget*, QWidget* now) {
        writeLine(now == edit ? QStringLiteral("focus edit") : QStringLiteral("focus lost"));
    });
    Watcher watcher;
    app.installEventFilter(&watcher);
    // The four numbers are used only when all are given.
    const QRect geometry
        = argc >= 6 ? QRect(atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5])) : QRect(0, 0, 1024, 700);
    window.setGeometry(geometry);
    window.show();
    edit->setFocus();
    return app.exec();
}
