// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenGuard.h"
#include "TrayWatch.h"
#include "WindowSystem.h"
#include "rules/RefreshClock.h"

#include <QCursor>
#include <QString>

namespace WindowSystem {

// Painting reaches the screen synchronously on the other supported window systems.
void flush() { }

void sync() { }

// No stamp, and no waiting either, as sync() does nothing here.
std::optional<RefreshStamp> syncStamped()
{
    return std::nullopt;
}

void onlyExposures(QWindow*) { }

void letMinimize(QWindow*) { }

bool managerMinimizes()
{
    return true;
}

void keepApart(QWindow*) { }

void raiseToTop(QWindow*) { }

// False means that nothing was prepared, so the first show is an ordinary one.
bool standReady(QWindow*)
{
    return false;
}

void finishStandingReady(QWindow*) { }

// Leaves the window untouched; the caller has to use Qt's show() and hide().
bool setMapped(QWindow*, bool)
{
    return false;
}

QPoint pointerPosition()
{
    return QCursor::pos();
}

bool displayAnswers()
{
    return true;
}

bool choosePlatform(QString&)
{
    return true;
}

std::unique_ptr<RefreshClock> createRefreshClock()
{
    // Null stands for no counter, so callers must check before use.
    return nullptr;
}

std::unique_ptr<TrayWatch> createTrayWatch()
{
    return nullptr;
}

std::unique_ptr<ScreenGuard> createScreenGuard()
{
    return nullptr;
}

} // namespace WindowSystem
