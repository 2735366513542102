#include "VoiceSignals.h"

#include "midi/voice/SungNoteRule.h"
#include "midi/voice/VoiceAnalysis.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double rate = 48000.0;
constexpr double noNoise = std::numeric_limits<double>::infinity();
constexpr std::int64_t ms = 1'000'000;
// The signal as the capture hands it: blocks of another size than the
// tracker's hop.
constexpr std::size_t block = 300;

enum Voice { sineVoice, vibratoVoice, oohs, aahs };

struct Heard {
    std::vector<VoiceEvent> notes; // NoteOn and NoteOff, in order
    std::vector<double> heldCents; // the readings' cents while a note was held
};

Heard analyse(const VoiceSignals::Signal &signal, double sampleRate = rate, int tolerance = 50)
{
    VoiceAnalysis analysis(sampleRate);
    analysis.setToleranceCents(tolerance);
    std::vector<VoiceEvent> events;
    for (std::size_t from = 0; from < signal.samples.size(); from += block) {
        const std::size_t count = std::min(block, signal.samples.size() - from);
        analysis.feed(signal.samples.data() + from, count, std::llround(from / sampleRate * 1e9), events);
    }
    analysis.finish(events);
    Heard heard;
    bool holding = false;
    for (const VoiceEvent &event : events) {
        if (event.kind == VoiceEvent::Heard) {
            if (holding && event.voiced)
                heard.heldCents.push_back(event.cents);
            continue;
        }
        holding = event.kind == VoiceEvent::NoteOn;
        heard.notes.push_back(event);
    }
    return heard;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

QString describe(const Heard &heard)
{
    QStringList parts;
    for (const VoiceEvent &event : heard.notes)
        parts << QStringLiteral("%1 %2 at %3 ms")
                     .arg(event.kind == VoiceEvent::NoteOn ? "on" : "off")
                     .arg(event.note)
                     .arg(static_cast<double>(event.timeNs) / ms, 0, 'f', 1);
    return parts.join(", ");
}

VoiceSignals::Signal make(Voice voice, int note, double sampleRate = rate)
{
    switch (voice) {
    case sineVoice: return VoiceSignals::sine(VoiceSignals::hzOf(note), sampleRate, 0.5, 1.0);
    case vibratoVoice: return VoiceSignals::sine(VoiceSignals::hzOf(note), sampleRate, 0.5, 1.0, 30);
    case oohs: return VoiceSignals::rendered(VoiceSignals::voiceOohs, note, sampleRate, 0.5, 1.0);
    case aahs: return VoiceSignals::rendered(VoiceSignals::choirAahs, note, sampleRate, 0.5, 1.0);
    }
    return {};
}

} // namespace

class TestVoicePitch : public QObject {
    Q_OBJECT

private slots:
    void sungNote_data();
    void sungNote();
    void tuning_data();
    void tuning();
    void noNote_data();
    void noNote();
    void lapse_data();
    void lapse();
    void changeOfNote();
    void steadyStretch_data();
    void steadyStretch();
    void drift_data();
    void drift();
};

void TestVoicePitch::sungNote_data()
{
    QTest::addColumn<int>("voice");
    QTest::addColumn<int>("note");
    QTest::addColumn<double>("snr");
    const struct {
        const char *name;
        Voice voice;
    } voices[] = {{"sine", sineVoice}, {"vibrato", vibratoVoice}, {"oohs", oohs}, {"aahs", aahs}};
    // 98, 196, 330, 523 and 880 Hz: G2, G3, E4, C5, A5.
    const int notes[] = {43, 55, 64, 72, 81};
    const double snrs[] = {noNoise, 20, 10};
    for (const auto &voice : voices) {
        for (const int note : notes) {
            for (const double snr : snrs) {
                const QByteArray noise = std::isinf(snr) ? QByteArray("clean") : QByteArray::number(snr) + " dB";
                QTest::addRow("%s %d %s", voice.name, note, noise.constData()) << int(voice.voice) << note << snr;
            }
        }
    }
}

