#include "FakeRealtimeKit.h"

#include "midi/synth/RealtimePriority.h"

#include <QtTest>

#include <chrono>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

using Kind = RealtimePriority::Kind;
Q_DECLARE_METATYPE(Kind)

class TestRealtimePriority : public QObject {
    Q_OBJECT

private slots:
    void throughRealtimeKit_data();
    void throughRealtimeKit();
    void noBus();
};

void TestRealtimePriority::throughRealtimeKit_data()
{
    // clang-format off
    QTest::addColumn<bool>("service");
    QTest::addColumn<bool>("realtime");
    QTest::addColumn<bool>("highPriority");
    QTest::addColumn<QStringList>("asked"); // what RTKit is asked, in order
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text"); // "" for whatever the system's own nice limit allows

    QTest::newRow("granted") << true << true << true << QStringList {"MakeThreadRealtime"} << Kind::RealtimeThroughKit
                             << "real-time priority 9 through RTKit";
    QTest::newRow("real-time refused, a nice level granted")
        << true << false << true << QStringList {"MakeThreadRealtime", "MakeThreadHighPriority"} << Kind::NiceThroughKit
        << "nice level -15 through RTKit";
    QTest::newRow("both refused") << true << false << false
                                  << QStringList {"MakeThreadRealtime", "MakeThreadHighPriority"} << Kind::Nice << "";
    QTest::newRow("not there") << false << true << true << QStringList {} << Kind::Nice << "";
    // clang-format on
}

// A thread the system does not let raise itself asks RTKit: for no more
// than RTKit allows, with the process's real-time CPU limit set within
// RTKit's first; refused, for RTKit's highest nice level; refused again or
// with no RTKit on the bus, for the highest nice level the system allows it.
void TestRealtimePriority::throughRealtimeKit()
{
    QFETCH(bool, service);
    QFETCH(bool, realtime);
    QFETCH(bool, highPriority);
    QFETCH(QStringList, asked);
    QFETCH(Kind, kind);
    QFETCH(QString, text);

    FakeRealtimeKit::Answers answers;
    answers.service = service;
    answers.realtime = realtime;
    answers.highPriority = highPriority;
    const FakeRealtimeKit kit(answers);
    if (!kit.running())
        QSKIP(qPrintable(QString::fromStdString(kit.error())));

    RealtimePriority::Grant grant;
    pid_t thread = 0;
    int niceBefore = 0;
    int niceAfter = 0;
    const auto started = std::chrono::steady_clock::now();
    std::thread([&] {
        thread = gettid();
        niceBefore = getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
        grant = RealtimePriority::raiseWithoutPermission();
        niceAfter = getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
    }).join();
    QVERIFY(std::chrono::steady_clock::now() - started < std::chrono::seconds(2));

    const std::vector<FakeRealtimeKit::Request> requests = kit.requests();
    QCOMPARE(static_cast<qsizetype>(requests.size()), asked.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        QCOMPARE(QString::fromStdString(requests[i].method), asked[static_cast<qsizetype>(i)]);
        QCOMPARE(requests[i].thread, static_cast<unsigned long long>(thread));
        if (requests[i].method == "MakeThreadRealtime") {
            QCOMPARE(requests[i].level, answers.maxRealtimePriority);
            QVERIFY(requests[i].rtTimeLimit > 0 && requests[i].rtTimeLimit <= answers.rtTimeUSecMax);
        } else {
            QCOMPARE(requests[i].level, answers.minNiceLevel);
        }
    }
    if (!text.isEmpty()) {
        QCOMPARE(grant.kind, kind);
        QCOMPARE(QString::fromStdString(grant.text()), text);
        return;
    }
    // The fallback: the system's own nice limit (none for most users).
    if (grant.kind == Kind::Normal) {
        QCOMPARE(niceAfter, niceBefore);
        QCOMPARE(QString::fromStdString(grant.text()), QString("normal priority"));
    } else {
        QCOMPARE(grant.kind, kind);
        QCOMPARE(niceAfter, grant.level);
        QVERIFY(niceAfter < niceBefore);
    }
}

// No daemon on the bus: the thread keeps what it has, at once.
void TestRealtimePriority::noBus()
{
    {
        const FakeRealtimeKit kit({});
        if (!kit.running())
            QSKIP(qPrintable(QString::fromStdString(kit.error())));
    }
    RealtimePriority::Grant grant;
    const auto started = std::chrono::steady_clock::now();
    std::thread([&] { grant = RealtimePriority::raiseWithoutPermission(); }).join();
    QVERIFY(std::chrono::steady_clock::now() - started < std::chrono::seconds(1));
    QVERIFY(grant.kind == Kind::Normal || grant.kind == Kind::Nice);
}

QTEST_GUILESS_MAIN(TestRealtimePriority)
#include "test_realtime_priority.moc"
