// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for what crosses the control channel and the command line: request lines,
// reply lines and durations read without a crash or undefined behaviour, and what reads comes
// back the same when written again.
#include "rules/ControlProtocol.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const std::optional<ControlRequest> request = ControlProtocol::decodeRequest(bytes)) {
        if (ControlProtocol::decodeRequest(ControlProtocol::encodeRequest(*request)) != request)
            std::abort();
    }
    if (const std::optional<ControlReply> reply = ControlProtocol::decodeReply(bytes)) {
        const std::optional<ControlReply> again = ControlProtocol::decodeReply(ControlProtocol::encodeReply(*reply));
        if (!again || again->result != reply->result || again->status.running != reply->status.running)
            std::abort();
        (void)ControlProtocol::statusText(reply->status, QDateTime::currentDateTime());
        (void)ControlProtocol::statusJson(reply->status);
    }
    if (const std::optional<qint64> seconds = ControlProtocol::parseDuration(QString::fromUtf8(bytes)))
        if (*seconds < 1 || *seconds > ControlProtocol::MaxPauseSeconds)
            std::abort();
    return 0;
}