// The note sung is found, in its octave, with its pitch; no note of another
// pitch class is ever made of it (the tracker's errors of an octave or a
// fifth on a single hop, or on a run of them). A sine, whose start and end
// are sharp, is one note from its start to its end.
void TestVoicePitch::sungNote()
{
    QFETCH(int, voice);
    QFETCH(int, note);
    QFETCH(double, snr);
    VoiceSignals::Signal signal = make(Voice(voice), note);
    if (signal.samples.empty())
        QSKIP("The SoundFont cannot be loaded here");
    if (!std::isinf(snr))
        VoiceSignals::addNoise(signal, snr, static_cast<std::uint32_t>(note));
    const Heard heard = analyse(signal);
    const QByteArray found = describe(heard).toUtf8();
    QVERIFY2(!heard.notes.empty(), "no note heard");
    for (const VoiceEvent &event : heard.notes)
        QVERIFY2(event.note % 12 == note % 12, found);
    QCOMPARE(heard.notes.front().note, note);
    // The choir's samples are tuned up to 12 cents off.
    QVERIFY2(std::abs(median(heard.heldCents)) <= 15, qPrintable(QString::number(median(heard.heldCents))));
    if (voice == sineVoice || voice == vibratoVoice) {
        QCOMPARE(heard.notes.size(), std::size_t(2));
        const auto at = [](std::size_t frame) { return std::llround(static_cast<double>(frame) / rate * 1e9); };
        QVERIFY2(std::abs(heard.notes[0].timeNs - at(signal.onset)) <= 25 * ms, found);
        QVERIFY2(std::abs(heard.notes[1].timeNs - at(signal.end)) <= 40 * ms, found);
    }
}

void TestVoicePitch::tuning_data()
{
    QTest::addColumn<double>("cents"); // from middle C
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<double>("sampleRate");
    QTest::addColumn<int>("expected"); // -1: none
    // clang-format off
    QTest::newRow("in tune")              <<   0.0 << 50 << 48000.0 << 60;
    QTest::newRow("40 cents flat")        << -40.0 << 50 << 48000.0 << 60;
    QTest::newRow("60 cents flat")        << -60.0 << 50 << 48000.0 << 59;
    QTest::newRow("40 cents sharp")       <<  40.0 << 50 << 48000.0 << 60;
    QTest::newRow("60 cents sharp")       <<  60.0 << 50 << 48000.0 << 61;
    QTest::newRow("40 cents flat, 44.1")  << -40.0 << 50 << 44100.0 << 60;
    QTest::newRow("60 cents flat, 44.1")  << -60.0 << 50 << 44100.0 << 59;
    QTest::newRow("20 cents flat, 25")    << -20.0 << 25 << 48000.0 << 60;
    QTest::newRow("20 cents sharp, 25")   <<  20.0 << 25 << 48000.0 << 60;
    QTest::newRow("40 cents flat, 25")    << -40.0 << 25 << 48000.0 << -1;
    QTest::newRow("40 cents sharp, 25")   <<  40.0 << 25 << 48000.0 << -1;
    // clang-format on
}

// Which note a steady pitch is, by the tolerance; between two notes with
// the narrow one, none.
void TestVoicePitch::tuning()
{
    QFETCH(double, cents);
    QFETCH(int, tolerance);
    QFETCH(double, sampleRate);
    QFETCH(int, expected);
    const Heard heard = analyse(
        VoiceSignals::sine(VoiceSignals::hzOf(60 + cents / 100), sampleRate, 0.3, 0.6), sampleRate, tolerance);
    if (expected < 0) {
        QVERIFY2(heard.notes.empty(), qPrintable(describe(heard)));
        return;
    }
    QCOMPARE(heard.notes.size(), std::size_t(2));
    QCOMPARE(heard.notes[0].note, expected);
}

void TestVoicePitch::noNote_data()
{
    QTest::addColumn<double>("noiseRms"); // white noise; 0: none
    QTest::addColumn<double>("sineRms"); // of a sine at 220 Hz; 0: none
    QTest::addColumn<int>("sensitivity");
    // clang-format off
    QTest::newRow("silence")                   << 0.0   << 0.0    << 100;
    QTest::newRow("loud noise")                << 0.3   << 0.0    << 50;
    QTest::newRow("noise")                     << 0.03  << 0.0    << 50;
    QTest::newRow("quiet noise, sensitive")    << 0.001 << 0.0    << 100;
    QTest::newRow("quiet sine")                << 0.0   << 0.0015 << 50;
    QTest::newRow("soft sine, insensitive")    << 0.0   << 0.01   << 0;
    // clang-format on
}

