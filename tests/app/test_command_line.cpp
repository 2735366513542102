/*
 * Tests the command line at two levels. The first tests call CommandLine::parse in this process
 * and compare the outcome it returns: exit status, output, error text, SoundFont and microphone.
 * The later ones start the built program as a child process with the display variables removed,
 * and compare its exit code and what it prints. Most tests are table-driven: QTest runs a function
 * once for each row that its _data function adds.
 */
#include "app/CommandLine.h"
#include "app/UserGuide.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <cstdlib>

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The --version rows of parse() expect these two values. The program started by
        // answersWithoutADisplay() is another process and does not see them, yet its row expects
        // the same text, so a new version number has to be changed in both places.
        QCoreApplication::setApplicationName("Tonvera");
        QCoreApplication::setApplicationVersion("1.2.0");
    }

    void parse_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitStatus"); // -1: the program goes on
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("soundFont");
        // Stands for an outcome without an exit status, which parse() turns into -1 with value_or.
        const int goesOn = -1;
        QTest::newRow("nothing") << QStringList {} << goesOn << ""
                                 << ""
                                 << "";
        QTest::newRow("--version") << QStringList {"--version"} << 0 << "Tonvera 1.2.0\n"
                                   << ""
                                   << "";
        QTest::newRow("-v") << QStringList {"-v"} << 0 << "Tonvera 1.2.0\n"
                            << ""
                            << "";
        // The path is expected back exactly as typed, whether absolute as here or relative as in
        // the next row.
        QTest::newRow("--soundfont") << QStringList {"--soundfont", "/tmp/my.sf2"} << goesOn << ""
                                     << ""
                                     << "/tmp/my.sf2";
        QTest::newRow("--soundfont=") << QStringList {"--soundfont=my.sf2"} << goesOn << ""
                                      << ""
                                      << "my.sf2";
        QTest::newRow("--soundfont without a file") << QStringList {"--soundfont"} << 1 << ""
                                                    << "tonvera: Missing value after '--soundfont'.\n"
                                                    << "";
        // Here xcb must be taken as the value of -platform: counted as a stray argument it would
        // end the program with status 1, as file.sf2 does in the last row.
        QTest::newRow("Qt's -platform passes") << QStringList {"-platform", "xcb"} << goesOn << ""
                                               << ""
                                               << "";
        // Qt's option and its value stand before the program's own, so this row also shows that
        // parsing goes on after them.
        QTest::newRow("Qt's -style with ours")
            << QStringList {"-style", "Fusion", "--soundfont", "a.sf2"} << goesOn << ""
            << ""
            << "a.sf2";
        QTest::newRow("unknown option") << QStringList {"--bogus"} << 1 << ""
                                        << "tonvera: Unknown option 'bogus'.\n"
                                        << "";
        QTest::newRow("a stray argument") << QStringList {"file.sf2"} << 1 << ""
                                          << "tonvera: unexpected argument 'file.sf2'\n"
                                          << "";
        // clang-format on
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitStatus);
        QFETCH(QString, output);
        QFETCH(QString, error);
        QFETCH(QString, soundFont);
        // The program's name goes first, as in argv; parse() expects it there and the rows leave
        // it out.
        const CommandLine::Outcome outcome = CommandLine::parse(QStringList {"tonvera"} + arguments);
        QCOMPARE(outcome.exitStatus.value_or(-1), exitStatus);
        QCOMPARE(outcome.output, output);
        // Only the first line of the error is compared with the row. For --bogus, section() cuts
        // the text down to "tonvera: Unknown option 'bogus'." and the newline it dropped is put
        // back; with no error expected, nothing is added and the first line must be empty.
        QCOMPARE(outcome.error.section('\n', 0, 0) + (error.isEmpty() ? "" : "\n"), error);
        // The hint closes each error, so it is checked once here and not repeated in the rows.
        if (!error.isEmpty())
            QVERIFY(outcome.error.endsWith("Try 'tonvera --help' for more information.\n"));
        QCOMPARE(outcome.soundFont, soundFont);
    }

    void microphone_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitStatus"); // -1: the program goes on
        QTest::addColumn<QString>("microphone");
        QTest::newRow("none") << QStringList {"--soundfont", "a.sf2"} << -1 << "";
        QTest::newRow("the default source") << QStringList {"--microphone", "default"} << -1 << "default";
        QTest::newRow("a source by name") << QStringList {"--microphone=alsa_input.usb-mic"} << -1 << "alsa_input.usb-mic";
        QTest::newRow("with a SoundFont") << QStringList {"--soundfont", "a.sf2", "--microphone", "m"} << -1 << "m";
        // Only the status and the empty source are compared here; the wording of a missing value
        // is covered by the --soundfont row of parse().
        QTest::newRow("no source named") << QStringList {"--microphone"} << 1 << "";
        // clang-format on
    }
    void microphone()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitStatus);
        QFETCH(QString, microphone);
        const CommandLine::Outcome outcome = CommandLine::parse(QStringList {"tonvera"} + arguments);
        QCOMPARE(outcome.exitStatus.value_or(-1), exitStatus);
        QCOMPARE(outcome.microphone, microphone);
    }

    void helpNamesEveryOption()
    {
        // Help is an outcome that ends the program with success, hence status 0 and not an empty
        // status.
        const CommandLine::Outcome outcome = CommandLine::parse({"tonvera", "--help"});
        QCOMPARE(outcome.exitStatus.value_or(-1), 0);
        // The help names where the rest is told: the manual page and the guide.
        for (const char *option : {"--help", "--version", "--soundfont <FILE>", "TONVERA_SOUNDFONT",
                 "--microphone <SOURCE>", "TONVERA_MICROPHONE", "man tonvera", "F1", "Help > User guide"})
            QVERIFY2(outcome.output.contains(option), option);
        QVERIFY(outcome.output.contains(UserGuide::path()));
        // Qt's own options are accepted, as the -platform row of parse() shows, but the help must
        // not list them.
        QVERIFY(!outcome.output.contains("platform"));
    }

    // The program itself, with no display at all: --help and --version
    // answer and end at once.
    void answersWithoutADisplay_data()
    {
        // clang-format off
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("--help") << "--help" << "C.UTF-8" << "--soundfont <FILE>";
        // The newline is part of the text looked for, so nothing may follow the version number on
        // its line.
        QTest::newRow("--version") << "--version" << "C.UTF-8" << "Tonvera 1.2.0\n";
        // The translated rows look for different things: this one for a German phrase, the French
        // one for the manual's name, which must survive translation.
        QTest::newRow("--help in German") << "--help" << "de_DE.UTF-8" << "Gehörbildung für Musiker";
        QTest::newRow("--help in French names the manual") << "--help" << "fr_FR.UTF-8" << "man tonvera";
        // clang-format on
    }
    void answersWithoutADisplay()
    {
        QFETCH(QString, option);
        QFETCH(QString, language);
        QFETCH(QString, shown);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so a value inherited from
        // the tester's session would defeat the row's language. Without QT_QPA_PLATFORM the child
        // cannot borrow a platform, such as offscreen, chosen for the test run.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(name);
        environment.insert("LANG", language);
        program.setProcessEnvironment(environment);
        program.start(TONVERA_BINARY, {option});
        // False when the program could not be started as well as when it is still running after 30
        // seconds.
        QVERIFY(program.waitForFinished(30000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QString::fromLocal8Bit(program.readAllStandardOutput()).contains(shown));
        // Standard error must stay empty, so even a warning about the display or the locale fails
        // the row.
        QCOMPARE(program.readAllStandardError(), QByteArray());
    }

    // The program checks a SoundFont in a process of its own (itself, with
    // a hidden option), without a display: one line and a status.
    void checksASoundFont_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<QString>("line");
        // The counts belong to the very file that small names; another SoundFont there would need
        // another line.
        QTest::newRow("a General MIDI SoundFont") << QStringList {"--check-soundfont", small} << 0
            << "playable: 136 instruments, 136 of them sound; programs 1-128 of bank 0\n";
        QTest::newRow("a missing file") << QStringList {"--check-soundfont", "/nonexistent/tonvera.sf2"} << 1
                                        << "unusable: not found\n";
        // Three statuses are told apart: 0 for a playable file, 1 for an unusable one, 2 when no
        // file is named. In the last case standard output stays empty.
        QTest::newRow("no file named") << QStringList {"--check-soundfont"} << 2 << "";
        // clang-format on
    }
    void checksASoundFont()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitStatus);
        QFETCH(QString, line);
        // A machine without the SoundFont package reports the row as skipped, not as failed.
        if (!QFile::exists(small))
            QSKIP("needs timgm6mb-soundfont");
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        program.setProcessEnvironment(environment);
        program.start(TONVERA_BINARY, arguments);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitStatus);
        // The whole output is compared, not searched as in answersWithoutADisplay(), so an extra
        // line fails the row.
        QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), line);
    }

private:
    static constexpr const char *small = "/usr/share/sounds/sf2/TimGM6mb.sf2";
};

// Makes a QCoreApplication only, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
