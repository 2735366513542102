#include "midi/synth/AdaptiveBuffer.h"
#include "midi/synth/BufferPlan.h"
#include "midi/synth/SynthRenderer.h"

#include <QFile>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

constexpr const char *small = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double rate = 48000.0;
constexpr int nylonGuitar = 24;
constexpr std::int64_t ms = 1000000;
// The output's first buffer and the one it grows to: offsets of 12.7 and
// 18 ms at 48 kHz.
constexpr std::int64_t smallOffset = 12667 * 1000;
constexpr std::int64_t grownOffset = 18000 * 1000;

// A note of a played sequence: key pressed at sentMs and released 250 ms
// later.
struct Note {
    int key;
    double sentMs;
};

// A FluidSynth of its own for each rendering, so that every rendering starts
// from the same state.
class Synth {
public:
    Synth()
    {
        settings_ = new_fluid_settings();
        fluid_settings_setnum(settings_, "synth.sample-rate", rate);
        synth_ = new_fluid_synth(settings_);
        loaded_ = fluid_synth_sfload(synth_, small, 1) != FLUID_FAILED;
        fluid_synth_program_change(synth_, 0, nylonGuitar);
    }
    ~Synth()
    {
        delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
    }
    Synth(const Synth &) = delete;
    Synth &operator=(const Synth &) = delete;
    fluid_synth_t *get() const { return synth_; }
    bool loaded() const { return loaded_; }

private:
    fluid_settings_t *settings_ = nullptr;
    fluid_synth_t *synth_ = nullptr;
    bool loaded_ = false;
};

// An output that keeps perfect time, heard from frame 0 at 0 ns: block by
// block, it posts each message once its send time has come, the block's end
// being heard 2 ms less than the offset in force later,
// and at the block first heard at or after growAtMs it asks for the offset
// of a larger buffer (urgently: after underruns that went on). marked: notes
// less than a second apart are played as a sequence, as the exercise windows
// play their questions; otherwise one by one, as keys are pressed. skip: a
// note left out (its key is not pressed).
std::vector<float> play(
    const QList<int> &blocks, const QList<Note> &notes, double growAtMs, bool urgent, bool marked, int skip)
{
    const Synth synth;
    SynthRenderer renderer(synth.get());
    renderer.start(rate, 1.0, smallOffset);
    // A sequence's start goes before the messages sent with it, its end
    // after, and a release before a press.
    enum Rank { starts, message, ends };
    struct Sent {
        std::int64_t ns;
        Rank rank;
        std::uint32_t packed;
        bool operator<(const Sent &other) const
        {
            return std::tie(ns, rank, packed) < std::tie(other.ns, other.rank, other.packed);
        }
    };
    std::vector<Sent> messages;
    for (int i = 0; i < notes.size(); ++i) {
        const auto key = static_cast<std::uint32_t>(notes[i].key) << 8;
        const auto sent = std::llround(notes[i].sentMs * ms);
        if (i != skip)
            messages.push_back({sent, message, 0x90u | key | 100u << 16});
        messages.push_back({sent + 250 * ms, message, 0x80u | key});
        if (marked && (i == 0 || notes[i].sentMs - notes[i - 1].sentMs > 1000))
            messages.push_back({sent, starts, 0});
        if (marked && (i + 1 == notes.size() || notes[i + 1].sentMs - notes[i].sentMs > 1000))
            messages.push_back({sent, ends, 0});
    }
    std::sort(messages.begin(), messages.end());
    const double lastMs = notes.back().sentMs + 1000;
    std::vector<float> audio(2 * static_cast<std::size_t>(lastMs / 1000 * rate));
    std::size_t next = 0;
    bool grown = false;
    long done = 0;
    for (int i = 0; done < static_cast<long>(audio.size() / 2); ++i) {
        const long frames = std::min<long>(blocks[i % blocks.size()], static_cast<long>(audio.size() / 2) - done);
        const auto heard = std::llround(done / rate * 1e9);
        if (!grown && heard >= std::llround(growAtMs * ms)) {
            renderer.requestOffset(grownOffset, urgent);
            grown = true;
        }
        const std::int64_t now = heard + std::llround(frames / rate * 1e9) - (renderer.offsetNs() - 2 * ms);
        for (; next < messages.size() && messages[next].ns <= now; ++next) {
            const Sent &sent = messages[next];
            if (sent.rank == starts)
                renderer.sequenceStarts();
            else if (sent.rank == ends)
                renderer.sequenceEnds();
            else
                renderer.post(sent.packed, sent.ns);
        }
        renderer.render(SynthRenderer::Buffer::interleaved(audio.data() + 2 * done), static_cast<int>(frames), heard);
        done += frames;
    }
    return audio;
}

