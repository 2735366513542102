// The cadence before a question as the built-in synthesizer sounds it: what
// each of the four windows sends, rendered by the real synthesizer at the
// moments it was sent, holds the cadence's four chords before the question,
// and the question sounds as it does without a context.
#include "AudioAnalysis.h"
#include "ChordsApp.h"
#include "Controls.h"
#include "HarmonyApp.h"
#include "IntervalsApp.h"
#include "NotesApp.h"
#include "exercise/KeyContext.h"
#include "midi/message/ShortMessage.h"
#include "midi/synth/SynthEngine.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr const char *small = "/usr/share/sounds/sf2/TimGM6mb.sf2";
using Clock = std::chrono::steady_clock;
using Make = std::function<std::unique_ptr<OneWindowApp>()>;
// The window's own choices before New.
using Choose = std::function<void(QWidget *)>;

template <typename App> Make make()
{
    return [] { return std::make_unique<App>(); };
}

struct Sent {
    ShortMessage message;
    Clock::time_point at;
};

Choose root(int entry)
{
    return [entry](QWidget *window) { controls::chooseRoot(window, entry); };
}

// What the window sends for one New with the context chosen.
std::vector<Sent> newQuestion(const Make &make, const Choose &choose, const char *context)
{
    const std::unique_ptr<OneWindowApp> app = make();
    const std::unique_ptr<QWidget> window(app->openWindow());
    controls::untickAutoNew(window.get());
    choose(window.get());
    controls::click(window.get(), context);
    app->service.clear();
    controls::click(window.get(), "New");
    std::vector<Sent> sent;
    for (const RecordingMidiService::Event &event : app->service.events)
        if (event.kind == RecordingMidiService::Kind::Send)
            sent.push_back({ShortMessage(event.packed), event.time});
    return sent;
}

// The synthesizer's rate, the same for every rendering.
double sampleRate() { return SynthEngine({small}, SynthEngine::Output::Offline).sampleRate(); }

// The messages rendered by a synthesizer of their own, each at the frame of
// its moment from start on, for seconds after the last.
std::vector<float> render(const std::vector<Sent> &sent, Clock::time_point start, double seconds)
{
    SynthEngine engine({small}, SynthEngine::Output::Offline);
    if (engine.open() != 0)
        return {};
    for (const Sent &s : sent)
        engine.send(s.message.packed(), s.at);
    const double span = std::chrono::duration<double>(sent.back().at - start).count() + seconds;
    std::vector<float> audio(2 * static_cast<std::size_t>(span * engine.sampleRate()));
    engine.renderOffline(audio.data(), static_cast<int>(audio.size() / 2), start);
    return audio;
}

std::vector<float> renderChord(const KeyContext::Chord &chord, int velocity, double seconds)
{
    const Clock::time_point start = Clock::now();
    std::vector<Sent> sent;
    for (int note : chord)
        sent.push_back({ShortMessage::noteOn(0, note, velocity), start});
    return render(sent, start, seconds);
}

// The likeness of two stretches of mono audio, the second moved by up to a
// block of frames: 1 for the same sound, near 0 for unrelated ones.
double likeness(const std::vector<float> &a, const std::vector<float> &b)
{
    const int shift = 128;
    const int n = static_cast<int>(std::min(a.size(), b.size())) - 2 * shift;
    double best = 0;
    for (int lag = -shift; lag <= shift; lag += 2) {
        double ab = 0, aa = 0, bb = 0;
        for (int i = shift; i < shift + n; ++i) {
            const double x = a[static_cast<std::size_t>(i)];
            const double y = b[static_cast<std::size_t>(i + lag)];
            ab += x * y;
            aa += x * x;
            bb += y * y;
        }
        if (aa > 0 && bb > 0)
            best = std::max(best, ab / std::sqrt(aa * bb));
    }
    return best;
}

int frameOf(Clock::time_point at, Clock::time_point start, double rate)
{
    return static_cast<int>(std::lround(std::chrono::duration<double>(at - start).count() * rate));
}

KeyContext::Chord transposed(KeyContext::Chord chord, int by)
{
    for (int &note : chord)
        note += by;
    return chord;
}

} // namespace

Q_DECLARE_METATYPE(Make)
Q_DECLARE_METATYPE(Choose)

