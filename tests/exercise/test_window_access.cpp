// What a screen reader and the keyboard meet in each of the five exercise
// windows: the names of the controls, as Qt's accessibility interfaces give
// them, and the order in which Tab goes through them.
#include "ChordsApp.h"
#include "HarmonyApp.h"
#include "IntervalsApp.h"
#include "NotesApp.h"
#include "ScalesApp.h"
#include "ScreenReader.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Make = std::function<std::unique_ptr<OneWindowApp>()>;

// Gives a row a factory instead of a finished program, so that each run of a test builds its own
// and no state passes from row to row. App has to derive from OneWindowApp for the returned
// pointer to convert.
template <typename App> Make make()
{
    return [] { return std::make_unique<App>(); };
}

// The five windows in launcher order.
void addWindowColumn() { QTest::addColumn<Make>("make"); }

// Each entry's box and answer control, in catalogue order.
QStringList askedAndAnswered(const QStringList &entries)
{
    // Box and answer alternate, as Tab meets them: Unison and 2nd minor give Ask Unison, Answer
    // Unison, Ask 2nd minor, Answer 2nd minor.
    QStringList names;
    for (const QString &entry : entries)
        names << "Ask " + entry << "Answer " + entry;
    return names;
}

// For the notes window, whose tab order below lists the boxes but no answer controls.
QStringList asked(const QStringList &entries)
{
    QStringList names;
    for (const QString &entry : entries)
        names << "Ask " + entry;
    return names;
}

// These texts are compared letter for letter with what the windows report, spelling included, so a
// change here has to go with the same change in the windows. The same holds for the lists that
// follow.
const QStringList controlsFrame {
    "New", "Stop noise!", "Statistics", "Auto NEW", "Don't show anwers", "Auto NEW pause [ms]"};
const QStringList scoreFrames {"Test mode", "Favour my mistakes", "Reset"};

// The position in the list is the number in the object names, counted from 0: inter_2 and
// playint_2 belong to 2nd major.
const QStringList intervals {"Unison", "2nd minor", "2nd major", "3rd minor", "3rd major", "4th perfect",
    "5th diminished", "5th perfect", "6th minor", "6th major", "7th minor", "7th major", "Octave"};
// The chord's symbol, then its words after the colon; the whole string is the entry's name, as in
// "Ask 7: dominant seventh".
const QStringList chords {"maj: major", "min: minor", "7: dominant seventh", "maj7: major seventh",
    "min7: minor seventh", "sus4: suspended fourth", "7sus4: dominant seventh, suspended fourth", "6: major sixth",
    "min6: minor sixth", "9: dominant ninth", "min9: minor ninth", "dim: diminished", "aug: augmented",
    "maj9: major ninth", "7-5: dominant seventh, flat fifth", "7+5: dominant seventh, sharp fifth",
    "7+9: dominant seventh, sharp ninth", "7-9: dominant seventh, flat ninth", "11: eleventh", "13: thirteenth"};
const QStringList scales {"Major", "Minor", "Armonic Minor", "Melodic Minor", "Major Pentatonic", "Minor Pentatonic",
    "Diminished", "Exatonal", "Cromatic", "Major Neapolitan", "Minor Neapolitan", "Enigmatic", "Ungarian", "Doric",
    "Frigian", "Lydian", "Mixolydian", "Locrian"};
const QStringList notes {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
// The octave boxes go by these bare names, without the "Ask" the note boxes carry.
const QStringList octaves {"1st octave", "2nd octave", "3rd octave", "4th octave", "5th octave", "6th octave",
    "7th octave", "8th octave", "9th octave", "10th octave"};
const QStringList degrees {"Degree I", "Degree II", "Degree III", "Degree IV", "Degree V", "Degree VI", "Degree VII"};

// The controls a screen reader announces by name.
QList<QWidget *> namedControls(QWidget *window)
{
    // isVisibleTo asks whether a control would show if the window did. The caller never shows the
    // window, so isVisible would be false throughout, the list would be empty and the test would
    // pass without checking a name.
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>())
        if ((qobject_cast<QAbstractButton *>(widget) || qobject_cast<QAbstractSlider *>(widget)
                || qobject_cast<QComboBox *>(widget))
            && widget->isVisibleTo(window))
            controls << widget;
    return controls;
}

} // namespace

// Lets Qt's meta-type system carry Make in a test column. The macro has to stand at global scope,
// hence after the namespace closes.
Q_DECLARE_METATYPE(Make)

