/*
 * Runs AudioRoutes::connect() over scripted routes on a simulated clock, so that limits of seconds
 * are checked without any real waiting. Each data row scripts the waits of its routes; the fake
 * routes advance the shared time and record every deadline they are given. The test then compares
 * those deadlines, the index of the connected route and the lines about the failed ones.
 */
#include "midi/synth/AudioRoutes.h"

#include <QtTest>

#include <vector>

namespace {

using Clock = AudioRoutes::Clock;

// A wait that lasts until the deadline: a server that never answers.
constexpr int hang = -1;

// A route that waits on a clock of the test's: before each wait it asks for
// its deadline, and a wait ends at the deadline at the latest.
struct FakeRoute {
    std::vector<int> waitsMs;
    bool connects = false; // once its waits are over in time
};
using FakeRoutes = std::vector<FakeRoute>;

} // namespace

Q_DECLARE_METATYPE(FakeRoutes)

class TestAudioRoutes : public QObject {
    Q_OBJECT

private slots:
    void connect_data();
    void connect();
};

void TestAudioRoutes::connect_data()
{
    // clang-format off
    QTest::addColumn<FakeRoutes>("routes");
    // Every deadline a route asked for, in order, in ms from the start.
    QTest::addColumn<QList<int>>("deadlines");
    QTest::addColumn<int>("connected"); // -1: none
    QTest::addColumn<QStringList>("tried");

    QTest::newRow("the first connects, the others are not tried")
        << FakeRoutes {{{5}, true}, {{5}, true}, {{5}, true}} << QList<int> {2000} << 0 << QStringList {};
    // The expected deadlines in these rows are the later of 2000 ms and the moment of asking plus
    // 200 ms. Here the routes ask at 0, 10 and 20 ms, so 2000 holds for all three.
    QTest::newRow("refused at once: each has the whole limit")
        << FakeRoutes {{{10}}, {{10}}, {{10}}} << QList<int> {2000, 2000, 2000} << -1
        << QStringList {"route 0: refused", "route 1: refused", "route 2: refused"};
    // Route 0 uses up the 2000 ms; route 1 asks then and gets 2200, is refused at 2010, and route
    // 2 gets 2210.
    QTest::newRow("a server that hangs costs the limit once") << FakeRoutes {{{hang}}, {{10}},
        {{10}, true}} << QList<int> {2000, 2200, 2210} << 2 << QStringList {"route 0: no answer", "route 1: refused"};
    QTest::newRow("after a slow route, the next still gets its moment")
        << FakeRoutes {{{1900}}, {{hang}}, {{hang}}} << QList<int> {2000, 2100, 2300} << -1
        << QStringList {"route 0: refused", "route 1: no answer", "route 2: no answer"};
    QTest::newRow("a route's second wait gets what is left of the limit") << FakeRoutes {{{1500, hang}},
        {{10}, true}} << QList<int> {2000, 2000, 2200} << 1 << QStringList {"route 0: no answer"};
    // The second wait is asked for at 1950, so it may last until 2150; its 1000 ms are cut there
    // and count as no answer.
    QTest::newRow("a route's second wait after the limit gets a moment") << FakeRoutes {{{1950, 1000}},
        {{hang}}} << QList<int> {2000, 2150, 2350} << -1 << QStringList {"route 0: no answer", "route 1: no answer"};
    QTest::newRow("no route") << FakeRoutes {} << QList<int> {} << -1 << QStringList {};
    // clang-format on
}

void TestAudioRoutes::connect()
{
    QFETCH(FakeRoutes, routes);
    QFETCH(QList<int>, deadlines);
    QFETCH(int, connected);
    QFETCH(QStringList, tried);

    const Clock::time_point start {};
    Clock::time_point now = start;
    const auto ms = [&start](Clock::time_point time) {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(time - start).count());
    };
    QList<int> asked;
    std::vector<AudioRoutes::Route> table;
    for (std::size_t i = 0; i < routes.size(); ++i) {
        // The script is copied into the route, while the time and the list of deadlines are shared
        // by reference: a later route starts at the moment the earlier one gave up.
        table.push_back({"route " + std::to_string(i),
            [&, fake = routes[i]](const AudioRoutes::Deadline &deadline, std::string &why) {
                for (const int wait : fake.waitsMs) {
                    const Clock::time_point by = deadline();
                    asked.push_back(ms(by));
                    now = wait == hang ? by : std::min(by, now + std::chrono::milliseconds(wait));
                    // A wait that ends exactly at its deadline counts as unanswered too.
                    if (now == by) {
                        why = "no answer";
                        return false;
                    }
                }
                // Set even when the route connects; the first row expects no line for a connected
                // route.
                why = "refused";
                return fake.connects;
            }});
    }

    const AudioRoutes::Result result = AudioRoutes::connect(table, [&now] { return now; });
    QCOMPARE(asked, deadlines);
    QCOMPARE(result.connected ? static_cast<int>(*result.connected) : -1, connected);
    QStringList lines;
    for (const std::string &line : result.tried)
        lines << QString::fromStdString(line);
    QCOMPARE(lines, tried);
}

QTEST_GUILESS_MAIN(TestAudioRoutes)
#include "test_audio_routes.moc"
