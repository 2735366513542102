/*
 * Checks how the statistics of a run count answers, how they are laid out as tables, and how
 * earlier mistakes weight the next draw. Scripted verdicts go into RunStatistics, whose numbers
 * are flattened into one string, or into tab-separated text by StatisticsTables, and compared
 * whole. MistakeWeights is fed pairs of asked and answered entries directly and then draws with
 * evenly spread random values, so that weights can be read off as numbers of draws. Order matters
 * in these scripts: a reset drops what came before it, and only an unbroken run of right answers
 * lowers a weight.
 */
#include "ScriptedRandom.h"
#include "exercise/MistakeWeights.h"
#include "exercise/RunStatistics.h"
#include "exercise/Selection.h"
#include "exercise/StatisticsTables.h"
#include "exercises/notes/AnswerGroup.h"

#include <QTest>

#include <algorithm>
#include <utility>
#include <vector>

// One verdict of a scripted run: its answers (one, or one per note of a
// group) and how long after the playback they came; a verdict with no
// answers stands for a Reset.
struct Verdict {
    std::vector<RunStatistics::Answer> answers;
    double seconds = 0;
};
using Run = QList<Verdict>;
// Lets QVariant hold a Run, which test data columns need. The macro has to stand outside any
// namespace, so Verdict and Run do too.
Q_DECLARE_METATYPE(Run)
// Answers in order: the entry asked, the entry answered.
using Answers = QList<std::pair<int, int>>;
// The alias is needed here: the comma inside std::pair<int, int> would make the preprocessor see
// two macro arguments.
Q_DECLARE_METATYPE(Answers)

namespace {

// Entries index the list of thirteen intervals from 0 to 12, so the number is also the interval's
// size in semitones.
constexpr int sixthMajor = 9;
constexpr int fifthPerfect = 7;

Verdict answer(int asked, int answered, double seconds = 1) { return {{{asked, answered}}, seconds}; }
// An empty answer list is the mark that played() takes for a Reset.
Verdict reset() { return {}; }

// Feeds the verdicts to fresh statistics in order. An empty answer list goes to clear(), so no
// scripted run can reach record() without an answer.
RunStatistics played(const Run &run)
{
    RunStatistics statistics;
    for (const Verdict &verdict : run) {
        if (verdict.answers.empty())
            statistics.clear();
        else
            statistics.record(verdict.answers, verdict.seconds);
    }
    return statistics;
}

// Every entry asked as "entry: asked/answered/right percentage% median s",
// then every confusion cell that is not zero as "asked>answered count".
QString described(const RunStatistics &statistics)
{
    QStringList parts;
    // The percentage and the median are dereferenced unchecked. That holds because askedEntries()
    // lists just entries asked at least once; an entry that was only answered has neither.
    for (int entry : statistics.askedEntries())
        parts << QStringLiteral("%1: %2/%3/%4 %5% %6s")
                     .arg(entry)
                     .arg(statistics.asked(entry))
                     .arg(statistics.answered(entry))
                     .arg(statistics.right(entry))
                     .arg(*statistics.percentage(entry))
                     .arg(*statistics.medianSeconds(entry));
    // The inner loop goes over seenEntries(), since a wrong answer may name an entry that was
    // never asked, such as 3 in "2>3 1". Equal pairs are left out, as the right count already
    // covers them.
    for (int asked : statistics.askedEntries())
        for (int answered : statistics.seenEntries())
            if (asked != answered && statistics.confusions(asked, answered))
                parts
                    << QStringLiteral("%1>%2 %3").arg(asked).arg(answered).arg(statistics.confusions(asked, answered));
    return parts.join(QStringLiteral("; "));
}

// Every box but the first.
std::vector<bool> allButFirst(int count)
{
    // count must be at least 1, since front() on an empty vector is undefined. With 13, entries 1
    // to 12 are ticked.
    std::vector<bool> boxes(static_cast<std::size_t>(count), true);
    boxes.front() = false;
    return boxes;
}

// r values spread evenly over [0, 1), each in the middle of its share.
std::vector<double> evenly(int count)
{
    // A count of 4 gives 0.125, 0.375, 0.625 and 0.875. Taking the middles keeps the values off
    // the edges 0.25, 0.5 and 0.75, where rounding could decide which entry is drawn.
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back((i + 0.5) / count);
    return values;
}

} // namespace

