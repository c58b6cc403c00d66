// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KWinActiveOutput.h"

#include "WaylandOutput.h"

#include <QDBusConnection>
#include <QDBusMessage>

const WaylandOutput* kwinActiveOutput(const std::vector<std::unique_ptr<WaylandOutput>>& outputs)
{
    // Asked at a flash's start: a KWin that hangs must not hold the flash back for long.
    constexpr int PatienceMs = 100;
    const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/KWin"),
        QStringLiteral("org.kde.KWin"), QStringLiteral("activeOutputName"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, PatienceMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return nullptr;
    const QString name = reply.arguments().constFirst().toString();
    for (const std::unique_ptr<WaylandOutput>& output : outputs)
        if (!name.isEmpty() && output->name() == name)
            return output.get();
    return nullptr;
}
