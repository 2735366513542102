// The cadence and the drone that set a question's key, in the four windows
// that have them, sent to a recording MIDI output.
#include "ChordsApp.h"
#include "Controls.h"
#include "HarmonyApp.h"
#include "IntervalsApp.h"
#include "Lists.h"
#include "NotesApp.h"
#include "midi/message/ShortMessage.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using Make = std::function<std::unique_ptr<OneWindowApp>()>;

template <typename App> Make make()
{
    return [] { return std::make_unique<App>(); };
}

std::vector<ShortMessage> sentMessages(const RecordingMidiService &service)
{
    std::vector<ShortMessage> messages;
    for (std::uint32_t packed : service.sent())
        messages.emplace_back(packed);
    return messages;
}

std::vector<ShortMessage> noteOns(const RecordingMidiService &service)
{
    std::vector<ShortMessage> ons;
    for (const ShortMessage &message : sentMessages(service))
        if (message.isNoteOn())
            ons.push_back(message);
    return ons;
}

IntList notesOf(const std::vector<ShortMessage> &messages, std::size_t from, std::size_t to)
{
    IntList notes;
    for (std::size_t i = from; i < to && i < messages.size(); ++i)
        notes << messages[i].note();
    return notes;
}

// Opens the window of app with its context chosen, Auto NEW off.
std::unique_ptr<QWidget> openWith(OneWindowApp &app, const char *context)
{
    std::unique_ptr<QWidget> window(app.openWindow());
    controls::untickAutoNew(window.get());
    controls::click(window.get(), context);
    app.service.clear();
    return window;
}

constexpr int cadenceNotes = 16;
constexpr int channel = Midi_interface::startChannel - 1;

} // namespace

class TestContextWindows : public QObject {
    Q_OBJECT

private slots:
    void windows_data()
    {
        // clang-format off
        QTest::addColumn<Make>("make");
        QTest::addColumn<QString>("answer"); // an answer control
        QTest::newRow("notes")     << make<NotesApp>()     << "tasto_0";
        QTest::newRow("intervals") << make<IntervalsApp>() << "playint_0";
        QTest::newRow("chords")    << make<ChordsApp>()    << "playchord_0";
        QTest::newRow("harmony")   << make<HarmonyApp>()   << "playchord_0";
        // clang-format on
    }

    // The cadence's four chords sound first, softer, on the program's
    // channel, each ended as the next begins; then the question, note for
    // note as it sounds without a context.
    void cadenceComesBeforeTheQuestion_data() { windows_data(); }
    void cadenceComesBeforeTheQuestion()
    {
        QFETCH(Make, make);
        const std::unique_ptr<OneWindowApp> plainApp = make();
        const std::unique_ptr<QWidget> plain = openWith(*plainApp, "contextnone");
        controls::click(plain.get(), "New");
        const std::vector<ShortMessage> question = noteOns(plainApp->service);
        QVERIFY(!question.empty());

        const std::unique_ptr<OneWindowApp> app = make();
        const std::unique_ptr<QWidget> window = openWith(*app, "contextcadence");
        controls::click(window.get(), "New");
        const std::vector<ShortMessage> heard = noteOns(app->service);
        QCOMPARE(heard.size(), cadenceNotes + question.size());
        QCOMPARE(notesOf(heard, cadenceNotes, heard.size()), notesOf(question, 0, question.size()));
        for (int i = 0; i < cadenceNotes; ++i) {
            QCOMPARE(heard[i].channel(), channel);
            QVERIFY(heard[i].velocity() < Midi_interface::startVelocity);
        }
        for (std::size_t i = cadenceNotes; i < heard.size(); ++i)
            QCOMPARE(heard[i].velocity(), Midi_interface::startVelocity);
        // I IV V7 I over their roots.
        const int tonic = heard[0].note();
        QCOMPARE(notesOf(heard, 0, cadenceNotes).mid(0, 1) + notesOf(heard, 4, 5) + notesOf(heard, 8, 9)
                + notesOf(heard, 12, 13),
            (IntList {tonic, tonic + 5, tonic + 7, tonic}));
        // Every chord's notes are ended before the question's first note.
        int offs = 0;
        for (const ShortMessage &message : sentMessages(app->service)) {
            if (message.isNoteOn() && message.velocity() == Midi_interface::startVelocity)
                break;
            offs += message.isNoteOff() ? 1 : 0;
        }
        QCOMPARE(offs, cadenceNotes);
        // What sets the key is not the question: nothing counts it.
        QCOMPARE(app->windowState().serial, plainApp->windowState().serial);
    }

