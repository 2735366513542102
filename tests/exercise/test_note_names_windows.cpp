/*
 * Checks that the exercise windows show notes in the naming system chosen for the whole program,
 * both when a window is built under that choice and when the choice changes while it is open. The
 * data-driven tests set the system first, build a window around a scripted app, drive it with
 * clicks, keys and MIDI signals, and compare captions and labels. The renaming test goes the other
 * way round: it opens three windows, then switches the system under them. The choice is
 * program-wide state, so it is put back after each test.
 */
#include "ChordsApp.h"
#include "Controls.h"
#include "HarmonyApp.h"
#include "IntervalsApp.h"
#include "NotesApp.h"
#include "midi/MidiInput.h"
#include "midi/NoteNaming.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QScopeGuard>
#include <QSlider>
#include <QTableView>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using System = NoteNaming::System;

namespace {

using controls::click;
using controls::find;
using controls::text;

// Notes as the MIDI input hands them on: struck together, released later.
void play(MidiInput &input, std::initializer_list<int> notes)
{
    // One time stamp serves all the notes, and every note-on goes out before the first note-off,
    // so several notes overlap as a chord. The 300 ms exist only in the stamps; nothing here
    // waits.
    const auto at = std::chrono::steady_clock::now();
    const auto ns = [](std::chrono::steady_clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    };
    for (int note : notes)
        emit input.played(ShortMessage::noteOn(0, note, 90), ns(at));
    for (int note : notes)
        emit input.played(ShortMessage::noteOff(0, note), ns(at + 300ms));
}

// A window that hears a MIDI keyboard, Auto NEW off.
template <typename App, typename Window> struct Listening {
    // The order of the members matters: input is built from app.midi, and window is given the
    // address of input. Destruction runs backwards, so the window goes while input and app still
    // live.
    App app;
    MidiInput input {app.midi};
    Window window {app.state, {app.midi, app.random, app.host, app.clock, &input}};

    Listening()
    {
        window.Form_Load();
        controls::untickAutoNew(&window);
    }
};

QString caption(QWidget *window, const char *button) { return find<QAbstractButton>(window, button)->text(); }

// Reads column 0 from the top row down, so one comparison checks both the names and their order.
// The view must already have a model.
QStringList rowNames(QTableView *view)
{
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        names << view->model()->index(row, 0).data().toString();
    return names;
}

} // namespace

