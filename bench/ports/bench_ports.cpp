// Figures of the system MIDI ports' JACK side, against a JACK server of the
// benchmark's own (the test fixture's: jackd -S, dummy driver, 48 kHz,
// 64-frame periods) and real receiving clients:
// - refresh() without and with a server, open() and close();
// - the time a send() call takes, one at a time and in a burst;
// - send to arrival at the fixture's receiver, over messages sent at uneven
//   intervals as a melody would be;
// - where in time the messages land: the frame each was written at, against
//   the time it was sent, beside what writing every message at the start of
//   its cycle would have given;
// - send() once the server has stopped.
//
// Usage: bench_ports [--quick]

#include "Durations.h"
#include "JackServer.h"
#include "MidiReceiver.h"
#include "Series.h"

#include "midi/message/MidiErrors.h"
#include "midi/message/ShortMessage.h"
#include "midi/ports/SystemPorts.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void printFigures(const char *what, const Series &times)
{
    if (times.empty()) {
        std::printf("  %-44s no samples\n", what);
        return;
    }
    std::printf("  %-44s median %9.1f us   p99 %9.1f us   worst %9.1f us   (n = %zu)\n", what, times.rankAt(0.5),
        times.rankAt(0.99), times.worst(), times.size());
}

Series timeEach(int count, const std::function<void()> &call)
{
    Series times;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        call();
        times.add(us(Clock::now() - start));
    }
    return times;
}