// Qt Test runs each _data slot first, then its namesake once per row. The rows build their own
// statistics and weights, so none depends on another.
class TestRunStatistics : public QObject {
    Q_OBJECT

private slots:
    void countsAndConfusions_data()
    {
        // clang-format off
        QTest::addColumn<Run>("run");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QList<int>>("weakestFirst");
        QTest::newRow("nothing yet") << Run {} << QString() << QList<int> {};
        QTest::newRow("one right") << Run {answer(4, 4, 2.5)} << "4: 1/1/1 100% 2.5s" << QList<int> {4};
        // Entry 9 is asked three times and right once, 33%, with times 1, 3 and 2 and so a median
        // of 2. Entry 7 is asked once but answered three times, because the two mistakes count as
        // answers of 7.
        QTest::newRow("6th major taken for the 5th perfect")
            << Run {answer(sixthMajor, fifthPerfect, 1), answer(sixthMajor, sixthMajor, 3),
                   answer(sixthMajor, fifthPerfect, 2), answer(fifthPerfect, fifthPerfect, 4)}
            << "7: 1/3/1 100% 4s; 9: 3/1/1 33% 2s; 9>7 2" << QList<int> {9, 7};
        // Sorted, the times are 1, 2, 4 and 10, so the median is (2 + 4) / 2 = 3.
        QTest::newRow("even count: median between the middle two")
            << Run {answer(2, 2, 1), answer(2, 3, 4), answer(2, 2, 2), answer(2, 2, 10)} << "2: 4/3/3 75% 3s; 2>3 1"
            << QList<int> {2};
        QTest::newRow("answer before the playback ended takes no time")
            << Run {answer(0, 0, -0.3)} << "0: 1/1/1 100% 0s" << QList<int> {0};
        // Two of three is 66.67%, which must show as 66.
        QTest::newRow("percentage rounded down as the score's")
            << Run {answer(1, 1), answer(1, 2), answer(1, 1)} << "1: 3/2/2 66% 1s; 1>2 1" << QList<int> {1};
        // Entries 1 and 5 both stand at 50%, but 5 was asked four times and 1 twice, so 5 leads.
        // Entry 3 at 100% comes last.
        QTest::newRow("equal shares: the one asked more often first")
            << Run {answer(1, 2), answer(1, 1), answer(5, 0), answer(5, 5), answer(5, 0), answer(5, 5), answer(3, 3)}
            << "1: 2/1/1 50% 1s; 3: 1/1/1 100% 1s; 5: 4/2/2 50% 1s; 1>2 1; 5>0 2" << QList<int> {5, 1, 3};
        QTest::newRow("reset clears everything")
            << Run {answer(sixthMajor, fifthPerfect), reset()} << QString() << QList<int> {};
        // Had the first mistake outlived the reset, 9 would be listed as asked and "9>7 1" would
        // appear.
        QTest::newRow("counting starts again after a reset")
            << Run {answer(sixthMajor, fifthPerfect), reset(), answer(fifthPerfect, sixthMajor, 2)}
            << "7: 1/0/0 0% 2s; 7>9 1" << QList<int> {7};
        // clang-format on
    }
    void countsAndConfusions()
    {
        QFETCH(Run, run);
        QFETCH(QString, expected);
        QFETCH(QList<int>, weakestFirst);
        const RunStatistics statistics = played(run);
        QCOMPARE(described(statistics), expected);
        const std::vector<int> order = statistics.weakestFirst();
        QCOMPARE(QList<int>(order.begin(), order.end()), weakestFirst);
        // described() gives an empty string exactly when no entry was asked, so the expected text
        // also tells whether the statistics must be empty.
        QCOMPARE(statistics.isEmpty(), expected.isEmpty());
    }

