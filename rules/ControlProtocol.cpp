// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlProtocol.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

// Holds the line format spoken with the running messenger, and the texts made from its status. A
// request is a plain word, with a number after it for a pause; a reply is one compact JSON object;
// each ends with a line break. Both directions share the name tables, and statusObject and
// statusFromObject mirror each other, so a field added to one belongs in the other. Decoders
// return nothing for a line they cannot read, but fill in defaults for missing status fields.
QString MessengerStatus::pausedUntilText() const
{
    if (!paused() || pauseReason != PauseReason::Request || !pausedUntil.isValid())
        return {};
    // Qt::ISODate writes no offset for a plain local time, so the offset valid at that moment is
    // fixed first; two hours ahead of UTC, the text then ends in +02:00.
    return pausedUntil.toOffsetFromUtc(pausedUntil.offsetFromUtc()).toString(Qt::ISODate);
}

namespace ControlProtocol {

namespace {

struct ActionName {
    ControlAction action;
    const char* name;
};
constexpr ActionName ActionNames[] = {{ControlAction::Show, "show"}, {ControlAction::Start, "start"},
    {ControlAction::Stop, "stop"}, {ControlAction::Toggle, "toggle"}, {ControlAction::Pause, "pause"},
    {ControlAction::Resume, "resume"}, {ControlAction::Status, "status"}};

// Indexed by the value of ControlResult, so the order must be that of the enum; decodeReply also
// counts on four entries.
constexpr const char* ResultNames[] = {"done", "nothing", "failed", "refused"};

// Tells null from empty: a null string, as a default QString is, becomes JSON null, while an empty
// one that is not null stays "".
QJsonValue orNull(const QString& text)
{
    return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QJsonObject statusObject(const MessengerStatus& status)
{
    QJsonObject object;
    object.insert(QStringLiteral("running"), status.running);
    object.insert(QStringLiteral("paused"), status.paused());
    object.insert(QStringLiteral("pausedUntil"), orNull(status.pausedUntilText()));
    object.insert(QStringLiteral("pauseReason"), orNull(status.pauseReasonText()));
    object.insert(QStringLiteral("lastSentence"), orNull(status.lastSentence.value_or(QString())));
    // Rounded up to whole seconds: 2001 ms gives 3 and 1 ms gives 1, so 0 is told only when
    // nothing is left.
    object.insert(QStringLiteral("nextFlashInSeconds"),
        status.nextFlashMs ? QJsonValue((*status.nextFlashMs + 999) / 1000) : QJsonValue(QJsonValue::Null));
    object.insert(QStringLiteral("backend"), orNull(status.backend));
    // Left out when not told, rather than sent as null like the fields above; the same goes for
    // idleKnown.
    if (!status.busName.isEmpty())
        object.insert(QStringLiteral("busName"), status.busName);
    if (status.awayTold)
        object.insert(QStringLiteral("idleKnown"), *status.awayTold);
    return object;
}

MessengerStatus statusFromObject(const QJsonObject& object)
{
    MessengerStatus status;
    status.running = object.value(QStringLiteral("running")).toBool();
    const QString reason = object.value(QStringLiteral("pauseReason")).toString();
    // A reason that matches no name leaves None, and the status then counts as not paused. A new
    // PauseReason must be added to this list to survive the trip.
    for (PauseReason r : {PauseReason::Request, PauseReason::Locked, PauseReason::FullScreen, PauseReason::Away,
             PauseReason::DoNotDisturb, PauseReason::KeptAwake})
        if (reason == pauseReasonName(r))
            status.pauseReason = r;
    // A null or unreadable time becomes an invalid QDateTime; a good one is moved from its offset
    // to the reader's own zone.
    status.pausedUntil
        = QDateTime::fromString(object.value(QStringLiteral("pausedUntil")).toString(), Qt::ISODate).toLocalTime();
    const QJsonValue sentence = object.value(QStringLiteral("lastSentence"));
    if (sentence.isString())
        status.lastSentence = sentence.toString();
    status.backend = object.value(QStringLiteral("backend")).toString();
    status.busName = object.value(QStringLiteral("busName")).toString();
    // Only a real true or false is taken, so a missing field stays "not asked for" instead of
    // turning into false.
    if (const QJsonValue known = object.value(QStringLiteral("idleKnown")); known.isBool())
        status.awayTold = known.toBool();
    // Comes back in whole seconds: 1500 ms was sent as 2 and is read as 2000 ms.
    const QJsonValue next = object.value(QStringLiteral("nextFlashInSeconds"));
    // A number beyond a year is nobody's answer; casting it would be undefined.
    if (next.isDouble() && next.toDouble() >= 0 && next.toDouble() <= 366.0 * 24 * 3600)
        status.nextFlashMs = static_cast<qint64>(next.toDouble()) * 1000;
    return status;
}

} // namespace

std::optional<qint64> parseDuration(const QString& text)
{
    // At most nine digits keep the multiplication below within qint64: even 999999999 days are
    // about 8.6e13 seconds.
    static const QRegularExpression shape(QStringLiteral("^([0-9]{1,9})([smhd]?)$"));
    const QRegularExpressionMatch match = shape.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 count = match.captured(1).toLongLong();
    const QString unit = match.captured(2);
    // The last branch serves both "m" and no unit, so "15" and "15m" both give 900.
    const qint64 unitSeconds = unit == QLatin1String("s") ? 1
        : unit == QLatin1String("h")                      ? 3600
        : unit == QLatin1String("d")                      ? 24 * 3600
                                                          : 60;
    const qint64 seconds = count * unitSeconds;
    if (seconds < 1 || seconds > MaxPauseSeconds)
        return std::nullopt;
    return seconds;
}

// Gives "status\n" for a status request and "pause 900\n" for a pause of 15 minutes.
QByteArray encodeRequest(const ControlRequest& request)
{
    QByteArray line;
    for (const ActionName& entry : ActionNames)
        if (entry.action == request.action)
            line = entry.name;
    if (request.action == ControlAction::Pause)
        line += ' ' + QByteArray::number(request.pauseSeconds);
    return line + '\n';
}

std::optional<ControlRequest> decodeRequest(const QByteArray& line)
{
    if (line.size() > MaxLineBytes)
        return std::nullopt;
    // split() returns at least one element even for an empty line, so first() has something to
    // read. Two spaces in a row make an empty word between them, and the line is refused for its
    // word count.
    const QList<QByteArray> words = line.trimmed().split(' ');
    for (const ActionName& entry : ActionNames) {
        if (words.first() != entry.name)
            continue;
        ControlRequest request{entry.action, 0};
        if (entry.action != ControlAction::Pause)
            return words.size() == 1 ? std::optional(request) : std::nullopt;
        bool ok = false;
        // ok stays false unless there are exactly two words, so a pause without a length fails the
        // same test as one that is no number. The range is checked again here because the line may
        // not come from parseDuration.
        request.pauseSeconds = words.size() == 2 ? words[1].toLongLong(&ok) : 0;
        if (!ok || request.pauseSeconds < 1 || request.pauseSeconds > MaxPauseSeconds)
            return std::nullopt;
        return request;
    }
    return std::nullopt;
}

QByteArray encodeReply(const ControlReply& reply)
{
    QJsonObject object;
    object.insert(QStringLiteral("result"), QLatin1String(ResultNames[static_cast<int>(reply.result)]));
    object.insert(QStringLiteral("message"), reply.message);
    // A request refused unread was not acted on, and the refusal knows no status to tell.
    if (reply.result != ControlResult::Refused)
        object.insert(QStringLiteral("status"), statusObject(reply.status));
    // Compact JSON escapes line breaks inside strings, so the one added here is the only one and
    // marks the end of the reply.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<ControlReply> decodeReply(const QByteArray& line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line.trimmed());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    ControlReply reply;
    const QString result = object.value(QStringLiteral("result")).toString();
    bool known = false;
    for (int i = 0; i < 4; ++i) {
        if (result == QLatin1String(ResultNames[i])) {
            reply.result = static_cast<ControlResult>(i);
            known = true;
        }
    }
    // Without a known result the whole reply is dropped, even if its message and status could be
    // read.
    if (!known)
        return std::nullopt;
    reply.message = object.value(QStringLiteral("message")).toString();
    // A refusal carries no status; toObject() then gives an empty object, which reads as not
    // running.
    reply.status = statusFromObject(object.value(QStringLiteral("status")).toObject());
    return reply;
}

QByteArray statusJson(const MessengerStatus& status)
{
    return QJsonDocument(statusObject(status)).toJson(QJsonDocument::Compact);
}

QString statusText(const MessengerStatus& status, const QDateTime& now)
{
    if (!status.running)
        return QStringLiteral("stopped");
    if (status.paused())
        return pauseText(status.pauseReason, status.pausedUntil, now);
    // Said where the pause while away cannot work, so that nobody waits for it.
    const QString unknownAway
        = status.awayTold == false ? QStringLiteral(" (the time away cannot be told here)") : QString();
    // Stopped and paused are ruled out above, which leaves being outside the hours as the reason
    // for no coming flash.
    if (!status.nextFlashMs)
        return QStringLiteral("running, no flash at this time of day") + unknownAway;
    // Rounded up as in statusObject, so the text and the JSON tell the same number.
    return QStringLiteral("running, next flash in %1 s").arg((*status.nextFlashMs + 999) / 1000) + unknownAway;
}

} // namespace ControlProtocol
