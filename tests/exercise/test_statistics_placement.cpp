/*
 * Checks StatisticsPlacement::place as plain geometry: each row gives the free area of a screen,
 * the main window's frame, and the wanted and smallest sizes, with the rectangle that must come
 * back. The rows go through the outcomes: full size beside the main window, narrowed beside it,
 * below it, or over it in the lower right corner when no side has room. A gap of 8 stays between
 * the two windows wherever they don't overlap.
 */
#include "exercise/StatisticsPlacement.h"

#include <QTest>

// Where the statistics window goes on screens small and large, beside main
// windows of the sizes the exercises take there. The statistics window's
// frame is 524 x 484 at 96 dpi, its minimum 215 x 220.
class TestStatisticsPlacement : public QObject {
    Q_OBJECT

private slots:
    void place_data()
    {
        // clang-format off
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("expected");
        const QSize statistics(524, 484);
        const QSize least(215, 220);
        QTest::newRow("1280x800, room on the right") << QRect(0, 0, 1280, 800) << QRect(0, 0, 672, 674)
            << statistics << least << QRect(680, 0, 524, 484);
        // The strip is 1280 - 1008 = 272 wide, under the wanted 524 but over the minimum 215, so
        // only the width shrinks.
        QTest::newRow("1280x800, a wide main window: narrowed beside it")
            << QRect(0, 0, 1280, 800) << QRect(0, 0, 1000, 760) << statistics << least << QRect(1008, 0, 272, 484);
        QTest::newRow("1280x800, a narrow strip on the right: narrowed into it")
            << QRect(0, 0, 1280, 800) << QRect(0, 0, 800, 700) << statistics << least << QRect(808, 0, 472, 484);
        // Left and right leave 140 - 8 = 132 each, above and below 40 - 8 = 32, all under the
        // minimum 215 x 220. The corner position is 1280 - 524 = 756 and 800 - 484 = 316.
        QTest::newRow("1280x800, the main window in the middle: the lower right, below Controls")
            << QRect(0, 0, 1280, 800) << QRect(140, 40, 1000, 720) << statistics << least << QRect(756, 316, 524, 484);
        // x is 600 - 8 - 524 = 68, and the top lines up with the main window's 30.
        QTest::newRow("1280x800, room on the left only") << QRect(0, 0, 1280, 800) << QRect(600, 30, 680, 674)
            << statistics << least << QRect(68, 30, 524, 484);
        QTest::newRow("1280x800, room below only") << QRect(0, 0, 1280, 800) << QRect(100, 0, 1180, 300)
            << statistics << least << QRect(100, 308, 524, 484);
        QTest::newRow("1024x600, the main window as large as the screen")
            << QRect(0, 0, 1024, 600) << QRect(0, 0, 1024, 600) << statistics << least << QRect(500, 116, 524, 484);
        QTest::newRow("1024x600, under a top panel") << QRect(0, 32, 1024, 568) << QRect(0, 32, 672, 568)
            << statistics << least << QRect(680, 32, 344, 484);
        QTest::newRow("1024x600, too little room beside") << QRect(0, 0, 1024, 600) << QRect(0, 0, 900, 580)
            << statistics << least << QRect(500, 116, 524, 484);
        QTest::newRow("1920x1080 at scale 2") << QRect(0, 0, 960, 540) << QRect(0, 0, 670, 518)
            << QSize(522, 482) << QSize(213, 218) << QRect(678, 0, 282, 482);
        QTest::newRow("1920x1080 at scale 2, too little room beside") << QRect(0, 0, 960, 540)
            << QRect(0, 0, 800, 518) << QSize(522, 482) << QSize(213, 218) << QRect(438, 58, 522, 482);
        QTest::newRow("a large font, its minimum fits beside") << QRect(0, 0, 1280, 800) << QRect(0, 0, 672, 674)
            << QSize(700, 560) << QSize(560, 300) << QRect(680, 0, 600, 560);
        QTest::newRow("a large font, more than the free space") << QRect(0, 0, 1280, 800) << QRect(0, 0, 900, 700)
            << QSize(700, 560) << QSize(560, 300) << QRect(580, 240, 700, 560);
        // Only 1024 - 680 = 344 remain beside the main window, under the minimum 800, and 1300 x
        // 760 exceeds the screen, so the result is the whole screen.
        QTest::newRow("a large font, more than the screen") << QRect(0, 0, 1024, 600) << QRect(0, 0, 672, 580)
            << QSize(1300, 760) << QSize(800, 400) << QRect(0, 0, 1024, 600);
        QTest::newRow("the second of two screens") << QRect(1280, 0, 1920, 1080) << QRect(1300, 20, 1000, 700)
            << statistics << least << QRect(2308, 20, 524, 484);
        // clang-format on
    }
    void place()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, main);
        QFETCH(QSize, wanted);
        QFETCH(QSize, minimum);
        QFETCH(QRect, expected);
        const QRect placed = StatisticsPlacement::place(available, main, wanted, minimum);
        QCOMPARE(placed, expected);
        // Guards the table too: an expected rectangle that reaches off the screen fails here even
        // when the function returns it.
        QVERIFY(available.contains(placed));
    }
};

QTEST_APPLESS_MAIN(TestStatisticsPlacement)
#include "test_statistics_placement.moc"