// Noise is no note, whatever its level, and hardly ever a pitch; a pitch
// too quiet for the sensitivity neither.
void TestVoicePitch::noNote()
{
    QFETCH(double, noiseRms);
    QFETCH(double, sineRms);
    QFETCH(int, sensitivity);
    VoiceSignals::Signal signal = VoiceSignals::silence(rate, 3.0);
    if (sineRms > 0) {
        signal = VoiceSignals::sine(220, rate, 0.5, 2.0);
        for (float &sample : signal.samples)
            sample = static_cast<float>(sample * sineRms / 0.1);
    }
    if (noiseRms > 0)
        VoiceSignals::addNoise(signal, 0, 7, noiseRms);
    VoiceAnalysis analysis(rate);
    analysis.setSensitivity(sensitivity);
    std::vector<VoiceEvent> events;
    analysis.feed(signal.samples.data(), signal.samples.size(), 0, events);
    analysis.finish(events);
    std::size_t voiced = 0;
    for (const VoiceEvent &event : events) {
        QVERIFY2(event.kind == VoiceEvent::Heard, qPrintable(QString::number(event.note)));
        voiced += event.voiced ? 1 : 0;
    }
    // The view shows next to no pitch either.
    QVERIFY2(voiced * 50 <= events.size(), qPrintable(QString::number(voiced)));
}

namespace {

// A hop at 48 kHz.
constexpr std::int64_t hopNs = 5'333'333;

struct Reading {
    bool voiced;
    double pitch;
};

// The rule's notes for a scripted run of readings, one a hop.
std::vector<SungNote> rule(const std::vector<Reading> &readings, int tolerance = 50)
{
    SungNoteRule rule;
    rule.setToleranceCents(tolerance);
    std::vector<SungNote> notes;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        if (const auto note = rule.take(readings[i].voiced, readings[i].pitch, static_cast<std::int64_t>(i) * hopNs))
            notes.push_back(*note);
    }
    if (const auto note = rule.finish())
        notes.push_back(*note);
    return notes;
}

// hops readings of a pitch (unvoiced for a negative one).
void append(std::vector<Reading> &readings, double pitch, int hops)
{
    for (int i = 0; i < hops; ++i)
        readings.push_back({pitch >= 0, std::max(pitch, 0.0)});
}

} // namespace

void TestVoicePitch::lapse_data()
{
    QTest::addColumn<double>("pitch"); // what the lapse reads; negative: unvoiced
    QTest::addColumn<int>("hops");
    QTest::addColumn<int>("notes"); // how many the held note becomes
    // clang-format off
    QTest::newRow("one unvoiced")           << -1.0 << 1  << 1;
    QTest::newRow("one an octave up")       << 72.0 << 1  << 1;
    QTest::newRow("one an octave down")     << 48.0 << 1  << 1;
    QTest::newRow("a fifth for 3 hops")     << 67.0 << 3  << 1;
    QTest::newRow("unvoiced for 40 ms")     << -1.0 << 8  << 1;
    QTest::newRow("an octave up for 40 ms") << 72.0 << 8  << 1;
    QTest::newRow("a breath of 150 ms")     << -1.0 << 28 << 2;
    QTest::newRow("an octave for 200 ms")   << 72.0 << 38 << 3;
    // clang-format on
}

// A held note outlasts a short lapse of its pitch, and ends at a long one
// (then begins again); the readings inside a short lapse never become a
// note of their own.
void TestVoicePitch::lapse()
{
    QFETCH(double, pitch);
    QFETCH(int, hops);
    QFETCH(int, notes);
    std::vector<Reading> readings;
    append(readings, -1, 10);
    append(readings, 60.1, 60);
    append(readings, pitch, hops);
    append(readings, 59.9, 60);
    append(readings, -1, 10);
    const std::vector<SungNote> sung = rule(readings);
    QCOMPARE(sung.size(), std::size_t(2 * notes));
    QCOMPARE(sung.front().note, 60);
    QCOMPARE(sung.back().note, 60);
    for (std::size_t i = 0; i < sung.size(); ++i)
        QCOMPARE(sung[i].on, i % 2 == 0);
    // From the first reading of the note (the median centres on it) to its
    // last, within a hop.
    QVERIFY(std::abs(sung.front().timeNs - 10 * hopNs) <= hopNs);
    const auto last = static_cast<std::int64_t>(readings.size() - 10) * hopNs;
    QVERIFY(std::abs(sung.back().timeNs - last) <= hopNs);
}

