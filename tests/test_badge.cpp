// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"
#include "Wine.h"
#include "windows/Badge.h"
#include "windows/Messenger.h"

#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QtTest>

// Pins down the badge's shape, look and mouse behaviour, mostly in exact pixels. Most slots build
// a bare Badge and reach its labels by object name; clicksAndDoubleClicks goes through a
// WindowFixture, because it checks the messenger's running state and the settings window as well.
// A slot ending in _data fills the table over which QtTest runs the slot of the same stem, once
// for each row. Points are in the badge's own coordinates, except where dragging needs global
// ones.
class TestBadge : public QObject {
    Q_OBJECT
private slots:
    void outline()
    {
        const QRegion outline = Badge::outline();
        // The tab, edges exclusive.
        QVERIFY(outline.contains(QPoint(15, 13)));
        QVERIFY(outline.contains(QPoint(50, 29)));
        QVERIFY(!outline.contains(QPoint(51, 20)));
        QVERIFY(!outline.contains(QPoint(14, 20)));
        QVERIFY(!outline.contains(QPoint(30, 12)));
        // The disc inscribed in (15, 30, 49, 64).
        QVERIFY(outline.contains(QPoint(32, 47)));
        QVERIFY(outline.contains(QPoint(32, 63)));
        QVERIFY(!outline.contains(QPoint(32, 64)));
        QVERIFY(outline.contains(QPoint(15, 47)));
        // This point also shows that the tab, which reaches x = 50, does not extend down beside
        // the disc.
        QVERIFY(!outline.contains(QPoint(49, 47)));
        // Corners of the window fall outside.
        for (QPoint corner : {QPoint(0, 0), QPoint(56, 0), QPoint(0, 72), QPoint(56, 72), QPoint(16, 62)})
            QVERIFY(!outline.contains(corner));
        // The tab sets the left, top and right edges and the disc the bottom one: 15 + 36 = 51 and
        // 13 + 51 = 64 are the first column and row outside.
        QCOMPARE(outline.boundingRect(), QRect(15, 13, 36, 51));
    }

