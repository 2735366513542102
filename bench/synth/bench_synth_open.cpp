// SoundFont load time, and close+open time of the built-in synthesizer with
// its SoundFont kept loaded, for a small and a large General MIDI SoundFont.
// close+open is timed offline and with the audio output of a private
// PulseAudio server, idle and while a note sounds.
//
// bench_synth_open [--rounds N] [SOUNDFONT...]

#include "Durations.h"
#include "PrivatePulseServer.h"
#include "Series.h"

#include "midi/message/MidiErrors.h"
#include "midi/message/ShortMessage.h"
#include "midi/synth/SynthEngine.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) { return ms(Clock::now() - start); }

void print(const char *what, const Series &times)
{
    std::printf("  %-44s median %7.2f ms, best %7.2f ms, worst %7.2f ms (%zu rounds)\n", what, times.rankAt(0.5),
        times.best(), times.worst(), times.size());
}

void loadTimes(const std::string &soundFont, int rounds)
{
    Series preload, load, first;
    for (int i = 0; i < rounds; ++i) {
        SynthEngine engine({soundFont}, SynthEngine::Output::Offline);
        const Clock::time_point start = Clock::now();
        engine.preload();
        preload.add(since(start));
        if (engine.open() != midierr::Ok) {
            std::printf("  cannot load %s\n", soundFont.c_str());
            return;
        }
        (i == 0 ? first : load).add(since(start));
    }
    print("preload() returns after", preload);
    print("load, first round (page cache as found)", first);
    if (!load.empty())
        print("load, later rounds (file in the page cache)", load);
}

void reopenTimes(const std::string &soundFont, SynthEngine::Output output, int rounds)
{
    SynthEngine engine({soundFont}, output);
    engine.preload();
    // The path is known only once open() has taken the loaded SoundFont;
    // a load that has not ended by its time limit has given up.
    std::this_thread::sleep_for(SynthEngine::soundFontTimeLimit + std::chrono::seconds(1));
    const Clock::time_point first = Clock::now();
    const int result = engine.open();
    const double firstOpen = since(first);
    if (result != midierr::Ok) {
        std::printf("  %s\n", engine.errorText(result).c_str());
        return;
    }
    // The audio output opens beside open(); the rounds reopen one that plays.
    engine.waitForOutput(Clock::now() + std::chrono::seconds(20));
    const char *name = output == SynthEngine::Output::Offline ? "offline" : "audio";
    Series idle, sounding;
    for (int i = 0; i < rounds; ++i) {
        Clock::time_point start = Clock::now();
        engine.close();
        engine.open();
        idle.add(since(start));

        engine.send(ShortMessage::programChange(0, 0).packed());
        engine.send(ShortMessage::noteOn(0, 60, 100).packed());
        engine.send(ShortMessage::noteOn(0, 64, 100).packed());
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        start = Clock::now();
        engine.close();
        engine.open();
        sounding.add(since(start));
    }
    const std::string out = engine.audioOutputName();
    std::printf(
        "  %-44s %7.2f ms\n", (std::string("first open, ") + name + ", SoundFont already loaded").c_str(), firstOpen);
    print((std::string("close+open, ") + name + (out.empty() ? "" : " " + out) + ", idle").c_str(), idle);
    print((std::string("close+open, ") + name + ", two notes sounding").c_str(), sounding);
}

} // namespace

int main(int argc, char **argv)
{
    int rounds = 20;
    std::vector<std::string> soundFonts;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rounds" && i + 1 < argc)
            rounds = std::stoi(argv[++i]);
        else
            soundFonts.push_back(arg);
    }
    if (soundFonts.empty())
        soundFonts = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2"};

    PrivatePulseServer server;
    std::printf("Conditions: %u cores; audio through a private PulseAudio 16 server (null sink%s)\n",
        std::thread::hardware_concurrency(), server.running() ? "" : ": NOT RUNNING");
    for (const std::string &soundFont : soundFonts) {
        std::error_code error;
        const auto size = std::filesystem::file_size(soundFont, error);
        if (error) {
            std::printf("%s: not installed, skipped\n", soundFont.c_str());
            continue;
        }
        std::printf("%s (%.1f MB)\n", soundFont.c_str(), size / 1e6);
        loadTimes(soundFont, std::max(2, rounds / 4));
        reopenTimes(soundFont, SynthEngine::Output::Offline, rounds);
        if (server.running())
            reopenTimes(soundFont, SynthEngine::Output::Audio, rounds);
    }
    return 0;
}