// The first frame where two renderings part.
long firstDifference(const std::vector<float> &a, const std::vector<float> &b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 1e-4f)
            return static_cast<long>(i / 2);
    return -1;
}

} // namespace

using Notes = QList<Note>;
Q_DECLARE_METATYPE(Note)

class TestSynthRenderer : public QObject {
    Q_OBJECT

private slots:
    void offsetChangesOnlyBetweenSequences_data();
    void offsetChangesOnlyBetweenSequences();
    void bufferSize_data();
    void bufferSize();
    void bufferChangeOrder_data();
    void bufferChangeOrder();
    void silenceLetsTheOutputPause_data();
    void silenceLetsTheOutputPause();
};

void TestSynthRenderer::offsetChangesOnlyBetweenSequences_data()
{
    // clang-format off
    QTest::addColumn<QList<int>>("blocks"); // frames of the blocks, repeated
    QTest::addColumn<Notes>("notes");
    QTest::addColumn<double>("growAtMs");
    QTest::addColumn<bool>("urgent");
    QTest::addColumn<bool>("marked"); // played as sequences
    QTest::addColumn<int>("firstGrown"); // the first note heard at the larger offset

    // A scale, then after a silence an interval.
    const Notes notes {{60, 500}, {62, 750}, {64, 1000}, {65, 1250}, {67, 1500}, {60, 5500}, {67, 5750}};
    QTest::newRow("no underrun") << QList<int> {256} << notes << 1e9 << false << true << int(notes.size());
    QTest::newRow("underrun inside a sequence, uneven blocks")
        << QList<int> {97, 333, 1024, 61} << notes << 800.0 << false << true << 5;
    QTest::newRow("underrun on its first note") << QList<int> {384} << notes << 530.0 << false << true << 5;
    QTest::newRow("underrun just before it is sent") << QList<int> {384} << notes << 480.0 << false << true << 0;
    QTest::newRow("underrun in silence, uneven blocks")
        << QList<int> {61, 1024, 200} << notes << 100.0 << false << true << 0;
    QTest::newRow("underrun in the silence between") << QList<int> {512, 130} << notes << 5000.0 << false << true << 5;
    // The change waits for nothing to be due, not for the sequence's end.
    QTest::newRow("underruns that go on inside a sequence")
        << QList<int> {97, 333, 1024, 61} << notes << 800.0 << true << true << 2;
    // Keys pressed one by one: the next one is heard later after its press,
    // although the last ones still ring.
    QTest::newRow("underrun between key presses")
        << QList<int> {97, 333, 1024, 61} << notes << 800.0 << false << false << 2;
    // clang-format on
}