class TestContextHeard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QFile::exists(small))
            QSKIP("needs timgm6mb-soundfont");
    }

    void cadenceThenQuestion_data()
    {
        // clang-format off
        QTest::addColumn<Make>("make");
        QTest::addColumn<Choose>("choose");
        // The key: its tonic (-1: the question's first note) and mode; the
        // note the cadence stands under (-1: the question's lowest).
        QTest::addColumn<int>("tonic");
        QTest::addColumn<bool>("minor");
        QTest::addColumn<int>("under");
        const Choose minorD = [](QWidget *window) {
            controls::click(window, "optminor");
            controls::chooseRoot(window, 2);
        };
        QTest::newRow("notes: C under the guitar's octaves")
            << make<NotesApp>() << Choose([](QWidget *) {}) << 0 << false << 48;
        QTest::newRow("intervals: F#, the root's key") << make<IntervalsApp>() << root(7) << -1 << false << -1;
        QTest::newRow("chords: A, the root's key")     << make<ChordsApp>()    << root(10) << -1 << false << -1;
        QTest::newRow("harmony: D minor")              << make<HarmonyApp>()   << minorD << 2 << true << -1;
        // clang-format on
    }
    void cadenceThenQuestion()
    {
        QFETCH(Make, make);
        QFETCH(Choose, choose);
        QFETCH(int, tonic);
        QFETCH(bool, minor);
        QFETCH(int, under);
        const std::vector<Sent> plain = newQuestion(make, choose, "contextnone");
        const std::vector<Sent> heard = newQuestion(make, choose, "contextcadence");
        QVERIFY(!plain.empty() && !heard.empty());

        std::vector<int> question;
        for (const Sent &s : plain)
            if (s.message.isNoteOn())
                question.push_back(s.message.note());
        QVERIFY(!question.empty());
        const KeyContext::Key key {tonic < 0 ? question.front() % 12 : tonic, minor};
        const int lowest = under < 0 ? *std::min_element(question.begin(), question.end()) : under;
        const std::vector<KeyContext::Chord> chords = KeyContext::cadence(key, lowest);

        // The cadence's note-ons, four to a chord, and the question's first.
        std::vector<const Sent *> ons;
        for (const Sent &s : heard)
            if (s.message.isNoteOn())
                ons.push_back(&s);
        QCOMPARE(ons.size(), 16 + question.size());
        const Sent &questionStart = *ons[16];
        const int velocity = ons[0]->message.velocity();

        const Clock::time_point start = heard.front().at;
        const std::vector<float> audio = render(heard, start, 2.5);
        QVERIFY(!audio.empty());
        const double r = sampleRate();
        // Each chord's stretch, from when the last one has died away to
        // the next chord.
        const int from = static_cast<int>(0.25 * r);
        const int to = static_cast<int>(0.65 * r);
        for (std::size_t c = 0; c < chords.size(); ++c) {
            const int at = frameOf(ons[4 * c]->at, start, r);
            QVERIFY(at + to <= frameOf(questionStart.at, start, r));
            const std::vector<float> slot = AudioAnalysis::mono(audio, at + from, at + to);
            const std::vector<float> alone = renderChord(chords[c], velocity, 0.7);
            const std::vector<float> wrong = renderChord(transposed(chords[c], 1), velocity, 0.7);
            const double right = likeness(slot, AudioAnalysis::mono(alone, from, to));
            const double other = likeness(slot, AudioAnalysis::mono(wrong, from, to));
            QVERIFY2(right > 0.9 && other < 0.6,
                qPrintable(QStringLiteral("chord %1: %2 against %3").arg(c + 1).arg(right).arg(other)));
        }

        // The question, heard after the cadence, as without it.
        const std::vector<float> alone = render(plain, plain.front().at, 2.5);
        const int heardAt = frameOf(questionStart.at, start, r);
        const int aloneAt = frameOf(plain.front().at, plain.front().at, r);
        const int length = static_cast<int>(1.8 * r);
        const std::vector<float> after = AudioAnalysis::mono(audio, heardAt + from, heardAt + length);
        const std::vector<float> before = AudioAnalysis::mono(alone, aloneAt + from, aloneAt + length);
        QVERIFY(AudioAnalysis::rms(before) > 1e-4);
        const double same = likeness(after, before);
        QVERIFY2(same > 0.95, qPrintable(QString::number(same)));
        const double level = AudioAnalysis::rms(after) / AudioAnalysis::rms(before);
        QVERIFY2(level > 0.9 && level < 1.1, qPrintable(QString::number(level)));
    }
};

QTEST_MAIN(TestContextHeard)
#include "test_context_heard.moc"
