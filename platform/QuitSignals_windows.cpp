// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuitSignals.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <windows.h>

// The console's Ctrl+C, Ctrl+Break and close, where the program was started from one, and the
// end of the Windows session: each ends the program as its menu does. The session's end is told
// by Qt (the commit of data) before Windows ends the process.
namespace {

QPointer<QuitSignals> listener;

BOOL WINAPI onConsoleEvent(DWORD event)
{
    // On a thread of the console's own: the quit is queued to the program's.
    if (QuitSignals* to = listener.data())
        QMetaObject::invokeMethod(
            to, [to, event] { emit to->received(static_cast<int>(event)); }, Qt::QueuedConnection);
    return TRUE;
}

} // namespace

QuitSignals::QuitSignals(QObject* parent)
    : QObject(parent)
{
    if (listener)
        return;
    listener = this;
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(
            gui, &QGuiApplication::commitDataRequest, this, [this] { emit received(0); }, Qt::DirectConnection);
}

QuitSignals::~QuitSignals()
{
    if (listener != this)
        return;
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    listener = nullptr;
}

void QuitSignals::read() { }
