/*
 * Checks the Debian package as a user would receive it. The package is made and unpacked once,
 * before any other test, and the paths kept then are what the later tests work from. Some of them
 * read or run files in the unpacked tree, others query the package's control fields through
 * dpkg-deb. If that first step fails, Qt Test runs none of the rest.
 */
#include "app/UserGuide.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The package this build makes, as `bash tools/dev.sh package` makes it
// from a build of its own: built by CPack, unpacked into a temporary root,
// its files and its dependencies read.
class TestPackage : public QObject {
    Q_OBJECT

private:
    // Runs a program to its end; its standard output, or a failure.
    static QByteArray run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        // Keeps warnings on standard error out of the returned text, which callers compare
        // exactly.
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(program, arguments);
        // Waits up to three minutes. The wait also returns false when the program could not be
        // started. The exit status is tested before the exit code, which means something only
        // after a normal exit.
        if (!process.waitForFinished(180000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            qWarning("%s %s failed:\n%s", qPrintable(program), qPrintable(arguments.join(' ')),
                process.readAllStandardError().constData());
            // A marker instead of an empty result, because success can be silent too: unpacking
            // prints nothing. Callers that look for particular text simply fail to find it.
            return QByteArray("<failed>");
        }
        return process.readAllStandardOutput();
    }

    // Holds both the package and the unpacked tree, and removes them when the test object is
    // destroyed.
    QTemporaryDir dir;
    QString package;
    QString root;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QVERIFY(run(TONVERA_CPACK, {"-G", "DEB", "--config", TONVERA_CPACK_CONFIG, "-B", dir.path()}) != "<failed>");
        const QStringList made = QDir(dir.path()).entryList({"tonvera_*.deb"}, QDir::Files);
        // Comes before first(), which must not be called on an empty list.
        QCOMPARE(made.size(), qsizetype(1));
        // The version and the architecture are fixed here, so a new version number has to be
        // entered here and in the test of --version.
        QCOMPARE(made.first(), QString("tonvera_1.2.0_amd64.deb"));
        package = dir.filePath(made.first());
        root = dir.filePath("root");
        // Only extracts the files: nothing is installed, and no maintainer script runs.
        QVERIFY(run("dpkg-deb", {"-x", package, root}) != "<failed>");
    }

    void holdsItsFiles_data()
    {
        // clang-format off
        QTest::addColumn<QString>("path");
        QTest::newRow("binary") << "usr/bin/tonvera";
        QTest::newRow("desktop entry") << "usr/share/applications/tonvera.desktop";
        QTest::newRow("icon") << "usr/share/icons/hicolor/scalable/apps/tonvera.svg";
        QTest::newRow("AppStream") << "usr/share/metainfo/io.github.tonvera.Tonvera.metainfo.xml";
        QTest::newRow("man page") << "usr/share/man/man1/tonvera.1.gz";
        QTest::newRow("copyright") << "usr/share/doc/tonvera/copyright";
        QTest::newRow("changelog") << "usr/share/doc/tonvera/changelog.gz";
        QTest::newRow("user guide") << "usr/share/doc/tonvera/guide.md";
        // Takes the translations from the source tree, so a newly added one gets its own row. The
        // pattern does not match guide.md, which has its row above.
        for (const QString &translated : QDir(TONVERA_SOURCE_DIR "/doc").entryList({"guide.*.md"}))
            QTest::newRow(qPrintable("user guide " + translated)) << "usr/share/doc/tonvera/" + translated;
        QTest::newRow("README") << "usr/share/doc/tonvera/README.md";
        // clang-format on
    }
    void holdsItsFiles()
    {
        QFETCH(QString, path);
        QVERIFY2(QFileInfo(QDir(root).filePath(path)).isFile(), qPrintable(path));
    }

    // The program finds the guide where the package puts it, and that is
    // the musicians' guide of the sources.
    void programFindsItsGuide()
    {
        // Starts from the directory of the unpacked binary, so the guide is found relative to the
        // program and not in an installed copy.
        const QString installed = UserGuide::pathFrom(QDir(root).filePath("usr/bin"));
        QCOMPARE(installed, QDir(root).filePath("usr/share/doc/tonvera/guide.md"));
        QFile shown(installed);
        QFile source(QDir(TONVERA_SOURCE_DIR).filePath("doc/guide.md"));
        QVERIFY(shown.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
        QVERIFY(shown.readAll() == source.readAll());
    }

    void statesItsLicence()
    {
        QFile copyright(QDir(root).filePath("usr/share/doc/tonvera/copyright"));
        QVERIFY(copyright.open(QIODevice::ReadOnly));
        const QByteArray text = copyright.readAll();
        QVERIFY(text.contains("License: GPL-3+"));
        // The line break and the single space after it are part of the match, so wrapping the
        // licence text differently fails here.
        QVERIFY(text.contains("either version 3 of the License, or\n (at your option) any later version."));
        QVERIFY(text.contains("/usr/share/common-licenses/GPL-3"));
        QFile metainfo(QDir(root).filePath("usr/share/metainfo/io.github.tonvera.Tonvera.metainfo.xml"));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        QVERIFY(metainfo.readAll().contains("<project_license>GPL-3.0-or-later</project_license>"));
    }

    void installedProgramAnswers()
    {
        // The comparison includes the line end. A program that does not start yields the failure
        // marker and so differs as well.
        QCOMPARE(run(QDir(root).filePath("usr/bin/tonvera"), {"--version"}), QByteArray("Tonvera 1.2.0\n"));
    }

    void dependsOnWhatItLinksAndLoads_data()
    {
        // clang-format off
        QTest::addColumn<QString>("dependency");
        // Found from the libraries the program links.
        for (const char *library : {"libqt6widgets6", "libfluidsynth3", "librtmidi6", "libpulse0", "libasound2", "libaubio5"})
            QTest::newRow(library) << library;
        QTest::newRow("JACK") << "libjack-jackd2-0";
        // Loaded at run time.
        QTest::newRow("platform plugins") << "qt6-qpa-plugins";
        QTest::newRow("SVG plugins") << "libqt6svg6";
        QTest::newRow("Qt's translations") << "qt6-translations-l10n";
        // Alternatives, any one of which satisfies the dependency. The whole text is matched, so
        // their order counts.
        QTest::newRow("a GM SoundFont") << "timgm6mb-soundfont | fluid-soundfont-gm | sf2-soundfont-gm";
        // clang-format on
    }
    void dependsOnWhatItLinksAndLoads()
    {
        QFETCH(QString, dependency);
        const QString depends = QString::fromUtf8(run("dpkg-deb", {"-f", package, "Depends"}));
        // A substring match, so a version condition after the name does no harm: "libpulse0 (>=
        // 1)" would pass for libpulse0.
        QVERIFY2(depends.contains(dependency), qPrintable(depends));
    }

    void describesItself()
    {
        // Asked for several fields, dpkg-deb puts the name before each value. Only the start is
        // compared, which leaves the long description free to change.
        const QString control
            = QString::fromUtf8(run("dpkg-deb", {"-f", package, "Package", "Section", "Description"}));
        QVERIFY2(control.startsWith("Package: tonvera\nSection: sound\nDescription: ear training for musicians\n"),
            qPrintable(control));
    }
};

// Runs without a GUI application object, so this test needs no display.
QTEST_GUILESS_MAIN(TestPackage)
#include "test_package.moc"
