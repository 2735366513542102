#include <QProcess>
#include <QTest>

// Closing the program while a scale plays: the close request is handled at
// once, while the scale holds the rest of the input back. The exit question
// comes after the second note; Yes closes the device, ends the scale there
// and ends the program; No lets the scale play on to its end. Runs the
// program in a process of its own, so that a loop left waiting, a stuck
// process or a crash on the way out shows.
class TestScalesQuit : public QObject {
    Q_OBJECT

private slots:
    void closeDuringAScale_data();
    void closeDuringAScale();
};

void TestScalesQuit::closeDuringAScale_data()
{
    // clang-format off
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("pauseMs");
    QTest::addColumn<QStringList>("expected");
    // Requested after the second note, a pause and a half into the scale.
    QTest::newRow("yes, at the slowest pace (a 26 s scale)")
        << "yes" << 2000
        << QStringList {"asked \"Exit from Tonvera 1.2?\" after 2 notes", "New returned after 2 notes", "questions 0",
               "device calls: notes 2, close", "exited with 0"};
    QTest::newRow("no") << "no" << 100
                        << QStringList {"asked \"Exit from Tonvera 1.2?\" after 2 notes", "New returned after 13 notes",
                               "questions 1", "device calls: notes 13", "exited with 0"};
    // clang-format on
}

void TestScalesQuit::closeDuringAScale()
{
    QFETCH(QString, answer);
    QFETCH(int, pauseMs);
    QFETCH(QStringList, expected);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(SCALES_QUIT_CHILD), {answer, QString::number(pauseMs)});
    QVERIFY(child.waitForStarted());
    QVERIFY2(child.waitForFinished(60000), "the program did not end");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    const QStringList lines = QString::fromLocal8Bit(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, expected);
    QCOMPARE(child.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestScalesQuit)
#include "test_scales_quit.moc"
