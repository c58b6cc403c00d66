// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Periods of the scheduler's real tick over a number of ticks, and the drift of the due ticks
// against (interval + 1) x 910 ms. Prints one line of figures.
#include "rules/ChoiceTables.h"
#include "rules/Clock.h"
#include "rules/Scheduler.h"
#include "rules/Settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int ticks = argc > 1 ? atoi(argv[1]) : 100;

    SystemClock clock;
    const ChoiceTables tables = buildChoiceTables();
    AppliedSettings settings;
    settings.intervalSeconds = 600; // no due tick: only the tick itself is measured
    Scheduler scheduler(settings, tables, clock);

    QElapsedTimer elapsed;
    std::vector<double> stamps;
    QObject::connect(&scheduler.tickTimer(), &QTimer::timeout, &app, [&] {
        stamps.push_back(static_cast<double>(elapsed.nsecsElapsed()) / 1e6);
        if (static_cast<int>(stamps.size()) > ticks) {
            scheduler.tickTimer().stop();
            app.quit();
        }
    });
    elapsed.start();
    scheduler.tickTimer().start();
    app.exec();

    std::vector<double> periods;
    periods.push_back(stamps[0]);
    for (size_t i = 1; i < stamps.size(); ++i)
        periods.push_back(stamps[i] - stamps[i - 1]);
    periods.pop_back(); // the extra tick only closed the last period
    double worst = 0;
    for (double p : periods)
        worst = std::max(worst, std::abs(p - Scheduler::TickMs));
    const double total = stamps[static_cast<size_t>(ticks) - 1];
    std::printf("ticks %d mean %.3f ms worst-error %.3f ms drift %.3f ms over %.1f s\n", ticks, total / ticks, worst,
        total - ticks * static_cast<double>(Scheduler::TickMs), total / 1000);
    return 0;
}