    // A group of notes counts per position: each note asked against the key
    // entered at its place, whatever the octave it sounded in.
    void groupCountsPerPosition_data()
    {
        // clang-format off
        QTest::addColumn<QList<int>>("questnotes");
        QTest::addColumn<int>("notecount");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("expected");
        // The notes are MIDI numbers and the keys pitch classes: 60, 76 and 43 leave 0, 4 and 7
        // when divided by 12. Only the middle position is wrong, 4 answered as 5.
        QTest::newRow("C E G answered C F G") << QList<int> {60, 76, 43} << 3 << QList<int> {0, 5, 7}
                                              << "0: 1/1/1 100% 1s; 4: 1/0/0 0% 1s; 7: 1/1/1 100% 1s; 4>5 1";
        // 62 and 74 are both pitch class 2, so one verdict adds two to the same entry, one right
        // and one taken for 1.
        QTest::newRow("the same note twice, once wrong")
            << QList<int> {62, 74} << 2 << QList<int> {2, 1} << "2: 2/1/1 50% 1s; 2>1 1";
        // Three keys are entered but only one note was drawn, so the two 9s have no note to stand
        // against and must not be counted.
        QTest::newRow("only the notes drawn count")
            << QList<int> {65} << 3 << QList<int> {5, 9, 9} << "5: 1/1/1 100% 1s";
        // clang-format on
    }
    void groupCountsPerPosition()
    {
        QFETCH(QList<int>, questnotes);
        QFETCH(int, notecount);
        QFETCH(QList<int>, keys);
        QFETCH(QString, expected);
        AnswerGroup group;
        for (int key : keys)
            group.enter(key, notecount);
        RunStatistics statistics;
        // All positions go into one record() call and share its time, which is why each entry in
        // the expected text shows 1s.
        statistics.record(group.positions({questnotes.begin(), questnotes.end()}, notecount), 1);
        QCOMPARE(described(statistics), expected);
    }

    // The entries the window can ask now are listed whether asked or not;
    // those asked and no longer askable stay.
    void tablesAsText_data()
    {
        // clang-format off
        QTest::addColumn<QList<int>>("askable");
        QTest::addColumn<bool>("weakestFirst");
        QTest::addColumn<QString>("expected");
        // Only the rows follow the weakest-first order; the columns of the second table stay in
        // catalogue order. Unlike described(), that table also shows the right answers, on its
        // diagonal.
        QTest::newRow("the entries asked, weakest first") << QList<int> {fifthPerfect, sixthMajor} << true
            << "\tAsked\tAnswered\tRight\t%\tMedian time [s]\n"
               "6th major\t2\t1\t1\t50\t1.5\n"
               "5th perfect\t1\t2\t1\t100\t3.0\n"
               "\n"
               "Asked \\ answered\t5th perfect\t6th major\n"
               "6th major\t1\t1\n"
               "5th perfect\t1\t0\n";
        // The askable entries are given unsorted and still come out in catalogue order. Entry 7 is
        // not among them but was asked, so it stays. Entries never asked have counts of 0 and an
        // empty percentage and median, since there is nothing to work these out from.
        QTest::newRow("never asked, in catalogue order") << QList<int> {12, 4, sixthMajor} << false
            << "\tAsked\tAnswered\tRight\t%\tMedian time [s]\n"
               "i4\t0\t0\t0\t\t\n"
               "5th perfect\t1\t2\t1\t100\t3.0\n"
               "6th major\t2\t1\t1\t50\t1.5\n"
               "i12\t0\t0\t0\t\t\n"
               "\n"
               "Asked \\ answered\ti4\t5th perfect\t6th major\ti12\n"
               "i4\t0\t0\t0\t0\n"
               "5th perfect\t0\t1\t0\t0\n"
               "6th major\t0\t1\t1\t0\n"
               "i12\t0\t0\t0\t0\n";
        // An entry never asked has no share to rank by, so i4 follows even the 5th perfect at
        // 100%.
        QTest::newRow("never asked, after the weakest") << QList<int> {4, sixthMajor} << true
            << "\tAsked\tAnswered\tRight\t%\tMedian time [s]\n"
               "6th major\t2\t1\t1\t50\t1.5\n"
               "5th perfect\t1\t2\t1\t100\t3.0\n"
               "i4\t0\t0\t0\t\t\n"
               "\n"
               "Asked \\ answered\ti4\t5th perfect\t6th major\n"
               "6th major\t0\t1\t1\n"
               "5th perfect\t0\t1\t0\n"
               "i4\t0\t0\t0\n";
        // clang-format on
    }
    void tablesAsText()
    {
        QFETCH(QList<int>, askable);
        QFETCH(bool, weakestFirst);
        QFETCH(QString, expected);
        // Entry 9 is right once in two, with times 1 and 2 and a median of 1.5; entry 7 is right
        // once in one, after 3 seconds.
        const RunStatistics statistics = played(Run {answer(sixthMajor, fifthPerfect, 1),
            answer(sixthMajor, sixthMajor, 2), answer(fifthPerfect, fifthPerfect, 3)});
        QStringList names;
        for (int i = 0; i < 13; ++i)
            names << QStringLiteral("i%1").arg(i);
        names[sixthMajor] = QStringLiteral("6th major");
        names[fifthPerfect] = QStringLiteral("5th perfect");
        const auto order = weakestFirst ? StatisticsTables::Order::WeakestFirst : StatisticsTables::Order::Catalogue;
        const std::vector<int> entries(askable.begin(), askable.end());
        // The same order goes to both tables, so their rows match; an empty line parts them in the
        // text.
        QCOMPARE(StatisticsTables::tabSeparated(StatisticsTables::summary(statistics, names, entries, order),
                     StatisticsTables::confusions(statistics, names, entries, order)),
            expected);
        QCOMPARE(StatisticsTables::cellName(names[sixthMajor], names[fifthPerfect], 3),
            QStringLiteral("asked 6th major, answered 5th perfect: 3"));
    }

