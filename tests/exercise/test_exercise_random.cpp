/*
 * Checks how a random number r, from 0 up to but not including 1, becomes a list entry or a root
 * note, and that the real generator draws numbers fit for it. The table-driven tests put fixed
 * values of r through the static mapping functions and then, by way of a scripted source, through
 * the drawing methods, so the two paths must agree. The remaining tests draw from the real
 * generator and look at range, independence and even spread.
 */
#include "ScriptedRandom.h"
#include "exercise/SystemRandom.h"

#include <QTest>

#include <array>
#include <cmath>
#include <set>

class TestExerciseRandom : public QObject {
    Q_OBJECT

private slots:
    void entryPicksFloorOfRTimesCountPlusOne_data()
    {
        // clang-format off
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("entry");
        QTest::newRow("0 picks the first") << 0.0 << 7 << 1;
        QTest::newRow("the top of the first share") << 0.1428 << 7 << 1;
        // The small addend puts r surely past the boundary, where 1.0 / 7 alone could fall on
        // either side: r * 7 is a little over 1, its floor is 1, and the entry is 2.
        QTest::newRow("the start of the second share") << 1.0 / 7 + 1e-12 << 7 << 2;
        QTest::newRow("a half of two") << 0.5 << 2 << 2;
        // The product with 13 must stay below 13: were it rounded up, the floor would be 13 and
        // the entry 14, one past the end of the list.
        QTest::newRow("the largest r below 1") << std::nextafter(1.0, 0.0) << 13 << 13;
        QTest::newRow("the largest r below 1, a power of two") << std::nextafter(1.0, 0.0) << 16 << 16;
        QTest::newRow("a one-entry list") << 0.75 << 1 << 1;
        // clang-format on
    }
    void entryPicksFloorOfRTimesCountPlusOne()
    {
        QFETCH(double, r);
        QFETCH(int, count);
        QFETCH(int, entry);
        QCOMPARE(RandomSource::entryFor(r, count), entry);
        ScriptedRandom scripted({r});
        QCOMPARE(scripted.entry(count), entry);
    }

    void rootIsFloorOfRTimes12Plus1Plus59_data()
    {
        // clang-format off
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("root");
        QTest::newRow("0 gives C 60") << 0.0 << 60;
        QTest::newRow("just below a twelfth") << 1.0 / 12 - 1e-9 << 60;
        // Just over 1 after the multiplication by 12, so the floor is 1 and the root 1 + 1 + 59 =
        // 61.
        QTest::newRow("a twelfth gives 61") << 1.0 / 12 + 1e-12 << 61;
        QTest::newRow("a half gives F# 66") << 0.5 << 66;
        QTest::newRow("the largest r below 1 gives B 71") << std::nextafter(1.0, 0.0) << 71;
        // clang-format on
    }
    void rootIsFloorOfRTimes12Plus1Plus59()
    {
        QFETCH(double, r);
        QFETCH(int, root);
        QCOMPARE(RandomSource::rootFor(r), root);
        ScriptedRandom scripted({r});
        QCOMPARE(scripted.root(), root);
    }

    void valuesLieInTheHalfOpenUnitInterval()
    {
        SystemRandom random;
        for (int i = 0; i < 100000; ++i) {
            const double r = random.next();
            QVERIFY(r >= 0.0 && r < 1.0);
        }
    }

    // Two generators made at the same moment must not give the same draws,
    // as they would if each were seeded from the clock.
    void generatorsMadeTogetherDiffer()
    {
        SystemRandom first;
        SystemRandom second;
        std::array<double, 4> a {}, b {};
        for (std::size_t i = 0; i < a.size(); ++i) {
            a[i] = first.next();
            b[i] = second.next();
        }
        QVERIFY(a != b);
    }

    // An octave and then a note drawn one right after the other, as the
    // notes exercise draws them: every combination turns up.
    void successiveDrawsAreIndependent()
    {
        SystemRandom random;
        std::set<std::pair<int, int>> seen;
        for (int i = 0; i < 20000; ++i) {
            const int octave = random.entry(10);
            const int note = random.entry(12);
            seen.insert({octave, note});
        }
        // All 10 * 12 pairs must turn up. With 20000 draws each pair is expected about 167 times,
        // so chance alone will practically not leave one out.
        QCOMPARE(seen.size(), std::size_t(120));
    }

    void entriesAreEquallyLikely()
    {
        SystemRandom random(20240611);
        std::array<int, 12> counts {};
        const int draws = 120000;
        for (int i = 0; i < draws; ++i)
            ++counts.at(static_cast<std::size_t>(random.entry(12) - 1));
        // Pearson's chi-squared with 11 degrees of freedom: 31.3 is its
        // 0.1 % point.
        double chiSquared = 0;
        // Each entry is expected 120000 / 12 = 10000 times. A count of 10100 adds 100 * 100 /
        // 10000 = 1 to the sum.
        for (int count : counts)
            chiSquared += (count - draws / 12.0) * (count - draws / 12.0) / (draws / 12.0);
        QVERIFY2(chiSquared < 31.3, qPrintable(QString::number(chiSquared)));
    }
};

QTEST_MAIN(TestExerciseRandom)
#include "test_exercise_random.moc"
