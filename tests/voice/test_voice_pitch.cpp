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

private:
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
    qInfo().noquote() << describe(heard) << "median cents" << median(heard.heldCents);
    QVERIFY2(!heard.notes.empty(), "no note heard");
    for (const VoiceEvent &event : heard.notes)
        QVERIFY2(event.note % 12 == note % 12, qPrintable(describe(heard)));
    QCOMPARE(heard.notes.front().note, note);
}

QTEST_GUILESS_MAIN(TestVoicePitch)
#include "test_voice_pitch.moc"