    void window()
    {
        Badge badge;
        QCOMPARE(badge.geometry(), QRect(133, 385, 57, 73));
        QCOMPARE(badge.mask(), Badge::outline());
        QVERIFY(badge.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(badge.windowFlags().testFlag(Qt::Tool));
        QVERIFY(badge.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(badge.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QCOMPARE(badge.findChild<QLabel*>("badgeCaption")->text(), QStringLiteral("  START"));
        QCOMPARE(badge.findChild<QLabel*>("badgeCaption")->y(), 12);
        QCOMPARE(badge.findChild<QLabel*>("badgeCaption")->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(badge.findChild<QLabel*>("badgeCaption")->font().pointSizeF(), 8.25);
        QVERIFY(badge.findChild<QLabel*>("badgeCaption")->font().bold());
        QCOMPARE(badge.findChild<QLabel*>("badgeFace")->geometry(), QRect(8, 24, 41, 41));
        // Compared in logical pixels, so the check holds whatever the screen's pixel ratio.
        QCOMPARE(badge.findChild<QLabel*>("badgeFace")->pixmap().deviceIndependentSize(), QSizeF(40, 40));
        // The picture covers the label below its top strip.
        QVERIFY(badge.children().indexOf(badge.findChild<QLabel*>("badgeFace"))
            > badge.children().indexOf(badge.findChild<QLabel*>("badgeCaption")));
    }

    void theWholeCaptionIsInsideTheOutline_data()
    {
        QTest::addColumn<bool>("running");
        // The caption names what a click would do, so the stopped badge reads START.
        QTest::newRow("START") << false;
        QTest::newRow("STOP") << true;
    }
    void theWholeCaptionIsInsideTheOutline()
    {
        QFETCH(bool, running);
        if (underWine())
            QSKIP("Wine measures the caption's letters otherwise than Windows");
        Badge badge;
        badge.setRunningLook(running);
        // The caption's ink alone, where it falls on the badge.
        const QLabel* caption = badge.findChild<QLabel*>("badgeCaption");
        // Starting from full transparency lets a pixel's alpha alone tell ink from empty ground.
        QImage ink(badge.size(), QImage::Format_ARGB32_Premultiplied);
        ink.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground keeps the label's background out of the image,
        // and the offset puts the letters at their badge coordinates, so they compare directly
        // with the outline.
        const_cast<QLabel*>(caption)->render(&ink, caption->pos(), QRegion(), QWidget::DrawChildren);
        // Both start beyond the opposite edge, so the first inked pixel sets left and right alike.
        int left = badge.width(), right = -1, inked = 0;
        for (int y = 0; y < ink.height(); ++y) {
            for (int x = 0; x < ink.width(); ++x) {
                if (qAlpha(ink.pixel(x, y)) == 0)
                    continue;
                ++inked;
                left = std::min(left, x);
                right = std::max(right, x);
                QVERIFY2(
                    Badge::outline().contains(QPoint(x, y)), qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
            }
        }
        // Without ink the loop above would check nothing, so a caption that failed to draw must
        // not pass.
        QVERIFY(inked > 50);
        // Centred in the tab, give or take a pixel.
        const QRect tab = Badge::tab();
        // Shifting the text by one pixel changes the difference of the margins by two, hence the
        // limit. In a tab of columns 15 to 50, ink from 18 to 46 leaves 3 and 4, a difference of
        // -1.
        QVERIFY2(qAbs((left - tab.left()) - (tab.right() - right)) <= 2,
            qPrintable(QStringLiteral("ink from %1 to %2").arg(left).arg(right)));
    }

    void thePictureIsSharpAtTwiceTheScale()
    {
        // The picture is looked up at the screen's pixel ratio; at 2 it comes at 80 pixels.
        const QPixmap picture = Badge::picture().pixmap(QSize(40, 40), 2.0);
        QCOMPARE(picture.size(), QSize(80, 80));
        QCOMPARE(picture.devicePixelRatio(), 2.0);
    }

    // Paused, the face carries a sign of its own, not the caption's colour alone; running and
    // stopped show the plain face.
    void pausedShowsOnTheFace()
    {
        Badge badge;
        const auto face = [&badge] { return badge.findChild<QLabel*>("badgeFace")->pixmap().toImage(); };
        badge.setRunningLook(true);
        const QImage running = face();
        badge.setPausedLook(QStringLiteral("paused until 14:30"));
        // The point sampled below is given in fortieths of the picture, so it fits any pixel
        // ratio: in an 80-pixel picture it is (56, 60).
        const QImage paused = face();
        QVERIFY(paused != running);
        // The sign is at the face's lower right, clear of the caption.
        QVERIFY(paused.pixelColor(paused.width() * 28 / 40, paused.height() * 30 / 40) == Qt::white);
        badge.setPausedLook(QString());
        QCOMPARE(face(), running);
        badge.setPausedLook(QStringLiteral("paused until 14:30"));
        // Stopping must drop the sign by itself, with no empty text passed to setPausedLook first.
        badge.setRunningLook(false);
        QCOMPARE(face(), running);
    }

    void clicksAndDoubleClicks_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<bool>("face");
        QTest::newRow("picture") << QPoint(32, 47) << true;
        QTest::newRow("label strip") << QPoint(30, 18) << true;
        // Inside the 57 by 73 window but outside the outline. QTest sends the event straight to
        // the widget, so the mask does not hold it back.
        QTest::newRow("window background") << QPoint(52, 66) << false;
    }
    void clicksAndDoubleClicks()
    {
        QFETCH(QPoint, where);
        QFETCH(bool, face);
        WindowFixture f;
        f.messenger.startUp();
        f.toggle(2); // creates and shows the badge, running
        Badge* badge = f.messenger.badge();
        QVERIFY(QTest::qWaitForWindowExposed(badge));

        QTest::mouseClick(badge, Qt::LeftButton, {}, where);
        QVERIFY(!f.messenger.isRunning());
        QCOMPARE(badge->findChild<QLabel*>("badgeCaption")->text(), QStringLiteral("  START"));
        QCOMPARE(f.startStopButton->text(), QStringLiteral("Start"));
        QTest::mouseClick(badge, Qt::RightButton, {}, where);
        QVERIFY(!f.messenger.isRunning());

        // A double-click toggles once (its first click) and, on the face, shows the settings.
        f.window.hide();
        // On a widget, mouseDClick sends the double-click event alone, so the first click's press
        // and release are sent by hand. The messenger is stopped here: one toggle leaves it
        // running, while a second would stop it again.
        QTest::mousePress(badge, Qt::LeftButton, {}, where);
        QTest::mouseRelease(badge, Qt::LeftButton, {}, where);
        QTest::mouseDClick(badge, Qt::LeftButton, {}, where);
        QVERIFY(f.messenger.isRunning());
        QCOMPARE(f.window.isVisible(), face);
        QVERIFY(badge->isVisible());

        // A minimized window comes back too.
        f.window.show();
        f.window.showMinimized();
        QVERIFY(f.window.isMinimized());
        QTest::mouseDClick(badge, Qt::LeftButton, {}, where);
        QCOMPARE(f.window.isMinimized(), !face);
    }

    void dragging_data()
    {
        QTest::addColumn<Qt::MouseButtons>("buttons");
        QTest::addColumn<bool>("moves");
        QTest::newRow("left") << Qt::MouseButtons(Qt::LeftButton) << true;
        QTest::newRow("right") << Qt::MouseButtons(Qt::RightButton) << false;
        QTest::newRow("both") << Qt::MouseButtons(Qt::LeftButton | Qt::RightButton) << false;
    }
    void dragging()
    {
        QFETCH(Qt::MouseButtons, buttons);
        QFETCH(bool, moves);
        Badge badge;
        int clicks = 0;
        connect(&badge, &Badge::clicked, [&] { ++clicks; });
        badge.show();
        QVERIFY(QTest::qWaitForWindowExposed(&badge));
        const QPoint start = badge.pos();
        const QPoint local(32, 47);
        const QPoint global = badge.mapToGlobal(local);
        // The pointer is tracked in global coordinates because the badge moves beneath it. The
        // local position is worked out anew for each event: once the badge has followed a step of
        // (10, 5), the next one again arrives at (42, 52).
        const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, badge.mapFromGlobal(at), at, button, held, Qt::NoModifier);
            QApplication::sendEvent(&badge, &event);
        };
        // With both buttons the press is reported as the left one's, so only the set of held
        // buttons tells that row from a plain left drag.
        send(QEvent::MouseButtonPress, global, buttons & Qt::LeftButton ? Qt::LeftButton : Qt::RightButton, buttons);
        for (int step = 1; step <= 10; ++step)
            send(QEvent::MouseMove, global + QPoint(10 * step, 5 * step), Qt::NoButton, buttons);
        QCOMPARE(badge.pos(), moves ? start + QPoint(100, 50) : start);
        // The left button is released in every row, so the two rows in which the badge stays put
        // must count no click either.
        send(QEvent::MouseButtonRelease, global + QPoint(100, 50), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(clicks, 0); // a drag is no click
    }
};

// Widgets and pixmaps need the QApplication that QTEST_MAIN creates; the moc output is included
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestBadge)
#include "test_badge.moc"
