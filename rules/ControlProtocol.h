// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Pause.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// What a command line or a script asks of the running messenger, and what it answers: one line
// each way over the per-user channel.
enum class ControlAction { Show, Start, Stop, Toggle, Pause, Resume, Status };

struct ControlRequest {
    ControlAction action = ControlAction::Status;
    qint64 pauseSeconds = 0; // for Pause

    friend bool operator==(const ControlRequest&, const ControlRequest&) = default;
};

// How a request went: done; nothing to act on (stop while stopped, resume while not paused);
// failed (with a reason); refused (a request that could not be read).
enum class ControlResult { Done, Nothing, Failed, Refused };

struct MessengerStatus {
    bool running = false;
    PauseReason pauseReason = PauseReason::None;
    QDateTime pausedUntil; // for a pause on request
    std::optional<QString> lastSentence;
    // Until the next due tick that may flash; empty when none is coming (stopped, paused, outside
    // the hours).
    std::optional<qint64> nextFlashMs;
    // How the bar reaches the screen: "x11" or "wayland"; empty when not told.
    QString backend;
    // The program's name on the session bus: "owned", "queued" (another program holds it; taken
    // when that one lets it go) or "none" (no bus, or the name refused); empty when not told.
    QString busName;
    // With the pause while away asked for: whether the window system tells the user's input
    // (false: no flash is ever held back for it here); empty when it is not asked for.
    std::optional<bool> awayTold;

    bool paused() const { return running && pauseReason != PauseReason::None; }
    // ISO 8601 with the offset from UTC; empty unless paused on request.
    QString pausedUntilText() const;
    // "request", "locked", "fullscreen", "idle", "dnd", "awake"; empty when not paused.
    QString pauseReasonText() const { return paused() ? pauseReasonName(pauseReason) : QString(); }
};

struct ControlReply {
    ControlResult result = ControlResult::Refused;
    QString message;
    MessengerStatus status;
};

namespace ControlProtocol {

// Longer lines are refused without being read to their end.
inline constexpr int MaxLineBytes = 256;
// A pause longer than a week is more likely a typing slip than a wish.
inline constexpr qint64 MaxPauseSeconds = 7 * 24 * 3600;

// "90s", "15m", "1h"; a bare number is minutes. Empty when not a duration of 1 s to a week.
std::optional<qint64> parseDuration(const QString& text);

QByteArray encodeRequest(const ControlRequest& request);
std::optional<ControlRequest> decodeRequest(const QByteArray& line);

QByteArray encodeReply(const ControlReply& reply);
std::optional<ControlReply> decodeReply(const QByteArray& line);

// The status as one JSON object, for scripts; pausedUntil in ISO 8601 with its offset.
QByteArray statusJson(const MessengerStatus& status);
// One line for a person: "running, next flash in 2 s", "paused until 14:30", "stopped".
QString statusText(const MessengerStatus& status, const QDateTime& now);

} // namespace ControlProtocol
