#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The built-in General MIDI synthesizer. Loads one SoundFont (once, on a
// worker thread, so that start-up does not wait for it), keeps it loaded for
// the whole run, and plays through an audio output of the desktop while open.
// No Qt, no widgets: callable from the GUI thread only.
class SynthEngine {
public:
    enum class Output {
        Audio,   // play through the desktop's audio output while open
        Offline, // no audio output: render with renderOffline() (tests)
    };

    // soundFonts: the files to try, in order; the first that loads is used.
    explicit SynthEngine(std::vector<std::string> soundFonts = defaultSoundFonts(),
                         Output output = Output::Audio);
    ~SynthEngine();
    SynthEngine(const SynthEngine &) = delete;
    SynthEngine &operator=(const SynthEngine &) = delete;

    // The usual places of a General MIDI SoundFont on a Linux desktop,
    // Debian's default-GM.sf2 first.
    static std::vector<std::string> defaultSoundFonts();

    // Starts loading the SoundFont in the background; returns at once.
    // open() waits for it if it has not finished yet.
    void preload();

    // Makes the synthesizer ready to play: 0 or a midierr code.
    int open();
    // Cuts every sounding note at once; the SoundFont stays loaded, so a
    // following open() is quick.
    void close();
    bool isOpen() const;

    // One packed short message (status + 256 * data1 + 65536 * data2).
    int send(std::uint32_t packed);

    // A readable text for a code returned by open() or send(), with what
    // this engine saw at its last failure (files tried, audio outputs tried).
    std::string errorText(int code) const;

    // The SoundFont in use, empty before it has loaded.
    std::string soundFontPath() const;

    // Output::Offline only: renders frames of interleaved stereo float audio
    // at sampleRate().
    void renderOffline(float *interleaved, int frames);
    double sampleRate() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