int indexOf(const std::vector<std::string> &names, const std::string &name)
{
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

// Refreshes the list, finds the port under the name SystemPorts gives it and opens it. A failure
// ends the whole program, so callers use the connection unchecked.
int openTo(SystemPorts &ports, const std::string &jackPort)
{
    const int index = indexOf(ports.refresh(), jackPort + SystemPorts::jackSuffix);
    int connection = -1;
    if (index < 0 || ports.open(index, connection) != midierr::Ok) {
        std::fprintf(stderr, "could not open %s\n", jackPort.c_str());
        std::exit(1);
    }
    return connection;
}

// Uneven gaps between 0.5 and 2.5 ms, the same at every run.
struct Gaps {
    unsigned state = 12345;
    std::chrono::microseconds next()
    {
        // A linear congruential step that relies on unsigned wrap-around. The high bits are taken
        // because the low bits of such a generator repeat quickly. The result runs from 500 to
        // 2499 microseconds.
        state = state * 1103515245u + 12345u;
        return std::chrono::microseconds(500 + (state >> 16) % 2000);
    }
};

// Message i of a run, unique among the first 128 * 127.
std::uint32_t noteOn(int i) { return ShortMessage::noteOn(0, i % 128, 1 + (i / 128) % 127).packed(); }

// The inverse of noteOn(): message 300 goes out as note 44 with velocity 3, and 44 + 128 * 2 gives
// 300 again. Velocities start at 1 because a note-on with velocity 0 counts as a note-off in MIDI.
// A message that noteOn() did not make can give a number outside the run, so callers check the
// range.
int indexOfMessage(const MidiReceiver::Message &message)
{
    const ShortMessage received = message.shortMessage();
    return received.note() + 128 * (received.velocity() - 1);
}

// What writing the message at offset 0 would have given.
std::uint32_t cycleStart(const MidiReceiver::Message &message) { return message.frame - message.offset; }

void benchRefreshWithoutServer(int rounds)
{
    const std::string absent = "tonvera-bench-absent-" + std::to_string(getpid());
    // Names a server after this process, so that libjack looks for one that does not exist even if
    // a JACK server is running on the machine. The variable is removed again below, before main()
    // starts its own server.
    setenv("JACK_DEFAULT_SERVER", absent.c_str(), 1);
    SystemPorts ports;
    printFigures("refresh(), no JACK server", timeEach(rounds, [&] { ports.refresh(); }));
    unsetenv("JACK_DEFAULT_SERVER");
}

void benchOpenClose(SystemPorts &ports, const MidiReceiver &receiver, int rounds)
{
    printFigures("refresh(), server with our receiver", timeEach(rounds, [&] { ports.refresh(); }));
    const int index = indexOf(ports.refresh(), receiver.portName() + SystemPorts::jackSuffix);
    Series opens, closes;
    for (int i = 0; i < rounds; ++i) {
        int connection = -1;
        opens.add(timeEach(1, [&] { ports.open(index, connection); }));
        closes.add(timeEach(1, [&] { ports.close(connection); }));
    }
    printFigures("open()", opens);
    printFigures("close() (waits for the queue to reach JACK)", closes);
}

void benchSendCalls(SystemPorts &ports, MidiReceiver &receiver, int rounds)
{
    const int connection = openTo(ports, receiver.portName());
    Series calls;
    for (int round = 0; round < rounds; ++round) {
        const auto one = timeEach(100, [&] { ports.send(connection, 0x643C90); });
        calls.add(one);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    printFigures("send(), each call timed", calls);
    const int burst = 2000;
    const auto start = Clock::now();
    int failed = 0;
    for (int i = 0; i < burst; ++i)
        failed += ports.send(connection, 0x643C90) != midierr::Ok;
    std::printf("  %-44s mean %9.3f us per call (%d of %d refused)\n", "send(), a burst of 2000",
        us(Clock::now() - start) / burst, failed, burst);
    ports.close(connection);
}

void benchDelivery(SystemPorts &ports, MidiReceiver &receiver, int messages)
{
    const int connection = openTo(ports, receiver.portName());
    receiver.clear();
    std::vector<Clock::time_point> sent(messages);
    Gaps gaps;
    for (int i = 0; i < messages; ++i) {
        sent[i] = Clock::now();
        ports.send(connection, noteOn(i));
        std::this_thread::sleep_for(gaps.next());
    }
    receiver.waitForMessages(messages, 3000);
    Series latency;
    for (const MidiReceiver::Message &message : receiver.messages()) {
        const int i = indexOfMessage(message);
        if (message.bytes.size() == 3 && i >= 0 && i < messages)
            latency.add(us(message.arrival - sent[i]));
    }
    printFigures("send() to arrival at the receiver", latency);
    std::printf("  %-44s %zu of %d\n", "messages that arrived", latency.size(), messages);
    ports.close(connection);
}

void benchPlacement(SystemPorts &ports, MidiReceiver &frames, int messages)
{
    const int connection = openTo(ports, frames.portName());
    frames.clear();
    const int xrunsBefore = frames.xruns();
    std::vector<Clock::time_point> sent(messages);
    Gaps gaps;
    for (int i = 0; i < messages; ++i) {
        sent[i] = Clock::now();
        ports.send(connection, noteOn(i));
        std::this_thread::sleep_for(gaps.next());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::vector<MidiReceiver::Message> got = frames.messages();
    std::erase_if(got, [](const MidiReceiver::Message &m) { return m.bytes.size() != 3; });
    ports.close(connection);
    if (got.empty()) {
        std::printf("  no message reached the frame receiver\n");
        return;
    }
    // The gap between each message and the one before it, in time sent and
    // in frames. (Over a whole run the dummy driver's frame clock drifts from
    // the system clock; between neighbours that is far below a frame.)
    const double rate = frames.sampleRate();
    Series atFrame, atCycleStart;
    for (std::size_t k = 1; k < got.size(); ++k) {
        const int i = indexOfMessage(got[k]);
        const int before = indexOfMessage(got[k - 1]);
        if (i < 0 || i >= messages || before != i - 1)
            continue;
        const double sentGap = us(sent[i] - sent[before]);
        const auto frameGap = static_cast<std::int32_t>(got[k].frame - got[k - 1].frame);
        const auto cycleGap = static_cast<std::int32_t>(cycleStart(got[k]) - cycleStart(got[k - 1]));
        atFrame.add(std::abs(frameGap * 1e6 / rate - sentGap));
        atCycleStart.add(std::abs(cycleGap * 1e6 / rate - sentGap));
    }
    const double wholeSent = us(sent[indexOfMessage(got.back())] - sent[indexOfMessage(got.front())]);
    const auto wholeFrames = static_cast<std::int32_t>(got.back().frame - got.front().frame);
    printFigures("gap error between neighbours, as written", atFrame);
    printFigures("gap error, had all been at offset 0", atCycleStart);
    const auto atCycleStartCount
        = std::count_if(got.begin(), got.end(), [](const MidiReceiver::Message &m) { return m.offset == 0; });
    std::printf("  %-44s %.1f %%\n", "messages written at offset 0",
        100.0 * static_cast<double>(atCycleStartCount) / static_cast<double>(got.size()));
    std::printf("  %-44s %d in %.1f s; frame clock %+.0f ppm from the system clock\n", "server cycles run late (xruns)",
        frames.xruns() - xrunsBefore, wholeSent / 1e6, (wholeFrames * 1e6 / rate - wholeSent) / wholeSent * 1e6);
}

void benchStoppedServer(SystemPorts &ports, JackServer &server, int sends)
{
    // Left connected, so that what our connection meets is the stop; libjack
    // frees its client once the server has gone, so it is never closed.
    static MidiReceiver *frames = nullptr;
    frames = new MidiReceiver("bench-stop");
    const int connection = openTo(ports, frames->portName());
    ports.send(connection, 0x643C90);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto stop = Clock::now();
    server.stop();
    const double stopUs = us(Clock::now() - stop);
    const auto stopped = Clock::now();
    while (
        ports.send(connection, 0x643C90) != midierr::PortVanished && Clock::now() - stopped < std::chrono::seconds(3))
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    const double noticeUs = us(Clock::now() - stopped);
    int vanished = 0;
    const auto calls = timeEach(sends, [&] { vanished += ports.send(connection, 0x643C90) == midierr::PortVanished; });
    std::printf("  %-44s %.1f ms (jackd ended and reaped: %.1f ms)\n", "server stop noticed after", noticeUs / 1000,
        stopUs / 1000);
    printFigures("send() after the stop", calls);
    std::printf("  %-44s %d of %d\n", "sends that returned PortVanished", vanished, sends);
    printFigures("refresh() after the stop", timeEach(10, [&] { ports.refresh(); }));
    printFigures("close() after the stop", timeEach(1, [&] { ports.close(connection); }));
}

} // namespace

int main(int argc, char **argv)
{
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    setenv("JACK_NO_START_SERVER", "1", 1);
    const int rounds = quick ? 10 : 50;
    const int messages = quick ? 400 : 2400;

    std::printf("System MIDI ports, JACK side: %ld cores, %s build%s\n", sysconf(_SC_NPROCESSORS_ONLN),
#ifdef NDEBUG
        "optimised",
#else
        "debug",
#endif
#if defined(__SANITIZE_ADDRESS__)
        ", AddressSanitizer"
#else
        ""
#endif
    );
    benchRefreshWithoutServer(rounds);

    JackServer server;
    if (!server.start()) {
        std::fprintf(stderr, "%s\n", server.failure().c_str());
        return 1;
    }
    std::printf("JACK server %s: jackd -S, dummy driver, 48000 Hz, 64 frames a period (%.2f ms)\n",
        server.name().c_str(), 64 * 1000.0 / 48000);
    {
        SystemPorts ports;
        MidiReceiver receiver("bench-receiver");
        MidiReceiver frames("bench-frames");
        if (!receiver.isOpen() || !frames.isOpen()) {
            std::fprintf(stderr, "no receiver: %s%s\n", receiver.failure().c_str(), frames.failure().c_str());
            return 1;
        }
        benchOpenClose(ports, receiver, rounds);
        benchSendCalls(ports, receiver, quick ? 5 : 20);
        std::printf("%d messages, 0.5 to 2.5 ms apart:\n", messages);
        benchDelivery(ports, receiver, messages);
        benchPlacement(ports, frames, messages);
    }
    {
        SystemPorts ports;
        std::printf("Server stopped under an open connection:\n");
        benchStoppedServer(ports, server, 5000);
    }
    return 0;
}
