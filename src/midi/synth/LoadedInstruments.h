#pragma once

#include <fluidsynth.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Which instruments' samples the built-in synthesizer keeps in memory, read
// and let go on the sending thread, never on the audio thread. FluidSynth
// reads an instrument's samples when a channel selects it and frees them when
// the last channel moves on, unless the instrument is pinned. So a program
// change's instrument is read here, before the message is posted, and pinned
// while its channel plays it; the instrument it replaces stays pinned until
// the audio thread has applied the change, and is let go here afterwards.
// The instruments channels had before a reset stay too, until the next
// program change, so that "Stop noise!" and reopening find them loaded.
//
// Also knows each MIDI channel's bank select and whether it was given an
// instrument since the last reset. Used from the sending thread only;
// FluidSynth's own lock keeps the audio thread out meanwhile.
class LoadedInstruments {
public:
    static constexpr int midiChannels = 16;
    static constexpr int drumChannel = 9;

    // loadingChannel: a FluidSynth channel no MIDI message reaches, where an
    // instrument is selected to read it.
    LoadedInstruments(fluid_synth_t *synth, int loadingChannel);

    // A bank select (controller 0 or 32) sent on a channel.
    void bankSelect(int channel, int controller, int value);
    // Before a program change is posted as the number-th message: reads the
    // instrument the channel will select (of its bank) into memory.
    void select(int channel, int program, std::uint64_t number);
    // Every message up to the handled-th has been applied: lets go of the
    // instruments no channel needs any longer.
    void release(std::uint64_t handled);
    // Reads the instrument a program change on the channel with bank 0 would
    // select, ahead of it; the one prepared before is let go. Kept until the
    // next program change.
    void prepare(int channel, int program);
    // Whether the channel was given an instrument since the last reset.
    bool hasInstrument(int channel) const;
    // Every channel has been reset, or will be before any later message: no
    // channel has an instrument and every bank is 0.
    void reset();

private:
    struct Instrument {
        fluid_sfont_t *font; // its id changes when the synthesizer resets
        int bank;
        int program;
        bool operator==(const Instrument &) const = default;
    };
    struct Retiring {
        Instrument instrument;
        std::uint64_t after; // the message after which no channel plays it
    };

    std::optional<Instrument> read(int channel, const std::array<int, 2> &bank, int program);
    std::vector<std::pair<Instrument, int>>::iterator findPinned(const Instrument &instrument);
    void pin(const Instrument &instrument);
    void unpin(const Instrument &instrument);

    fluid_synth_t *synth_;
    int loadingChannel_;
    std::vector<std::pair<Instrument, int>> pinned_; // with how many uses
    std::vector<Retiring> retiring_;
    std::vector<Instrument> heldOver_; // the channels' before the last reset
    std::optional<Instrument> prepared_;
    std::array<std::optional<Instrument>, midiChannels> current_ {};
    std::array<bool, midiChannels> given_ {};
    std::array<std::array<int, 2>, midiChannels> banks_ {};
};