    // Twelve intervals ticked (2nd minor to octave), the 6th major taken
    // five times for the 5th perfect.
    void mistakesAreAskedMoreOften()
    {
        const Selection twelve(allButFirst(13));
        QCOMPARE(twelve.indexes().size(), std::size_t(12));
        MistakeWeights weights;
        // Each mistake adds 2 to the asked entry and 1 to the one it was taken for, so the weights
        // become 1 + 10 = 11 and 1 + 5 = 6.
        for (int i = 0; i < 5; ++i)
            weights.record(sixthMajor, fifthPerfect);
        ScriptedRandom random(evenly(20));
        int favoured = 0;
        for (int i = 0; i < 20; ++i) {
            const int drawn = weights.draw(twelve, random);
            // Weighting must not bring back an entry that is not ticked, here entry 0.
            QVERIFY(twelve.indexes().end() != std::find(twelve.indexes().begin(), twelve.indexes().end(), drawn));
            favoured += drawn == sixthMajor || drawn == fifthPerfect;
        }
        // The two entries hold 17 of a total weight of 27, about 12 or 13 of 20 draws. Even draws
        // would give them 3 or 4, so 6 can only come from the weighting.
        QVERIFY2(favoured >= 6, qPrintable(QStringLiteral("%1 of 20").arg(favoured)));

        // A right answer between wrong ones breaks the run of five.
        for (int i = 0; i < 4; ++i)
            weights.record(sixthMajor, sixthMajor);
        weights.record(sixthMajor, fifthPerfect);
        for (int i = 0; i < 4; ++i)
            weights.record(sixthMajor, sixthMajor);
        // Eight right answers by now, but no more than four running, so nothing has been forgiven.
        QVERIFY(weights.weight(sixthMajor) > MistakeWeights::normalWeight);
        // The fifth in a row takes back all six mistakes at once, for the entry asked and for the
        // one it was taken for.
        weights.record(sixthMajor, sixthMajor);
        QCOMPARE(weights.weight(sixthMajor), MistakeWeights::normalWeight);
        QCOMPARE(weights.weight(fifthPerfect), MistakeWeights::normalWeight);

        random.setScript(evenly(120));
        int sixths = 0;
        for (int i = 0; i < 120; ++i)
            sixths += weights.draw(twelve, random) == sixthMajor;
        // With all twelve weights equal again, 120 evenly spread values give each entry 120 / 12 =
        // 10 draws.
        QCOMPARE(sixths, 10);
    }