// Singing on to the next note ends the first where the second begins, and
// the second is timed from there. A vibrato of ±30 cents at 6 Hz is one
// note, also when it strays past the tolerance, about a note sung a little
// sharp.
void TestVoicePitch::changeOfNote()
{
    std::vector<Reading> readings;
    append(readings, 64.2, 40);
    for (int i = 0; i < 120; ++i)
        readings.push_back({true, 64.25 + 0.3 * std::sin(2 * M_PI * 6 * static_cast<double>(i) * hopNs / 1e9)});
    append(readings, 65, 60);
    const std::vector<SungNote> sung = rule(readings);
    QCOMPARE(sung.size(), std::size_t(4));
    QCOMPARE(sung[0].note, 64);
    QCOMPARE(sung[1].note, 64);
    QCOMPARE(sung[2].note, 65);
    QVERIFY(sung[2].on && !sung[1].on);
    QVERIFY(std::abs(sung[1].timeNs - 160 * hopNs) <= hopNs);
    QCOMPARE(sung[2].timeNs, sung[1].timeNs);
}

void TestVoicePitch::steadyStretch_data()
{
    QTest::addColumn<double>("odd"); // the odd reading; negative: unvoiced
    QTest::addColumn<int>("oddHops");
    QTest::addColumn<int>("expected"); // the note, -1: none
    // clang-format off
    QTest::newRow("steady")                << 60.0 << 1 << 60;
    QTest::newRow("one unvoiced")          << -1.0 << 1 << 60;
    QTest::newRow("one an octave up")      << 72.0 << 1 << 60;
    QTest::newRow("two a fifth down")      << 53.0 << 2 << 60;
    QTest::newRow("unvoiced for 30 ms")    << -1.0 << 6 << -1;
    // clang-format on
}

// A note just long enough is found, and timed from its start, through an
// odd reading or two in it, but not through a gap: then neither part is
// long enough.
void TestVoicePitch::steadyStretch()
{
    QFETCH(double, odd);
    QFETCH(int, oddHops);
    QFETCH(int, expected);
    std::vector<Reading> readings;
    append(readings, -1, 10);
    append(readings, 60, 18);
    append(readings, odd, oddHops);
    append(readings, 60, 20);
    append(readings, -1, 10);
    const std::vector<SungNote> sung = rule(readings);
    if (expected < 0) {
        QVERIFY(sung.empty());
        return;
    }
    QCOMPARE(sung.size(), std::size_t(2));
    QCOMPARE(sung[0].note, expected);
    QVERIFY(std::abs(sung[0].timeNs - 10 * hopNs) <= hopNs);
}

void TestVoicePitch::drift_data()
{
    QTest::addColumn<double>("to"); // where the pitch drifts and stays
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<QList<int>>("notes");
    // clang-format off
    QTest::newRow("a little sharp")    << 64.6 << 50 << QList<int> {64};
    QTest::newRow("to the next")       << 64.8 << 50 << QList<int> {64, 65};
    QTest::newRow("narrow, a little")  << 64.4 << 25 << QList<int> {64};
    QTest::newRow("narrow, too far")   << 64.6 << 25 << QList<int> {64};
    QTest::newRow("narrow, the next")  << 64.8 << 25 << QList<int> {64, 65};
    // clang-format on
}

// A held note follows its singer a little past the tolerance, so that a
// pitch between two notes does not flap from one to the other; further, it
// is the next note (once that is held steady within the tolerance).
void TestVoicePitch::drift()
{
    QFETCH(double, to);
    QFETCH(int, tolerance);
    QFETCH(QList<int>, notes);
    std::vector<Reading> readings;
    append(readings, 64.1, 40);
    for (int i = 0; i < 20; ++i)
        readings.push_back({true, 64.1 + (to - 64.1) * i / 20});
    append(readings, to, 60);
    QList<int> sung;
    for (const SungNote &note : rule(readings, tolerance)) {
        if (note.on)
            sung << note.note;
    }
    QCOMPARE(sung, notes);
}

QTEST_GUILESS_MAIN(TestVoicePitch)
#include "test_voice_pitch.moc"
