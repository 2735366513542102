#include "midi/synth/SynthSender.h"

#include "midi/audio/UserText.h"
#include "midi/message/MidiErrors.h"
#include "midi/message/ShortMessage.h"
#include "midi/synth/SynthPlayer.h"

#include <fluidsynth.h>

namespace {

std::string hex(std::uint32_t value)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), digits[value & 0xF]);
        value >>= 4;
    } while (value);
    return "0x" + text;
}

} // namespace

SynthSender::SynthSender(fluid_synth_t *synth, int loadingChannel, SynthPlayer &player)
    : synth_(synth), player_(player), instruments_(synth, loadingChannel)
{
}

int SynthSender::send(std::uint32_t packed, std::int64_t sentNs, std::string &why)
{
    const ShortMessage message(packed);
    if (!message.hasStatus()) {
        why = UserText::arg(UserText::translate("SynthSender",
                                "The built-in synthesizer was sent %1, which is not a MIDI message (its first "
                                "byte must be 0x80 or more)."),
            {hex(packed)});
        return midierr::SynthFailed;
    }
    instruments_.release(player_.renderer().handled());
    bool taken = true;
    // A channel given no instrument since the reset plays the first of its
    // bank (the piano, or the drum kit), read when it first plays.
    if (message.isNoteOn() && !instruments_.hasInstrument(message.channel()))
        taken = deliver(ShortMessage::programChange(message.channel(), 0).packed(), sentNs);
    if (!deliver(packed, sentNs) || !taken) {
        why = UserText::translate("SynthSender",
            "The built-in synthesizer got more MIDI messages at once than it can take; some were dropped.");
        return midierr::SynthFailed;
    }
    return midierr::Ok;
}

void SynthSender::prepare(int channel, int program)
{
    // Reading an instrument holds FluidSynth's lock: not while the audio
    // thread may need it.
    if (!player_.renderer().idle() || channel < 0 || channel >= LoadedInstruments::midiChannels || program < 0
        || program > 127)
        return;
    instruments_.prepare(channel, program);
}

void SynthSender::selectAgain()
{
    for (int channel = 0; channel < LoadedInstruments::midiChannels; ++channel) {
        int font = 0, bank = 0, program = 0;
        if (instruments_.hasInstrument(channel)
            && fluid_synth_get_program(synth_, channel, &font, &bank, &program) == FLUID_OK) {
            std::int64_t nowNs = SynthRenderer::nowNs();
            deliver(0xC0u | static_cast<std::uint32_t>(channel) | static_cast<std::uint32_t>(program) << 8, nowNs);
        }
    }
}

void SynthSender::reset()
{
    instruments_.reset();
    heldBankSelects_.clear();
}

// Before the message is posted: keeps each channel's bank, and has a program
// change's instrument read into memory here, so that the audio thread's
// program change finds it loaded. Returns how long that took.
std::int64_t SynthSender::beforePosting(std::uint32_t packed)
{
    const ShortMessage message(packed);
    switch (message.kind()) {
    case ShortMessage::ControlChange:
        instruments_.bankSelect(message.channel(), message.controller(), message.value());
        return 0;
    case ShortMessage::ProgramChange: {
        const std::int64_t start = SynthRenderer::nowNs();
        // Posted after the bank selects held back for it.
        instruments_.select(
            message.channel(), message.data1(), player_.renderer().posted() + heldBankSelects_.size() + 1);
        return SynthRenderer::nowNs() - start;
    }
    case ShortMessage::SystemReset: instruments_.reset(); return 0;
    default: return 0;
    }
}

bool SynthSender::holdBankSelect(std::uint32_t packed, std::int64_t sentNs)
{
    const ShortMessage message(packed);
    if (!message.isControlChange(ShortMessage::BankSelectMsb) && !message.isControlChange(ShortMessage::BankSelectLsb))
        return false;
    const auto sameController = [message](const TimedMessage &held) {
        const ShortMessage other(held.packed);
        return other.channel() == message.channel() && other.controller() == message.controller();
    };
    std::erase_if(heldBankSelects_, sameController);
    heldBankSelects_.push_back(TimedMessage {packed, sentNs});
    return true;
}

// A message that read its instrument, and the bank selects before it, count
// as sent once the instrument is in memory (sentNs moves on by that time):
// the output still plays them before any message sent afterwards, and none
// is late.
bool SynthSender::deliver(std::uint32_t packed, std::int64_t &sentNs)
{
    const std::int64_t loadNs = beforePosting(packed);
    if (holdBankSelect(packed, sentNs))
        return true;
    bool taken = true;
    for (const TimedMessage &held : heldBankSelects_)
        taken = player_.post(held.packed, held.sentNs + loadNs) && taken;
    heldBankSelects_.clear();
    sentNs += loadNs;
    return player_.post(packed, sentNs) && taken;
}
