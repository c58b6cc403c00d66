// Shows the message bar through the real scheduler, once, at a given place and for a given time;
// exits when it has been hidden.
#include "core/Clock.h"
#include "core/Fonts.h"
#include "core/MessengerCore.h"
#include "core/MsgForm.h"
#include "core/RandomSource.h"
#include "core/Scheduler.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    // Arguments: position index, display time in ms, number of flashes (0: until killed), window title,
    // a period in ms that, when given, replaces the tick (for measuring many flashes quickly), and the
    // interval in seconds of the tick.
    const int position = argc > 1 ? atoi(argv[1]) : 0;
    const int duration = argc > 2 ? atoi(argv[2]) : 50;
    const int flashes = argc > 3 ? atoi(argv[3]) : 1;

    SystemClock clock;
    RandomSource random(RandomSource::ClockSeed());
    MessengerCore core(clock, random);
    core.tables = BuildChoiceTables();
    core.applied.WholeDay = true;
    core.applied.AutoRestart = true;
    core.applied.DelaySeconds = static_cast<qint16>(argc > 6 ? atoi(argv[6]) : 3);
    core.applied.DurationMs = static_cast<qint16>(duration);
    core.applied.PositionIndex = static_cast<qint16>(position);
    MsgForm bar(core.applied, random);
    bar.ApplyInitialStyle();
    if (argc > 4)
        bar.setWindowTitle(QString::fromLocal8Bit(argv[4]));
    bar.SetText(QStringLiteral("Tavrinel Messages Are Helpful"));
    Scheduler scheduler(core);
    scheduler.SetDisplay(&bar);

    int shown = 0;
    QObject::connect(&scheduler.Timer2, &QTimer::timeout, &app, [&] {
        if (flashes > 0 && ++shown >= flashes)
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    // The first flash at once, the rest on the real tick.
    QTimer::singleShot(0, &scheduler, &Scheduler::CheckAndShowMessage);
    QTimer period;
    if (argc > 5 && atoi(argv[5]) > 0) {
        period.setTimerType(Qt::PreciseTimer);
        QObject::connect(&period, &QTimer::timeout, &scheduler, &Scheduler::CheckAndShowMessage);
        period.start(atoi(argv[5]));
    } else {
        core.state.TickCount = 0;
        scheduler.Timer1.start();
    }
    return app.exec();
}
