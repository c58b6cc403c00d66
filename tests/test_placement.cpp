// SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Placement.h"
#include "rules/RandomSource.h"

#include <QtTest>

// Checks the pure geometry that places windows: where a message bar goes for a list index, how
// large it grows to fit its text, and how a window is pushed back onto a screen. Qt Test runs each
// slot ending in _data first, then calls the slot of the same name once per row, with QFETCH
// reading that row's columns by name. The expected points are written out as numbers or edge sums,
// so a change in rounding or in the order of clamping shows up as a failed row.
class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void fixedPositions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("expected");
        // 1024 x 768 screen, 463 x 47 bar; half pixels go down.
        QTest::newRow("Screen Center") << 0 << QPoint(280, 360);
        QTest::newRow("Top Left Corner") << 1 << QPoint(0, 0);
        // The far corners are the screen less the bar: 1024 - 463 = 561 and 768 - 47 = 721.
        QTest::newRow("Top Right Corner") << 2 << QPoint(561, 0);
        QTest::newRow("Buttom Left Corner") << 3 << QPoint(0, 721);
        QTest::newRow("Buttom Right Corner") << 4 << QPoint(561, 721);
        // An index outside the list falls back to the centre. Index 5 has no row here because it
        // draws a random position.
        QTest::newRow("no selection") << -1 << QPoint(280, 360);
        QTest::newRow("past the list") << 6 << QPoint(280, 360);
    }
    void fixedPositions()
    {
        QFETCH(int, index);
        QFETCH(QPoint, expected);
        RandomSource random(1);
        QCOMPARE(messagePosition(index, {1024, 768}, {463, 47}, random), expected);
    }

    void randomStaysOnScreenAndMoves()
    {
        RandomSource random(7);
        QSet<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const QPoint p = messagePosition(5, {1024, 768}, {463, 47}, random);
            QVERIFY(p.x() >= 0 && p.x() <= 561);
            QVERIFY(p.y() >= 0 && p.y() <= 721);
            // y stays below 1000, so each point gets its own key and the set counts distinct
            // positions.
            seen.insert(p.x() * 1000 + p.y());
        }
        // With some 400,000 possible positions, 2000 draws repeat only a few, so the bound leaves
        // ample room for chance.
        QVERIFY(seen.size() > 1900);
    }

    void randomDrawsLeftThenTop()
    {
        // A second source with the same seed foretells the draws. Swapping the two draws, or
        // scaling in double instead of float, could move the result.
        RandomSource expected(99);
        const double r1 = expected.next();
        const double r2 = expected.next();
        RandomSource random(99);
        const QPoint p = messagePosition(5, {1024, 768}, {463, 47}, random);
        QCOMPARE(p.x(), static_cast<int>(std::floor(static_cast<float>(r1) * 561.0f)));
        QCOMPARE(p.y(), static_cast<int>(std::floor(static_cast<float>(r2) * 721.0f)));
    }

    // A bar that fits its sentence: never smaller than the usual bar, never larger than the screen
    // less its margins, and the text's width limit leaves room for the bar's own margins.
    void fittedBar_data()
    {
        QTest::addColumn<QSize>("text");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("bar");
        QTest::newRow("short sentence") << QSize(100, 20) << QSize(1024, 768) << QSize(463, 47);
        // The text gets 14 pixels each way: 700 + 14 = 714, while 30 + 14 = 44 is raised to the
        // usual 47.
        QTest::newRow("one long line") << QSize(700, 30) << QSize(1024, 768) << QSize(714, 47);
        QTest::newRow("wrapped, taller") << QSize(978, 90) << QSize(1024, 768) << QSize(992, 104);
        QTest::newRow("more than the screen holds") << QSize(2000, 2000) << QSize(1024, 768) << QSize(992, 736);
        // The usual size wins over the screen's limit: the width is capped at 400 - 32 = 368, then
        // raised to 463.
        QTest::newRow("screen smaller than the bar") << QSize(600, 60) << QSize(400, 300) << QSize(463, 74);
    }
    void fittedBar()
    {
        QFETCH(QSize, text);
        QFETCH(QSize, screen);
        QFETCH(QSize, bar);
        QCOMPARE(BarFit::fittedBarSize(text, {463, 47}, screen), bar);
        QCOMPARE(BarFit::fittedTextWidth({1024, 768}) + 14, 992);
    }

    // A dragged badge stays whole on its screen, the second screen's offset included.
    void keptOnScreen_data()
    {
        QTest::addColumn<QPoint>("asked");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("kept");
        QTest::newRow("inside") << QPoint(1100, 300) << QSize(57, 73) << QPoint(1100, 300);
        QTest::newRow("past the right edge") << QPoint(2000, 300) << QSize(57, 73) << QPoint(1024 + 800 - 57, 300);
        QTest::newRow("past the bottom") << QPoint(1100, 900) << QSize(57, 73) << QPoint(1100, 600 - 73);
        QTest::newRow("left of the screen, above it") << QPoint(-300, -40) << QSize(57, 73) << QPoint(1024, 0);
        // The right edge would give 1824 - 900 = 924, left of the screen, so the left and top
        // edges must win.
        QTest::newRow("larger than the screen") << QPoint(1500, 100) << QSize(900, 700) << QPoint(1024, 0);
    }
    void keptOnScreen()
    {
        QFETCH(QPoint, asked);
        QFETCH(QSize, window);
        QFETCH(QPoint, kept);
        // The leading :: is needed because the slot of the same name hides the free function.
        QCOMPARE(::keptOnScreen(asked, window, QRect(1024, 0, 800, 600)), kept);
    }

    // The badge (57 x 73) once the screens change: left alone while whole on one, else moved in by
    // the least distance.
    void keptOnScreens_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QPoint>("kept");
        const QRect wide(0, 0, 1280, 800), right(1280, 0, 1024, 768);
        QTest::newRow("whole on the screen") << QPoint(133, 385) << QList<QRect>{wide} << QPoint(133, 385);
        QTest::newRow("whole on the second") << QPoint(1400, 600) << QList<QRect>{wide, right} << QPoint(1400, 600);
        // sway at a scale of 2: 1280 x 800 pixels are 640 x 400 logical ones.
        QTest::newRow("the screen scaled down")
            << QPoint(133, 385) << QList<QRect>{QRect(0, 0, 640, 400)} << QPoint(133, 400 - 73);
        QTest::newRow("its screen gone: onto the nearest")
            << QPoint(1400, 750) << QList<QRect>{wide} << QPoint(1280 - 57, 800 - 73);
        // Moving onto the right screen takes 20 pixels, onto the left one 37 (1260 to 1223).
        QTest::newRow("across two: onto the one nearer")
            << QPoint(1260, 100) << QList<QRect>{wide, right} << QPoint(1280, 100);
        QTest::newRow("no screen: left alone") << QPoint(133, 385) << QList<QRect>{} << QPoint(133, 385);
    }
    void keptOnScreens()
    {
        QFETCH(QPoint, at);
        QFETCH(QList<QRect>, screens);
        QFETCH(QPoint, kept);
        QCOMPARE(::keptOnScreens(at, {57, 73}, screens), kept);
    }
};

QTEST_GUILESS_MAIN(TestPlacement)
#include "test_placement.moc"
