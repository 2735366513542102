#include "exercise/PitchNames.h"
#include "midi/NoteNaming.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using System = NoteNaming::System;

class TestPitchNames : public QObject {
    Q_OBJECT

private slots:
    // Every pitch class in each system, spelt with sharps; a note of any
    // octave, also below note 0, names its pitch class.
    void namesEveryPitchClass_data()
    {
        QTest::addColumn<int>("pitchClass");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("fixedDo");
        QTest::addColumn<QString>("german");
        // clang-format off
        QTest::newRow("C")  << 0  << "C"  << "Do"   << "C";
        QTest::newRow("C#") << 1  << "C#" << "Do#"  << "Cis";
        QTest::newRow("D")  << 2  << "D"  << "Re"   << "D";
        QTest::newRow("D#") << 3  << "D#" << "Re#"  << "Dis";
        QTest::newRow("E")  << 4  << "E"  << "Mi"   << "E";
        QTest::newRow("F")  << 5  << "F"  << "Fa"   << "F";
        QTest::newRow("F#") << 6  << "F#" << "Fa#"  << "Fis";
        QTest::newRow("G")  << 7  << "G"  << "Sol"  << "G";
        QTest::newRow("G#") << 8  << "G#" << "Sol#" << "Gis";
        QTest::newRow("A")  << 9  << "A"  << "La"   << "A";
        QTest::newRow("A#") << 10 << "A#" << "La#"  << "Ais";
        QTest::newRow("B")  << 11 << "B"  << "Si"   << "H";
        // clang-format on
    }
    void namesEveryPitchClass()
    {
        QFETCH(int, pitchClass);
        QFETCH(QString, letters);
        QFETCH(QString, fixedDo);
        QFETCH(QString, german);
        for (int note : {pitchClass, pitchClass + 60, pitchClass + 120, pitchClass - 12}) {
            QCOMPARE(PitchNames::name(note, System::Letters), letters);
            QCOMPARE(PitchNames::name(note, System::FixedDo), fixedDo);
            QCOMPARE(PitchNames::name(note, System::German), german);
        }
    }

    // To a German musician "B" is B flat, a semitone below H: no note the
    // program names may read "B", and the one a semitone below H is spelt
    // with its sharp, as every black key is.
    void germanSaysHWhereEnglishSaysB()
    {
        QCOMPARE(PitchNames::name(71, System::German), QStringLiteral("H"));
        QCOMPARE(PitchNames::name(70, System::German), QStringLiteral("Ais"));
        for (int note = 0; note < PitchNames::count; ++note)
            QVERIFY(PitchNames::name(note, System::German) != QStringLiteral("B"));
    }

    // The names the windows ask for follow the program's choice, and a
    // choice tells the windows only when it changes.
    void followsTheProgramsChoice_data()
    {
        QTest::addColumn<System>("system");
        QTest::addColumn<QString>("cSharp");
        QTest::addColumn<int>("changes");
        // clang-format off
        QTest::newRow("letters, as at start") << System::Letters << "C#"  << 0;
        QTest::newRow("fixed do")             << System::FixedDo << "Do#" << 1;
        QTest::newRow("German")               << System::German  << "Cis" << 1;
        // clang-format on
    }
    void followsTheProgramsChoice()
    {
        QFETCH(System, system);
        QFETCH(QString, cSharp);
        QFETCH(int, changes);
        NoteNaming &naming = NoteNaming::program();
        const auto restore = qScopeGuard([&naming] { naming.setSystem(System::Letters); });
        QSignalSpy changed(&naming, &NoteNaming::changed);
        naming.setSystem(system);
        naming.setSystem(system);
        QCOMPARE(naming.system(), system);
        QCOMPARE(PitchNames::name(61), cSharp);
        QCOMPARE(changed.count(), changes);
    }

    // The start value: Do Re Mi where the language sings the notes so,
    // German letters for German, letters for everyone else.
    void startFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<System>("system");
        // clang-format off
        QTest::newRow("English")    << ""      << System::Letters;
        QTest::newRow("Dutch")      << "nl"    << System::Letters;
        QTest::newRow("German")     << "de"    << System::German;
        QTest::newRow("Austrian")   << "de_AT" << System::German;
        QTest::newRow("French")     << "fr"    << System::FixedDo;
        QTest::newRow("Italian")    << "it"    << System::FixedDo;
        QTest::newRow("Spanish")    << "es"    << System::FixedDo;
        QTest::newRow("Portuguese") << "pt_BR" << System::FixedDo;
        QTest::newRow("Estonian")   << "et"    << System::Letters;
        // clang-format on
    }
    void startFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(System, system);
        QCOMPARE(NoteNaming::startFor(language), system);
    }

    void captionsShowEachSystem_data()
    {
        QTest::addColumn<System>("system");
        QTest::addColumn<QString>("caption");
        // clang-format off
        QTest::newRow("letters")  << System::Letters << "C D E";
        QTest::newRow("fixed do") << System::FixedDo << "Do Re Mi";
        QTest::newRow("German")   << System::German  << QString::fromUtf8("C D E \u2026 H");
        // clang-format on
    }
    void captionsShowEachSystem()
    {
        QFETCH(System, system);
        QFETCH(QString, caption);
        QCOMPARE(NoteNaming::caption(system), caption);
    }
};

QTEST_GUILESS_MAIN(TestPitchNames)
#include "test_pitch_names.moc"