// A larger buffer moves the time line later: the renderer takes its offset
// only at a block that starts with nothing waiting and no sequence playing,
// so that every gap inside a sequence keeps its length, however the output
// cuts its blocks; the next sequence plays at the new offset.
void TestSynthRenderer::offsetChangesOnlyBetweenSequences()
{
    QFETCH(QList<int>, blocks);
    QFETCH(Notes, notes);
    QFETCH(double, growAtMs);
    QFETCH(bool, urgent);
    QFETCH(bool, marked);
    QFETCH(int, firstGrown);
    if (!QFile::exists(small))
        QSKIP("needs timgm6mb-soundfont");
    QVERIFY(Synth().loaded());

    // Where a note starts sounding after its frame, from a note on its own
    // due at frame 1280, a block boundary.
    const std::vector<float> alone = play({512}, {{67, 14.0}}, 1e9, false, false, -1);
    long attack = 0;
    while (std::fabs(alone[2 * attack]) <= 1e-4f)
        ++attack;
    attack -= 1280;

    const std::vector<float> all = play(blocks, notes, growAtMs, urgent, marked, -1);
    for (int i = 0; i < notes.size(); ++i) {
        const long onset = firstDifference(all, play(blocks, notes, growAtMs, urgent, marked, i)) - attack;
        const std::int64_t offset = i >= firstGrown ? grownOffset : smallOffset;
        const double due = (notes[i].sentMs * ms + static_cast<double>(offset)) / 1e9 * rate;
        // FluidSynth starts it at the 64-frame block nearest its frame; an
        // attack over another note's release shows a few frames apart. The
        // offsets differ by 256 frames.
        QVERIFY2(std::fabs(static_cast<double>(onset) - due) <= 48.0,
            qPrintable(QString("note %1 at frame %2, due at %3").arg(i + 1).arg(onset).arg(due)));
    }
}

void TestSynthRenderer::bufferSize_data()
{
    // clang-format off
    QTest::addColumn<QString>("events"); // u: underrun, c: a calm stretch, p: a short one, g: a longer gap
    QTest::addColumn<QList<int>>("frames"); // after each event

    QTest::newRow("a lone underrun grows nothing") << "ugugu" << QList<int> {512, 512, 512, 512, 512};
    QTest::newRow("underruns close together grow it a step, up to the largest")
        << "uupuuuuuuuu" << QList<int> {512, 640, 640, 640, 896, 896, 1152, 1152, 1536, 1536, 1536};
    QTest::newRow("steps back after each calm stretch")
        << "uuuucccc" << QList<int> {512, 640, 640, 896, 640, 512, 512, 512};
    QTest::newRow("an underrun restarts the calm stretch") << "uugug" << QList<int> {512, 640, 640, 640, 640};
    QTest::newRow("short stretches add up") << "uugg" << QList<int> {512, 640, 640, 512};
    // clang-format on
}

// The buffer grows a small step after underruns close together and comes
// back one step after each short spell of playing without one, never below
// where it started.
void TestSynthRenderer::bufferSize()
{
    QFETCH(QString, events);
    QFETCH(QList<int>, frames);

    constexpr long calm = 5 * 48000;
    constexpr long close = 2 * 48000;
    AdaptiveBuffer buffer({512, 128}, 1536, calm, close);
    for (int i = 0; i < events.size(); ++i) {
        if (events[i] == 'u')
            buffer.underrun();
        else
            buffer.played(events[i] == 'c' ? calm : events[i] == 'g' ? 3 * 48000 : close * 3 / 4);
        const AdaptiveBuffer::Size size = buffer.size();
        QCOMPARE(size.frames, frames[i]);
        // The server asks about three times per buffer, in whole granules.
        QCOMPARE(size.requestFrames % AdaptiveBuffer::granule, 0);
        QVERIFY2(std::abs(size.requestFrames - size.frames / 3) <= AdaptiveBuffer::granule / 2,
            qPrintable(QString("%1 frames asked in %2").arg(size.frames).arg(size.requestFrames)));
    }
}

// One event of an output's stream and what the output is then told to do.
// Times are in frames at 48 kHz.
struct PlanEvent {
    char kind; // u: underrun, p: a block played, e: emptied while silent, g: granted
    long frames; // played
    int lead; // from now to the frame after the block is heard; granted: the whole latency
    int inForce; // the renderer's offset in force, less the margin
    QString expected; // "ask N", "offset N", "offset N urgent", or both
};
using PlanEvents = QList<PlanEvent>;
Q_DECLARE_METATYPE(PlanEvent)

