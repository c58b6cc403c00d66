// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Periods between the scheduler's real due ticks at "3 sec" over a number of them, and their drift
// against (interval + 1) x 910 ms. Prints one line of figures.
#include "rules/ChoiceTables.h"
#include "rules/Clock.h"
#include "rules/FlashGate.h"
#include "rules/Scheduler.h"
#include "rules/Settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Notes when each due tick comes; no flash.
class DueTickStamps final : public FlashGate {
public:
    explicit DueTickStamps(std::function<void()> noted)
        : m_noted(std::move(noted))
    { }
    void dueTickBegins() override { m_noted(); }
    bool decidePauseAtDueTick() override { return true; }
    bool decidePauseAtShow() override { return true; }

private:
    std::function<void()> m_noted;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int ticks = argc > 1 ? atoi(argv[1]) : 100;

    SystemClock clock;
    const ChoiceTables tables = buildChoiceTables();
    AppliedSettings settings;
    settings.intervalSeconds = 3;
    settings.displayTimeMs = 50;
    settings.wholeDay = true;
    Scheduler scheduler(settings, tables, clock);
    const double dueMs = (settings.intervalSeconds + 1) * static_cast<double>(Scheduler::TickMs);

    QElapsedTimer elapsed;
    std::vector<double> stamps;
    DueTickStamps gate([&] {
        stamps.push_back(static_cast<double>(elapsed.nsecsElapsed()) / 1e6);
        if (static_cast<int>(stamps.size()) > ticks) {
            scheduler.stop();
            app.quit();
        }
    });
    scheduler.setGate(&gate);
    elapsed.start();
    scheduler.start();
    app.exec();

    std::vector<double> periods;
    periods.push_back(stamps[0]);
    for (size_t i = 1; i < stamps.size(); ++i)
        periods.push_back(stamps[i] - stamps[i - 1]);
    periods.pop_back(); // the extra tick only closed the last period
    double worst = 0;
    for (double p : periods)
        worst = std::max(worst, std::abs(p - dueMs));
    const double total = stamps[static_cast<size_t>(ticks) - 1];
    std::printf("due ticks %d mean %.3f ms worst-error %.3f ms drift %.3f ms over %.1f s\n", ticks, total / ticks,
        worst, total - ticks * dueMs, total / 1000);
    return 0;
}
