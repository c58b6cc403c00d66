// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// A refresh count as the display's clock answered it, with the time it was stamped with.
struct RefreshStamp {
    quint64 count = 0;
    qint64 timeUs = 0;
};

// The display's refresh counter: which refresh (the media stream counter) happened when, in
// microseconds of the clock's own time base. Asked only while a flash is under way.
class RefreshClock : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Asks to be told of refresh `count`; a count already passed is answered with a refresh at
    // once or at the next refresh, as the window system does it.
    virtual void requestRefresh(quint64 count) = 0;
    // Now, on the time base of refreshed().
    virtual qint64 nowUs() const = 0;
    // Whether its refreshes come at a steady rate, so that later ones can be foretold from
    // earlier ones; a compositor's timer that waits for its drawing does not.
    virtual bool isSteady() const { return true; }
    // Whether an answer comes only once its refresh is on screen (a compositor's, sent after it
    // drew), so that what waits for it is done at once; an X server's refresh clock may answer a
    // millisecond before its refresh.
    virtual bool answersAfterRefresh() const { return false; }

signals:
    void refreshed(quint64 count, qint64 timeUs);
};