class TestWindowAccess : public QObject {
    Q_OBJECT

private slots:
    // A combo box is called by the caption beside it, whatever entry it
    // shows; the entry is its value.
    void comboBoxesAreNamedByTheirCaptions_data()
    {
        // clang-format off
        addWindowColumn();
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("caption");
        // Compared with the number of combo boxes found in the window, so a box added there fails
        // the test until it gets a row and the counts are raised.
        QTest::addColumn<int>("combos"); // in the window, each with a row here
        QTest::newRow("notes")              << make<NotesApp>()     << "nnotescombo" << "N° of notes" << 2;
        QTest::newRow("notes: when")        << make<NotesApp>()     << "contextwhen" << "When"        << 2;
        QTest::newRow("intervals")          << make<IntervalsApp>() << "Combo1"      << "Root"        << 2;
        QTest::newRow("intervals: when")    << make<IntervalsApp>() << "contextwhen" << "When"        << 2;
        QTest::newRow("chords")             << make<ChordsApp>()    << "Combo1"      << "Root"        << 3;
        QTest::newRow("chords inversions")  << make<ChordsApp>()    << "inversions"  << "Inversions:" << 3;
        QTest::newRow("chords: when")       << make<ChordsApp>()    << "contextwhen" << "When"        << 3;
        QTest::newRow("scales")             << make<ScalesApp>()    << "Combo1"      << "Root"        << 1;
        // The same object name as in the rows above but another caption, so the expected name
        // cannot be derived from the object name.
        QTest::newRow("harmony")            << make<HarmonyApp>()   << "Combo1"      << "Key"         << 3;
        QTest::newRow("harmony inversions") << make<HarmonyApp>()   << "inversions"  << "Inversions:" << 3;
        QTest::newRow("harmony: when")      << make<HarmonyApp>()   << "contextwhen" << "When"        << 3;
        // clang-format on
    }
    void comboBoxesAreNamedByTheirCaptions()
    {
        QFETCH(Make, make);
        QFETCH(QString, combo);
        QFETCH(QString, caption);
        QFETCH(int, combos);
        // The program is declared before its window, so the window, which this function owns, is
        // destroyed first.
        const std::unique_ptr<OneWindowApp> app = make();
        const std::unique_ptr<QWidget> window(app->openWindow());
        auto *box = window->findChild<QComboBox *>(combo);
        QVERIFY(box);
        QCOMPARE(window->findChildren<QComboBox *>().size(), combos);
        QCOMPARE(screenreader::role(box), QAccessible::ComboBox);
        // The first and the last entry, for example 0 and 11 in a box of twelve. Switching between
        // them shows that the name stays put while the value follows the entry.
        for (int entry : {0, box->count() - 1}) {
            box->setCurrentIndex(entry);
            QCOMPARE(screenreader::name(box), caption);
            QCOMPARE(screenreader::value(box), box->itemText(entry));
        }
        // The caption is a label with the box as its buddy.
        bool labelled = false;
        // text() is the raw label text, so an ampersand marking a shortcut key would count as a
        // difference.
        for (const QLabel *label : window->findChildren<QLabel *>())
            labelled = labelled || (label->buddy() == box && label->text() == caption);
        QVERIFY(labelled);
    }

    // An entry's box, which chooses whether it is asked, and its answer
    // control are told apart by "Ask" and "Answer"; the chord types in words.
    void askAndAnswerAreToldApart_data()
    {
        // clang-format off
        addWindowColumn();
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("entry");
        QTest::newRow("notes")     << make<NotesApp>()     << "Nota_1"   << "tasto_1"     << "C#";
        QTest::newRow("intervals") << make<IntervalsApp>() << "inter_2"  << "playint_2"   << "2nd major";
        QTest::newRow("chords")    << make<ChordsApp>()    << "chord_2"  << "playchord_2" << "7: dominant seventh";
        QTest::newRow("scales")    << make<ScalesApp>()    << "scales_0" << "playscale_0" << "Major";
        // This window uses the chord_ names for its degrees; counted from 0, chord_4 is the fifth,
        // Degree V.
        QTest::newRow("harmony")   << make<HarmonyApp>()   << "chord_4"  << "playchord_4" << "Degree V";
        // clang-format on
    }
    // Takes one entry per window as a sample. The tab order test compares the names of the other
    // entries as well, except the answers of the notes window, which its order does not list.
    void askAndAnswerAreToldApart()
    {
        QFETCH(Make, make);
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(QString, entry);
        const std::unique_ptr<OneWindowApp> app = make();
        const std::unique_ptr<QWidget> window(app->openWindow());
        QCOMPARE(screenreader::name(window->findChild<QWidget *>(box)), "Ask " + entry);
        QCOMPARE(screenreader::name(window->findChild<QWidget *>(answer)), "Answer " + entry);
    }

