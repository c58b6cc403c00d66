// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the message bar through the real scheduler, once, at a given place and for a given time;
// exits when it has been hidden.
#include "platform/LayerShell.h"
#include "platform/WindowSystem.h"
#include "rules/ChoiceTables.h"
#include "rules/Clock.h"
#include "rules/RandomSource.h"
#include "rules/RefreshClock.h"
#include "rules/Scheduler.h"
#include "rules/Settings.h"
#include "windows/Fonts.h"
#include "windows/LayerBarDisplay.h"
#include "windows/MessageBar.h"
#include "windows/MessageBarGroup.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutes();
    // Arguments: position index, display time in ms, number of flashes (0: until killed), window title,
    // a period in ms that, when given, replaces the tick (for measuring many flashes quickly), the
    // interval in seconds of the tick, and "timers" to pace without the refresh clock or "layer" to
    // show the bar on the compositor's layer shell, paced by its clock.
    const int position = argc > 1 ? atoi(argv[1]) : 0;
    const int duration = argc > 2 ? atoi(argv[2]) : 50;
    const int flashes = argc > 3 ? atoi(argv[3]) : 1;

    SystemClock clock;
    RandomSource random(RandomSource::clockSeed());
    const ChoiceTables tables = buildChoiceTables();
    AppliedSettings settings;
    settings.wholeDay = true;
    settings.restartNextDay = true;
    settings.intervalSeconds = static_cast<qint16>(argc > 6 ? atoi(argv[6]) : 3);
    settings.displayTimeMs = static_cast<qint16>(duration);
    settings.positionIndex = static_cast<qint16>(position);
    MessageBar bar(settings, random);
    bar.applyInitialStyle();
    if (argc > 4)
        bar.setWindowTitle(QString::fromLocal8Bit(argv[4]));
    bar.setText(QStringLiteral("Tavrinel Messages Are Helpful"));
    MessageBarGroup bars(bar, settings, random);
    Scheduler scheduler(settings, tables, clock);
    scheduler.setDisplay(&bars);
    // "timers" as the seventh argument: without the refresh clock, as where none answers.
    const bool timersOnly = argc > 7 && std::strcmp(argv[7], "timers") == 0;
    std::unique_ptr<LayerShell> layerShell;
    std::unique_ptr<LayerBarDisplay> layerBars;
    if (argc > 7 && std::strcmp(argv[7], "layer") == 0) {
        layerShell = WindowSystem::openLayerShell();
        if (!layerShell) {
            std::fprintf(stderr, "barprobe: no layer shell here\n");
            return 1;
        }
        layerBars = std::make_unique<LayerBarDisplay>(*layerShell, bars, bar, settings, random);
        scheduler.setDisplay(layerBars.get());
    }
    const std::unique_ptr<RefreshClock> refreshClock = timersOnly ? nullptr
        : layerShell                                              ? layerShell->createRefreshClock()
                                                                  : WindowSystem::createRefreshClock();
    scheduler.setRefreshClock(refreshClock.get());
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    int shown = 0;
    QObject::connect(&scheduler.pacer(), &FlashPacer::hidden, &app, [&] {
        std::printf("flash %d frames %d %s\n", shown + 1, scheduler.pacer().frames(),
            scheduler.pacer().lastFlashOnClock() ? "clock" : "timers");
        if (flashes > 0 && ++shown >= flashes)
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    // As after a Start: the period is measured on the refresh clock, and the first due tick comes
    // a tick later at the soonest. From it on, the flashes follow the period given, or the real
    // scheduler's due ticks.
    scheduler.pacer().measurePeriod();
    QTimer period;
    period.setTimerType(Qt::PreciseTimer);
    QObject::connect(&period, &QTimer::timeout, &scheduler, &Scheduler::dueTick);
    const int periodMs = argc > 5 ? atoi(argv[5]) : 0;
    QTimer::singleShot(Scheduler::TickMs, &scheduler, [&scheduler, &period, periodMs] {
        scheduler.dueTick();
        if (periodMs > 0)
            period.start(periodMs);
        else
            scheduler.start();
    });
    const int result = app.exec();
    scheduler.setDisplay(nullptr);
    return result;
}
