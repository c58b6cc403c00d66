// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandClient.h"

#include "SingleInstance.h"
#include "rules/CommandLine.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

namespace CommandClient {

namespace {

// Delivers one command-line request to the running messenger through SingleInstance and turns the
// outcome into text and an exit status. When no messenger runs, Start and Toggle launch one, poll
// it until it answers, and then send the request again. Answers go to out and errors to err, so a
// script can capture the first without the second.
void print(FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

// Launches a messenger and waits until it answers.
bool launch(const QString& program, const QString& runtimeFolder, FILE* err)
{
    // Its output goes nowhere: a caller reading ours, as $(...) does, would otherwise wait until
    // the messenger ends.
    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("--minimized")});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // Success means just that the process exists; whether it takes requests yet is found out by
    // the loop below.
    if (!process.startDetached()) {
        print(err, QStringLiteral("tavrinel-messenger: could not start %1").arg(program));
        return false;
    }
    const QDeadlineTimer deadline(LaunchTimeoutMs);
    while (!deadline.hasExpired()) {
        // Status changes nothing, so it can be repeated freely. Delivery alone is not enough: a
        // messenger still starting up may answer with another result, and the loop goes on until
        // Done.
        const SingleInstance::Delivery delivery
            = SingleInstance::send(runtimeFolder, {ControlAction::Status, 0}, AnswerTimeoutMs);
        if (delivery.result.ok && delivery.reply.result == ControlResult::Done)
            return true;
        QThread::msleep(50);
    }
    print(
        err, QStringLiteral("tavrinel-messenger: the messenger did not start within %1 s").arg(LaunchTimeoutMs / 1000));
    return false;
}

} // namespace

int run(const CommandLine& line, const QString& runtimeFolder, const QString& program, FILE* out, FILE* err)
{
    const ControlRequest& request = line.request;
    SingleInstance::Delivery delivery = SingleInstance::send(runtimeFolder, request, AnswerTimeoutMs);
    // Tested before result.ok, since a missing messenger has its own handling and exit status and
    // is not treated as a failed delivery.
    if (delivery.noneRuns) {
        const bool launches = request.action == ControlAction::Start || request.action == ControlAction::Toggle;
        if (!launches) {
            // For a status query "not running" is a valid answer, so it goes to out, yet the exit
            // status is still 3.
            if (request.action == ControlAction::Status)
                print(out,
                    line.json ? QString::fromUtf8(ControlProtocol::statusJson({})) : QStringLiteral("not running"));
            else
                print(err, QStringLiteral("tavrinel-messenger: no messenger runs"));
            return NothingToActOn;
        }
        if (!launch(program, runtimeFolder, err))
            return Failed;
        // The launch asked for nothing but the status, so the caller's own request still has to be
        // sent.
        delivery = SingleInstance::send(runtimeFolder, request, AnswerTimeoutMs);
    }
    if (!delivery.result.ok) {
        print(err, QStringLiteral("tavrinel-messenger: %1").arg(delivery.result.error));
        return Failed;
    }
    const ControlReply* reply = &delivery.reply;
    switch (reply->result) {
    case ControlResult::Done:
        break;
    case ControlResult::Nothing:
        print(err, QStringLiteral("tavrinel-messenger: %1").arg(reply->message));
        return NothingToActOn;
    case ControlResult::Failed:
    case ControlResult::Refused:
        print(err, QStringLiteral("tavrinel-messenger: %1").arg(reply->message));
        return Failed;
    }
    // Reached after any request that was Done, so a Pause also prints the state it led to.
    if (line.json)
        print(out, QString::fromUtf8(ControlProtocol::statusJson(reply->status)));
    else
        print(out, ControlProtocol::statusText(reply->status, QDateTime::currentDateTime()));
    return Done;
}

} // namespace CommandClient