    // While the cadence plays the answers are greyed; "Stop noise!" ends it
    // there, and the question, asked, waits unheard for Repeat.
    void answersGreyedWhileTheCadencePlays_data() { windows_data(); }
    void answersGreyedWhileTheCadencePlays()
    {
        QFETCH(Make, make);
        QFETCH(QString, answer);
        const std::unique_ptr<OneWindowApp> app = make();
        const std::unique_ptr<QWidget> window = openWith(*app, "contextcadence");
        auto *button = controls::find<QPushButton>(window.get(), answer);
        QVERIFY(button->isEnabled());
        bool greyed = false;
        std::size_t sentBeforeStop = 0;
        // Runs in the first pause of the cadence, after its first chord.
        QTimer::singleShot(0, window.get(), [&] {
            greyed = !button->isEnabled();
            sentBeforeStop = noteOns(app->service).size();
            controls::click(window.get(), "stopnoise");
        });
        controls::click(window.get(), "New");
        QVERIFY(greyed);
        QCOMPARE(sentBeforeStop, 4u);
        QCOMPARE(noteOns(app->service).size(), 4u);
        QVERIFY(button->isEnabled());
    }

    // The drone (tonic and fifth, on a channel and instrument of its own)
    // sounds under the question and ends with it: at the next question, at
    // "Stop noise!", at the window's close; Repeat strikes it anew.
    void droneEndsWithTheQuestion_data()
    {
        // clang-format off
        QTest::addColumn<Make>("make");
        QTest::addColumn<QString>("ending");
        QTest::newRow("notes: next question")     << make<NotesApp>()     << "New";
        QTest::newRow("notes: stop noise")        << make<NotesApp>()     << "stopnoise";
        QTest::newRow("intervals: next question") << make<IntervalsApp>() << "New";
        QTest::newRow("intervals: stop noise")    << make<IntervalsApp>() << "stopnoise";
        QTest::newRow("intervals: close")         << make<IntervalsApp>() << "close";
        QTest::newRow("harmony: close")           << make<HarmonyApp>()   << "close";
        QTest::newRow("chords: repeat, struck anew")  << make<ChordsApp>()    << "Repeat";
        // clang-format on
    }
    void droneEndsWithTheQuestion()
    {
        QFETCH(Make, make);
        QFETCH(QString, ending);
        const std::unique_ptr<OneWindowApp> app = make();
        std::unique_ptr<QWidget> window = openWith(*app, "contextdrone");
        controls::click(window.get(), "New");
        std::vector<ShortMessage> sent = sentMessages(app->service);
        QVERIFY(sent.size() >= 3);
        const ShortMessage program = sent.at(sent.size() - noteOns(app->service).size() - 1);
        QVERIFY(program.isProgramChange());
        const int droneChannel = program.channel();
        QVERIFY(droneChannel != channel);
        const std::vector<ShortMessage> ons = noteOns(app->service);
        QCOMPARE(ons.at(0).channel(), droneChannel);
        QCOMPARE(ons.at(1).channel(), droneChannel);
        QCOMPARE(ons.at(1).note() - ons.at(0).note(), 7);
        QCOMPARE(ons.at(2).channel(), channel);

        app->service.clear();
        if (ending == QLatin1String("close"))
            window->close();
        else
            controls::click(window.get(), ending);
        IntList ended;
        for (const ShortMessage &message : sentMessages(app->service)) {
            if (message.isNoteOn() && message.channel() == channel)
                break; // the next question
            if (message.isNoteOff() && message.channel() == droneChannel)
                ended << message.note();
        }
        QCOMPARE(ended, (IntList {ons.at(0).note(), ons.at(1).note()}));
    }
};

QTEST_MAIN(TestContextWindows)
#include "test_context_windows.moc"
