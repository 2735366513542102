#pragma once

#include "midi/synth/LoadedInstruments.h"
#include "midi/synth/MessageQueue.h"

#include <cstdint>
#include <string>
#include <vector>

class SynthPlayer;

// The sending thread's side of the built-in synthesizer's messages: before a
// message goes to the player, the instrument a program change selects is read
// into memory here (see LoadedInstruments), never on the audio thread, and
// bank selects wait for the message after them.
class SynthSender {
public:
    // loadingChannel: a FluidSynth channel no MIDI message reaches.
    SynthSender(fluid_synth_t *synth, int loadingChannel, SynthPlayer &player);

    // 0 or a midierr code, with why set: not a MIDI message, or too many
    // messages at once.
    int send(std::uint32_t packed, std::int64_t sentNs, std::string &why);
    // Reads the instrument a program change (bank 0) on the channel would
    // select, while the output has nothing to play; ignored otherwise.
    void prepare(int channel, int program);
    // The output was lost and another one runs: each channel's instrument is
    // selected again, so that the output plays it as before (the lost output
    // took its samples with it).
    void selectAgain();
    // Every channel has returned to its power-on state.
    void reset();

private:
    std::int64_t beforePosting(std::uint32_t packed);
    bool holdBankSelect(std::uint32_t packed, std::int64_t sentNs);
    bool deliver(std::uint32_t packed, std::int64_t &sentNs);

    fluid_synth_t *synth_;
    SynthPlayer &player_;
    // The instruments kept in memory.
    LoadedInstruments instruments_;
    // Bank selects not posted yet: each waits for the next other message, so
    // that an instrument is loaded before the output wakes up to play the
    // bank select that comes before its program change. The last one per
    // channel and controller is all the audio thread needs.
    std::vector<TimedMessage> heldBankSelects_;
};