void TestSynthRenderer::bufferChangeOrder_data()
{
    // clang-format off
    QTest::addColumn<PlanEvents>("events");

    constexpr long block = 128;
    constexpr long calm = 48000;
    QTest::newRow("larger: the offset first, the server once it is in force")
        << PlanEvents {{'u', 0, 0, 512, ""}, {'u', 0, 0, 512, "offset 640"}, {'p', block, 500, 512, ""},
               {'p', block, 500, 640, "ask 640"}, {'p', block, 600, 640, ""}};
    // What the server held beyond the smaller buffer plays out first: a note
    // sent meanwhile keeps the longer offset, which covers the latency.
    QTest::newRow("smaller: the server first, the offset as it drains")
        << PlanEvents {{'u', 0, 0, 512, ""}, {'u', 0, 0, 512, "offset 640"}, {'p', block, 500, 640, "ask 640"},
               {'p', calm, 620, 640, "ask 512"}, {'p', block, 580, 640, ""}, {'p', calm, 520, 640, "offset 580"},
               {'p', calm, 510, 580, "offset 510"}, {'p', calm, 505, 510, ""}};
    QTest::newRow("an underrun while it drains: back to the larger one")
        << PlanEvents {{'u', 0, 0, 512, ""}, {'u', 0, 0, 512, "offset 640"}, {'p', block, 500, 640, "ask 640"},
               {'p', calm, 620, 640, "ask 512"}, {'u', 0, 0, 640, ""}, {'u', 0, 0, 640, "offset 640"},
               {'p', block, 600, 640, "ask 640"}, {'p', block, 600, 640, ""}};
    QTest::newRow("underruns go on while a larger one waits")
        << PlanEvents {{'u', 0, 0, 512, ""}, {'u', 0, 0, 512, "offset 640"}, {'p', block, 500, 512, ""},
               {'u', 0, 0, 512, ""}, {'u', 0, 0, 512, "offset 640 urgent"}, {'p', block, 500, 640, "ask 640"},
               {'u', 0, 0, 640, ""}, {'u', 0, 0, 640, "offset 896"}};
    QTest::newRow("a calm stretch while a larger one waits: it is not needed")
        << PlanEvents {{'u', 0, 0, 512, ""}, {'u', 0, 0, 512, "offset 640"}, {'p', calm, 500, 512, "offset 512"},
               {'p', block, 500, 512, ""}};
    QTest::newRow("emptied: any size at once")
        << PlanEvents {{'u', 0, 0, 512, ""}, {'u', 0, 0, 512, "offset 640"}, {'e', 0, 0, 512, "ask 640 offset 640"},
               {'p', calm, 620, 640, "ask 512"}, {'e', 0, 0, 640, "offset 512"}, {'e', 0, 0, 512, "offset 512"}};
    // PipeWire's pulse service grants more than asked: the offset covers it,
    // and a larger buffer adds to what it grants.
    QTest::newRow("granted more than asked: the offset from what was granted")
        << PlanEvents {{'g', 0, 800, 512, "offset 800"}, {'p', block, 790, 800, ""}, {'u', 0, 0, 800, ""},
               {'u', 0, 0, 800, "offset 928"}, {'p', block, 790, 928, "ask 640"}, {'e', 0, 0, 928, "offset 928"}};
    QTest::newRow("granted less than asked: the offset as asked, until the lead shows less")
        << PlanEvents {{'g', 0, 400, 512, "offset 512"}, {'p', calm, 420, 512, "offset 420"}};
    QTest::newRow("late readings close together lengthen it, by the least of them")
        << PlanEvents {{'p', block, 600, 512, ""}, {'p', block, 560, 512, ""}, {'p', block, 700, 512, "offset 560"},
               {'p', block, 600, 560, ""}};
    QTest::newRow("late readings far apart change nothing")
        << PlanEvents {{'p', block, 700, 512, ""}, {'p', 30000, 500, 512, ""}, {'p', block, 700, 512, ""},
               {'p', 30000, 500, 512, ""}, {'p', block, 700, 512, ""}};
    QTest::newRow("a spell that allows less shortens it to its longest reading")
        << PlanEvents {{'p', 24000, 400, 512, ""}, {'p', 24000, 450, 512, "offset 450"}};
    QTest::newRow("within the hysteresis it stays") << PlanEvents {{'p', calm, 480, 512, ""}};
    QTest::newRow("a server that says a second is capped")
        << PlanEvents {{'p', block, 48000, 512, ""}, {'p', block, 48000, 512, ""},
               {'p', block, 48000, 512, "offset 7104"}};
    QTest::newRow("after an underrun the readings start over")
        << PlanEvents {{'p', block, 600, 512, ""}, {'p', block, 600, 512, ""}, {'u', 0, 0, 512, ""},
               {'p', block, 600, 512, ""}, {'p', block, 600, 512, ""}, {'p', block, 600, 512, "offset 600"}};
    // clang-format on
}

