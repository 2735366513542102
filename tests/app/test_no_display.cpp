#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// The program started where no window can open: one line that names DISPLAY
// and WAYLAND_DISPLAY, exit status 1, no abort.
class TestNoDisplay : public QObject {
    Q_OBJECT

private slots:
    void start_data();
    void start();
};

namespace {

// A display no X server serves: other programs on the machine (a test's
// Xvfb among them) may hold any fixed number.
QString absentDisplay()
{
    for (int n = 977; n < 1977; ++n)
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    return QStringLiteral(":77");
}

} // namespace

void TestNoDisplay::start_data()
{
    // clang-format off
    QTest::addColumn<QString>("display");
    QTest::newRow("no display set") << QString();
    QTest::newRow("a display that is not there") << absentDisplay();
    // clang-format on
}

void TestNoDisplay::start()
{
    QFETCH(QString, display);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed so that neither Wayland nor another Qt platform can take the place of the missing
    // display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    if (!display.isEmpty())
        env.insert("DISPLAY", display);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TONVERA_BINARY), {});
    QVERIFY(program.waitForStarted());
    QVERIFY2(program.waitForFinished(30000), "the program did not end");
    // An abort would end as CrashExit, so this is what rules it out.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QStringList lines = QString::fromLocal8Bit(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    for (const QString &part : {QString("DISPLAY"), QString("WAYLAND_DISPLAY")})
        QVERIFY2(lines[0].contains(part), qPrintable(lines[0]));
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "test_no_display.moc"