    // Every control a screen reader announces has a name of its own.
    void everyControlHasANameOfItsOwn_data()
    {
        // clang-format off
        addWindowColumn();
        QTest::newRow("notes")     << make<NotesApp>();
        QTest::newRow("intervals") << make<IntervalsApp>();
        QTest::newRow("chords")    << make<ChordsApp>();
        QTest::newRow("scales")    << make<ScalesApp>();
        QTest::newRow("harmony")   << make<HarmonyApp>();
        // clang-format on
    }
    void everyControlHasANameOfItsOwn()
    {
        QFETCH(Make, make);
        const std::unique_ptr<OneWindowApp> app = make();
        const std::unique_ptr<QWidget> window(app->openWindow());
        // Keeps the object name of the first control found under each name, so that a clash can
        // report both controls.
        QMap<QString, QString> named; // name, objectName
        for (QWidget *control : namedControls(window.get())) {
            const QString name = screenreader::name(control);
            // Comes before the search for duplicates; otherwise two nameless controls would be
            // reported as sharing a name.
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!named.contains(name),
                qPrintable(QStringLiteral("%1 and %2: %3").arg(named.value(name), control->objectName(), name)));
            named.insert(name, control->objectName());
        }
    }

    // From the window, Tab goes through its controls in reading order: the
    // left-hand column, Controls, the frames below it, then the score
    // frames; greyed-out controls are passed over, and a group of option
    // buttons is one stop.
    void tabFollowsTheReadingOrder_data()
    {
        // clang-format off
        addWindowColumn();
        QTest::addColumn<QStringList>("order");
        // + binds tighter than <<, so the whole sum is one value of the order column. Here it
        // makes 12 + 3 + 10 + 4 + 6 + 2 + 3 = 40 stops. The "When" box is not among the stops of a
        // freshly opened window, here or in the other rows.
        QTest::newRow("notes") << make<NotesApp>()
            << asked(notes) + QStringList {"All notes", "C major", "No notes"}
                + octaves + QStringList {"All octaves", "No octaves", "Guitar", "Piano"}
                + controlsFrame + QStringList {"N° of notes", "No context"} + scoreFrames;
        QTest::newRow("intervals") << make<IntervalsApp>()
            << askedAndAnswered(intervals) + QStringList {"All", "None", "Main intervals"}
                + controlsFrame + QStringList {"Ascending", "Interval time [ms]", "Root", "No context"} + scoreFrames;
        QTest::newRow("chords") << make<ChordsApp>()
            << askedAndAnswered(chords) + QStringList {"All", "None", "Triads", "Main"}
                + controlsFrame + QStringList {"Chord", "Root", "Inversions:", "No context"} + scoreFrames;
        QTest::newRow("scales") << make<ScalesApp>()
            << askedAndAnswered(scales) + QStringList {"All  Scales", "None", "Main Scales", "All Modes"}
                + controlsFrame + QStringList {"Intervals [ms]", "Root"} + scoreFrames;
        // 14 + 6 + 6 + 3 = 29 stops; unlike the other windows, this one has no selection buttons
        // between the entries and the Controls frame.
        QTest::newRow("harmony") << make<HarmonyApp>()
            << askedAndAnswered(degrees)
                + controlsFrame + QStringList {"Arpeggio", "2 roots", "Major", "Key", "Inversions:", "No context"}
                + scoreFrames;
        // clang-format on
    }
    void tabFollowsTheReadingOrder()
    {
        QFETCH(Make, make);
        QFETCH(QStringList, order);
        const std::unique_ptr<OneWindowApp> app = make();
        const std::unique_ptr<QWidget> window(app->openWindow());
        // Unlike the tests above, this one needs the window on screen and active, since Qt gives
        // keyboard focus only within the active window. Activation arrives from the window system
        // some time after the request, so the test waits for it and fails if it does not come.
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Compares whole lists, so a stop that is missing, added or out of place fails the row.
        QCOMPARE(screenreader::tabChain(window.get()), order);
    }
};

QTEST_MAIN(TestWindowAccess)
#include "test_window_access.moc"
