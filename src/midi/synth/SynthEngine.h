#pragma once

#include "midi/synth/AudioConfig.h"
#include "midi/synth/SoundFontCheck.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The built-in General MIDI synthesizer. Loads one SoundFont (once, on a
// worker thread, so that start-up does not wait for it), keeps it loaded for
// the whole run, and plays through an audio output of the desktop while open.
// No Qt, no widgets: callable from the GUI thread only.
//
// Construct it early, before other threads run: it makes sure that no JACK
// client of this process ever starts a JACK server (JACK_NO_START_SERVER).
class SynthEngine {
public:
    enum class Output {
        Audio, // play through the desktop's audio output while open
        Offline, // no audio output: render with renderOffline() (tests)
    };

    // How Output::Audio plays (see AudioConfig).
    using AudioConfig = ::AudioConfig;
    using Backend = AudioConfig::Backend;

    // soundFonts: the files to try, in order; the first that loads is used.
    explicit SynthEngine(std::vector<std::string> soundFonts = defaultSoundFonts(), Output output = Output::Audio);
    ~SynthEngine();
    SynthEngine(const SynthEngine &) = delete;
    SynthEngine &operator=(const SynthEngine &) = delete;

    // The usual places of a General MIDI SoundFont on a Linux desktop: the
    // file named by TONVERA_SOUNDFONT first, then Debian's default-GM.sf2,
    // other distributions' files, and the user's own SoundFont folders.
    static std::vector<std::string> defaultSoundFonts();

    // Before preload() and the first open(): the check that reads a
    // SoundFont from anywhere in a process of its own before it is loaded
    // here (see SoundFontCheck). Without one, every file is loaded here.
    void setSoundFontCheck(std::shared_ptr<SoundFontCheck> check);

    // Starts loading the SoundFont in the background; returns at once.
    // open() waits for it if it has not finished yet.
    void preload();

    // Takes effect at the next open().
    void setAudioConfig(const AudioConfig &config);
    AudioConfig audioConfig() const;

    // Makes the synthesizer ready to play: 0 or a midierr code (no SoundFont,
    // FluidSynth failed). Never waits for a sound server: the audio output
    // is opened beside it (see update()), and the messages sent meanwhile
    // are played once it runs, the first at once and every gap kept. Without
    // an audio output it opens all the same, says so once (takeNotice()),
    // takes every message meanwhile (notes are not heard) and connects to an
    // output by itself once one answers (it looks every second).
    int open();
    // Cuts every sounding note at once and returns every channel to its
    // power-on state (programs, controllers, reverb and chorus emptied);
    // the SoundFont stays loaded, and so do the instruments in use until
    // other ones are chosen, so that a following open() and the program
    // changes after it are quick.
    void close();
    bool isOpen() const;

    using Clock = std::chrono::steady_clock;

    // One packed short message (status + 256 * data1 + 65536 * data2). Every
    // message is heard the same time after it was sent (see timing()).
    int send(std::uint32_t packed);
    // The same, as if sent at the given moment (tests and benchmarks).
    int send(std::uint32_t packed, Clock::time_point sent);

    // While open, and only while the output has nothing to play: reads the
    // instrument a program change (bank 0) on the channel (0-15) would select,
    // so that such a program change, sent later, finds it in memory. Keeps
    // the last one prepared until the next program change; sends nothing.
    void prepareInstrument(int channel, int program);

    // Around a sequence whose gaps are to be kept (see
    // SynthRenderer::sequenceStarts()).
    void sequenceStarts();
    void sequenceEnds();

    // How the open audio output keeps time.
    struct Timing {
        // From a message's send to its sound, for every message.
        double offsetMs = 0.0;
        // The frames the output keeps queued now, and the underruns it saw.
        int bufferFrames = 0;
        int underruns = 0;
        // The buffer the output started from because its thread was refused
        // real-time priority; 0 where it got it.
        int unprivilegedFrames = 0;
        // Messages that arrived after their frame was rendered and played
        // at the earliest frame instead, since the synthesizer was created.
        long lateMessages = 0;
        // Of them the note-ons.
        long lateNotes = 0;
        // The least time any message had to spare before its frame was due
        // (below zero for a late one); 0 before the first message.
        double tightestMarginMs = 0.0;
    };
    Timing timing() const;

    // A readable text for a code returned by open() or send(), with what
    // this engine saw at its last failure (files tried, audio outputs tried).
    std::string errorText(int code) const;

    // Once, after the SoundFont has loaded: what the user should know about
    // it, here that the SoundFont the user chose could not be used (where it
    // was chosen, which file, why, and which one is used instead), or that
    // no audio output answers. Empty otherwise. Runs update() first.
    std::string takeNotice();

    // Called on another thread whenever update() has something to do: an
    // audio output was found, or none answers. The callback hands the call
    // on to the GUI thread; it is never called once it has been replaced.
    void setWake(std::function<void()> wake);
    // Starts the audio output found beside the window, if there is one, and
    // learns that none answers. send() and takeNotice() do it too.
    void update();
    // Tests and benchmarks, never the GUI thread: waits until the audio
    // output opened beside has answered (an output, or none), at most until
    // the time given, then runs update(). True when an output plays.
    bool waitForOutput(Clock::time_point until);

    // How long one SoundFont file may take to load before the search gives
    // up on it and tries the next one.
    static constexpr std::chrono::milliseconds soundFontTimeLimit {2000};

    // The instrument the program starts with (25 Acoustic Guitar (nylon)):
    // a SoundFont that cannot sound it is not used.
    static constexpr int checkedProgram = 24;

    // The SoundFont in use, empty before it has loaded.
    std::string soundFontPath() const;

    // The audio output in use while open, e.g. "PulseAudio"; empty when
    // closed or offline.
    std::string audioOutputName() const;
    // For the settings window: the audio output in use, or that none answers
    // yet. Empty offline and before the first open().
    std::string audioOutputState() const;
    // The scheduling the output's audio thread got, e.g. "real-time priority
    // 20 through RTKit"; empty when closed, offline, or when a JACK server's
    // thread renders.
    std::string audioPriority() const;

    // Output::Offline only: renders frames of interleaved stereo float audio
    // at sampleRate(), with every message sent so far applied at the start.
    void renderOffline(float *interleaved, int frames);
    // The same as an audio output renders: each message is applied at the
    // frame where its send time falls (the offset is 0), the first frame
    // being heard at firstFrameHeard.
    void renderOffline(float *interleaved, int frames, Clock::time_point firstFrameHeard);
    double sampleRate() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
