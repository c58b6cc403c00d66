// SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DoNotDisturb.h"

// The Win32 API first, as the headers after it need.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

// Windows tells its quiet hours through the shell's notification state, asked at each flash;
// nothing runs between flashes.
DoNotDisturb::DoNotDisturb(QObject* parent)
    : QObject(parent)
{ }

DoNotDisturb::~DoNotDisturb() = default;

void DoNotDisturb::watch()
{
    m_watching = true;
}

bool DoNotDisturb::isOn() const
{
    QUERY_USER_NOTIFICATION_STATE state = QUNS_ACCEPTS_NOTIFICATIONS;
    return m_watching && SUCCEEDED(SHQueryUserNotificationState(&state)) && state == QUNS_QUIET_TIME;
}

void DoNotDisturb::askAhead() { }

void DoNotDisturb::propertiesChanged(const QString&, const QVariantMap&, const QStringList&) { }

void DoNotDisturb::xfconfChanged(const QString&, const QString&, const QDBusVariant&) { }