// The windows name notes in the system chosen in Options, and rename them
// at once when it changes.
class TestNoteNamesWindows : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, also after a failed one, so no row starts with names
    // an earlier one chose.
    void cleanup() { NoteNaming::program().setSystem(System::Letters); }

    // The notes window: its boxes and keys, what Reveal spells, what was
    // played and the statistics.
    void notesWindowNamesInTheSystem_data()
    {
        QTest::addColumn<System>("system");
        QTest::addColumn<QStringList>("boxes"); // C#, B
        QTest::addColumn<QString>("key"); // C#
        QTest::addColumn<QString>("reveal");
        QTest::addColumn<QString>("played");
        // clang-format off
        QTest::newRow("C D E")    << System::Letters << QStringList {"C#", "B"}   << "C#"  << "C # B "   << "You played B";
        // Reveal sets the sharp sign apart and ends each name with a space: C# and B give "C # B
        // ". Cis has no sign to set apart.
        QTest::newRow("Do Re Mi") << System::FixedDo << QStringList {"Do#", "Si"} << "Do#" << "Do # Si " << "You played Si";
        QTest::newRow("German")   << System::German  << QStringList {"Cis", "H"}  << "Cis" << "Cis H "   << "You played H";
        // clang-format on
    }
    void notesWindowNamesInTheSystem()
    {
        QFETCH(System, system);
        QFETCH(QStringList, boxes);
        QFETCH(QString, key);
        QFETCH(QString, reveal);
        QFETCH(QString, played);
        // Set before the window exists, so the row checks the names it loads with, not a renaming.
        NoteNaming::program().setSystem(system);
        Listening<NotesApp, formmelody> notes;
        auto &[app, input, window] = notes;
        QCOMPARE(caption(&window, "Nota_1"), boxes[0]);
        QCOMPARE(caption(&window, "Nota_11"), boxes[1]);
        QCOMPARE(caption(&window, "tasto_1"), key);
        QCOMPARE(find(&window, "tasto_11")->accessibleName(), QStringLiteral("Answer ") + boxes[1]);

        controls::tickOnly(&window, "Nota", 12, {1, 11});
        controls::tickOnly(&window, "octave", 10, {4});
        find<QComboBox>(&window, "nnotescombo")->setCurrentIndex(1);
        find<QSlider>(&window, "slidermultinotes")->setValue(0);
        // Octave, then pitch class, for each note: C# 61, then B 71.
        app.random.setScript({0.5, 0.0, 0.5, 0.9});
        click(&window, "New");
        // Only octave 4 is ticked, so both notes build on 60. Of the two ticked boxes, 0.0 picks
        // the first, 60 + 1 = 61, and 0.9 the second, 60 + 11 = 71. QTRY_COMPARE keeps running the
        // event loop until both have been sent or it times out.
        QTRY_COMPARE(app.notesSent(), (std::vector<int> {61, 71}));
        click(&window, "tasto_1");
        click(&window, "tasto_11");
        QCOMPARE(text(&window, "rightwronglabel"), QStringLiteral("Right!"));
        QCOMPARE(text(&window, "showlabel"), reveal);

        play(input, {71});
        QCOMPARE(text(&window, "playedlabel"), played);

        QTest::keyClick(&window, Qt::Key_T);
        auto *confusion = window.findChild<QTableView *>(QStringLiteral("confusiontable"));
        // findChild() gives null when there is no such table; QVERIFY then leaves the test before
        // rowNames() dereferences it.
        QVERIFY(confusion);
        QTRY_COMPARE(rowNames(confusion), boxes);
    }

    // A chord: its root in Reveal, and the notes of a chord played.
    void chordsWindowNamesInTheSystem_data()
    {
        QTest::addColumn<System>("system");
        QTest::addColumn<QString>("reveal");
        QTest::addColumn<QString>("played");
        // clang-format off
        QTest::newRow("C D E")    << System::Letters << "B maj"  << "You played G B D: maj";
        QTest::newRow("Do Re Mi") << System::FixedDo << "Si maj" << "You played Sol Si Re: maj";
        QTest::newRow("German")   << System::German  << "H maj"  << "You played G H D: maj";
        // clang-format on
    }
    void chordsWindowNamesInTheSystem()
    {
        QFETCH(System, system);
        QFETCH(QString, reveal);
        QFETCH(QString, played);
        NoteNaming::program().setSystem(system);
        Listening<ChordsApp, Formchords> chords;
        auto &[app, input, window] = chords;
        click(&window, "Notest");
        controls::tickOnly(&window, "chord", Formchords::typeCount, {0});
        // Roots are numbered from 1 here, so 12 is pitch class 11, the B that Reveal must name.
        controls::chooseRoot(&window, 12);
        app.random.setScript({0.5});
        click(&window, "New");
        click(&window, "Reveal");
        QCOMPARE(text(&window, "showlabel"), reveal);
        // 60 + 7, 60 + 11 and 72 + 2: G, B and D, a major chord on G.
        play(input, {67, 71, 74});
        QCOMPARE(text(&window, "playedlabel"), played);
    }

    // A choice in Options renames what open windows show, and leaves every
    // choice in them as it was.
    void openWindowsRenameAtOnce()
    {
        NotesApp notes;
        formmelody *melody = notes.open();
        IntervalsApp intervals;
        formintervalli *intervalsWindow = intervals.open();
        controls::chooseRoot(intervalsWindow, 12);
        HarmonyApp harmony;
        formarmonia *harmonyWindow = harmony.open();
        auto *keys = find<QComboBox>(harmonyWindow, "Combo1");
        // In this list the entry number is the pitch class itself, 1 for C# and 11 for B. In the
        // root list above, Random comes first and moves B to 12.
        keys->setCurrentIndex(1);

        // The comparisons that follow are not retried, so the renaming must be finished when
        // setSystem() returns.
        NoteNaming::program().setSystem(System::German);
        QCOMPARE(caption(melody, "Nota_11"), QStringLiteral("H"));
        QCOMPARE(find(melody, "Nota_1")->accessibleName(), QStringLiteral("Ask Cis"));
        QCOMPARE(caption(melody, "tasto_1"), QStringLiteral("Cis"));
        QCOMPARE(find(melody, "tasto_0")->accessibleName(), QStringLiteral("Answer C"));
        auto *roots = find<QComboBox>(intervalsWindow, "Combo1");
        // The entry's text changes but its position must not: a list refilled without restoring
        // the index would lose the user's choice.
        QCOMPARE(roots->currentIndex(), 12);
        QCOMPARE(roots->currentText(), QStringLiteral("Fixed H"));
        QCOMPARE(roots->itemText(0), QStringLiteral("Random"));
        QCOMPARE(keys->currentIndex(), 1);
        QCOMPARE(keys->currentText(), QStringLiteral("Fixed Cis"));

        // This switch starts from German, so a name left over from the first change would show up
        // here.
        NoteNaming::program().setSystem(System::FixedDo);
        QCOMPARE(caption(melody, "Nota_0"), QStringLiteral("Do"));
        QCOMPARE(roots->currentText(), QStringLiteral("Fixed Si"));
        QCOMPARE(keys->itemText(11), QStringLiteral("Fixed Si"));
    }
};

QTEST_MAIN(TestNoteNamesWindows)
#include "test_note_names_windows.moc"