    // The weights of four entries after a run of answers, and the share of
    // the draws each then gets: the entry asked gains 2 per wrong answer,
    // the entry it was taken for 1, and five right answers running to the
    // entry asked take back both.
    void weightsOfAskedAndTakenFor_data()
    {
        // clang-format off
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QList<double>>("weights");
        QTest::newRow("nothing wrong yet") << Answers {{1, 1}} << QList<double> {1, 1, 1, 1};
        QTest::newRow("one wrong: 2 to the asked, 1 to the taken for")
            << Answers {{1, 2}} << QList<double> {1, 3, 2, 1};
        QTest::newRow("the same mistake twice") << Answers {{1, 2}, {1, 2}} << QList<double> {1, 5, 3, 1};
        QTest::newRow("two entries taken for the same one")
            << Answers {{1, 2}, {3, 2}} << QList<double> {1, 3, 3, 3};
        // Each entry gains 2 for its own mistake and 1 for being the other's answer: 1 + 2 + 1 =
        // 4.
        QTest::newRow("taken for each other") << Answers {{1, 2}, {2, 1}} << QList<double> {1, 4, 4, 1};
        QTest::newRow("four right answers forgive nothing")
            << Answers {{1, 2}, {1, 1}, {1, 1}, {1, 1}, {1, 1}} << QList<double> {1, 3, 2, 1};
        QTest::newRow("five right answers take back the asked and the taken for")
            << Answers {{1, 2}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}} << QList<double> {1, 1, 1, 1};
        // Entry 2 stood at 3, 1 from each mistake. Forgiving entry 1 takes back only its own share
        // and leaves 2; entry 3 keeps its 3.
        QTest::newRow("forgiven, the taken for keeps what another entry's mistake added")
            << Answers {{1, 2}, {3, 2}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}} << QList<double> {1, 1, 2, 3};
        // The mistakes bring the weights to 3, 4 and 2 for entries 1, 2 and 3. Five right answers
        // to 2 take back 2 from it and 1 from entry 3; the 1 that entry 1's mistake gave it stays.
        QTest::newRow("the taken for's own right answers forgive only its own mistakes")
            << Answers {{1, 2}, {2, 3}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}} << QList<double> {1, 3, 2, 1};
        QTest::newRow("a mistake after forgiveness counts again")
            << Answers {{1, 2}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 3}} << QList<double> {1, 3, 1, 2};
        // clang-format on
    }
    void weightsOfAskedAndTakenFor()
    {
        QFETCH(Answers, answers);
        QFETCH(QList<double>, weights);
        MistakeWeights mistakes;
        for (const auto &[asked, answered] : answers)
            mistakes.record(asked, answered);
        double total = 0;
        for (int entry = 0; entry < weights.size(); ++entry) {
            QCOMPARE(mistakes.weight(entry), weights[entry]);
            total += weights[entry];
        }
        // r evenly spread, twelve draws for each unit of weight: each entry
        // is drawn twelve times its weight.
        const Selection four(std::vector<bool>(4, true));
        // Weights 1, 3, 2, 1 add up to 7, so there are 84 draws, and entry 1 must get 12 * 3 = 36
        // of them.
        const int draws = static_cast<int>(12 * total);
        ScriptedRandom random(evenly(draws));
        QList<int> drawn(4, 0);
        for (int i = 0; i < draws; ++i)
            ++drawn[mistakes.draw(four, random)];
        for (int entry = 0; entry < weights.size(); ++entry)
            QCOMPARE(drawn[entry], static_cast<int>(12 * weights[entry]));
    }

    // With nothing to favour, a weighted draw picks what the even draw does
    // for the same value of r, at the edges between two entries too.
    void noMistakesDrawAsEvenly()
    {
        const Selection twelve(allButFirst(13));
        std::vector<double> values = evenly(240);
        // The values k / 12 lie right where one of twelve equal shares ends and the next begins,
        // so a rounding slip in the weighted sum would pick the neighbour. The value just under 1
        // must still give the last entry.
        for (int k = 0; k < 12; ++k)
            values.push_back(k / 12.0);
        values.push_back(0.999999);
        MistakeWeights weights;
        // The weights are raised and then forgiven, so the test covers weights that have come back
        // to normal, not only untouched ones.
        weights.record(3, 4);
        for (int i = 0; i < 5; ++i)
            weights.record(3, 3);
        // Two sources with the same script, so each draw uses up its own values. The comparison
        // holds only while both kinds of draw take the same number of values.
        ScriptedRandom weighted(values);
        ScriptedRandom even(values);
        for (std::size_t i = 0; i < values.size(); ++i)
            QCOMPARE(weights.draw(twelve, weighted), twelve.draw(even));
    }
};

// Nothing here needs a widget or a screen, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestRunStatistics)
#include "test_run_statistics.moc"
