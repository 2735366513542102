// The key context of the intervals window, at a real JACK receiver (a JACK
// server of our own, dummy driver, 48 kHz, 64-frame periods).
//
// 1. One question with the cadence before it: every note-on as it arrived,
//    its onset in milliseconds from the first, its pitch, channel and
//    velocity, and every note-off.
// 2. "When the key changes" over ten questions whose root (the key) is
//    chosen from a fixed pattern: each question's key and whether the
//    cadence played before it.
//
// Usage: bench_context [--questions N]

#include "Controls.h"
#include "IntervalsApp.h"
#include "JackRig.h"
#include "exercise/PitchNames.h"
#include "midi/message/ShortMessage.h"

#include <QApplication>
#include <QComboBox>
#include <QSlider>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

// Waits until the receiver has heard nothing new for a while.
std::vector<MidiReceiver::Message> settled(MidiReceiver &receiver)
{
    std::size_t seen = 0;
    for (int quiet = 0; quiet < 20;) {
        receiver.waitForMessages(seen + 1, 10);
        const std::size_t now = receiver.messages().size();
        quiet = now == seen ? quiet + 1 : 0;
        seen = now;
    }
    return receiver.messages();
}

void oneQuestion(JackRig &rig)
{
    IntervalsState state;
    formintervalli *window = rig.open<formintervalli>(state);
    controls::chooseRoot(window, 3); // Fixed D
    controls::click(window, "contextcadence");
    rig.receiver->clear();
    controls::click(window, "New");
    const std::vector<MidiReceiver::Message> heard = settled(*rig.receiver);
    std::printf("One question, root D, cadence before it (interval time %d ms, cadence beat %d ms)\n",
        window->findChild<QSlider *>("slidermultinotes")->value(),
        window->findChild<QSlider *>("contextbeat")->value());
    std::printf("  %9s  %-8s %7s  %7s  %s\n", "onset ms", "event", "note", "channel", "velocity");
    const auto first = heard.empty() ? std::chrono::steady_clock::time_point() : heard.front().arrival;
    for (const MidiReceiver::Message &message : heard) {
        const ShortMessage m = message.shortMessage();
        if (!m.isNoteOn() && !m.isNoteOff())
            continue;
        const double ms = std::chrono::duration<double, std::milli>(message.arrival - first).count();
        std::printf("  %9.1f  %-8s %3s %3d  %7d  %d\n", ms, m.isNoteOn() ? "note-on" : "note-off",
            qPrintable(PitchNames::name(m.note())), m.note(), m.channel() + 1, m.velocity());
    }
    window->close();
    delete window;
    rig.resetHost();
}

void keyChanges(JackRig &rig, int questions)
{
    IntervalsState state;
    formintervalli *window = rig.open<formintervalli>(state);
    controls::click(window, "contextcadence");
    window->findChild<QComboBox *>("contextwhen")->setCurrentIndex(1);
    // Fixed roots, the key kept for a few questions and then changed.
    const int roots[] = {1, 1, 8, 8, 8, 3, 1, 1, 6, 6}; // C C G G G D C C F F
    std::printf("\n\"When the key changes\" over %d questions, the root list changed by hand\n", questions);
    std::printf("  %8s  %4s %4s  %s\n", "question", "key", "root", "cadence");
    for (int q = 0; q < questions; ++q) {
        controls::chooseRoot(window, roots[q % std::size(roots)]);
        rig.receiver->clear();
        controls::click(window, "New");
        int soft = 0;
        for (const MidiReceiver::Message &message : settled(*rig.receiver)) {
            const ShortMessage m = message.shortMessage();
            soft += m.isNoteOn() && m.velocity() < Midi_interface::startVelocity ? 1 : 0;
        }
        std::printf("  %8d  %4s %4d  %s\n", q + 1, qPrintable(PitchNames::name(state.root())), state.root(),
            soft > 0 ? qPrintable(QStringLiteral("played (%1 notes)").arg(soft)) : "-");
    }
    window->close();
    delete window;
    rig.resetHost();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int questions = 10;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--questions") == 0)
            questions = std::atoi(argv[i + 1]);
    std::printf("bench_context: %d cores, Qt %s, platform %s, JACK dummy 48 kHz / 64 frames\n",
        QThread::idealThreadCount(), qVersion(), qPrintable(QGuiApplication::platformName()));
    JackRig rig("tonvera-context-receiver");
    if (!rig.failure().empty()) {
        std::printf("no JACK receiver: %s\n", rig.failure().c_str());
        return 1;
    }
    oneQuestion(rig);
    keyChanges(rig, questions);
    return 0;
}