// The order in which the server's buffer and the renderer's offset change,
// and how the offset follows what the server gives: a note is never placed
// before the output can play it, and no one false reading moves it.
void TestSynthRenderer::bufferChangeOrder()
{
    QFETCH(PlanEvents, events);

    constexpr double margin = 0.002;
    BufferPlan plan(AdaptiveBuffer({512, 128}, 1152, 48000, 24000), rate, margin, 2);
    const auto ns = [](int frames) { return std::llround(frames / rate * 1e9); };
    const auto framesOf = [](std::int64_t offsetNs) { return std::lround((offsetNs / 1e9 - margin) * rate); };
    for (int i = 0; i < events.size(); ++i) {
        const PlanEvent &event = events[i];
        BufferPlan::Step step;
        if (event.kind == 'u')
            step = plan.underrun();
        else if (event.kind == 'e')
            step = plan.emptied();
        else if (event.kind == 'g')
            step = plan.granted(ns(event.lead));
        else
            step = plan.played(event.frames, ns(event.lead), ns(event.inForce) + std::llround(margin * 1e9));
        QStringList told;
        if (step.ask)
            told << QString("ask %1").arg(step.ask->frames);
        if (step.offsetNs)
            told << QString("offset %1%2").arg(framesOf(*step.offsetNs)).arg(step.urgent ? " urgent" : "");
        QVERIFY2(told.join(' ') == event.expected,
            qPrintable(QString("event %1: %2, expected %3").arg(i + 1).arg(told.join(' '), event.expected)));
    }
}

void TestSynthRenderer::silenceLetsTheOutputPause_data()
{
    // clang-format off
    QTest::addColumn<int>("volume"); // the channel's, for a held string note
    QTest::addColumn<double>("seconds"); // rendered after the note-on
    QTest::addColumn<bool>("silent");

    QTest::newRow("a held note that is heard") << 127 << 1.5 << false;
    // The voice plays on, below anything heard: a second later the output
    // may pause.
    QTest::newRow("a held note that no one hears") << 0 << 1.5 << true;
    QTest::newRow("the hold time starts at the last message") << 0 << 0.5 << false;
    // clang-format on
}

// The output pauses a second after the sound has stopped, whether or not
// FluidSynth still keeps voices for it.
void TestSynthRenderer::silenceLetsTheOutputPause()
{
    QFETCH(int, volume);
    QFETCH(double, seconds);
    QFETCH(bool, silent);
    const Synth synth;
    if (!synth.loaded())
        QSKIP("needs timgm6mb-soundfont");
    SynthRenderer renderer(synth.get());
    renderer.start(rate, 1.0, smallOffset);
    constexpr std::uint32_t strings = 48;
    for (const std::uint32_t message : {0xC0u | strings << 8,
             0xB0u | 7u << 8 | static_cast<std::uint32_t>(volume) << 16, 0x90u | 60u << 8 | 100u << 16})
        QVERIFY(renderer.post(message, -smallOffset));
    constexpr int block = 512;
    std::vector<float> audio(2 * block);
    for (long done = 0; done < std::lround(seconds * rate); done += block)
        renderer.render(SynthRenderer::Buffer::interleaved(audio.data()), block, std::llround(done / rate * 1e9));
    QCOMPARE(renderer.silent(), silent);
}

QTEST_GUILESS_MAIN(TestSynthRenderer)
#include "test_synth_renderer.moc"
