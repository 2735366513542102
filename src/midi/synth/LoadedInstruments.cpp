/*
 * Keeps the instruments that channels use pinned in the synthesizer's memory, counting the uses of
 * each. Bank controllers are remembered per channel until select() looks the program up on the
 * loading channel, pins what it finds and puts what it replaces on the retiring list under the
 * caller's number. release() later unpins the entries up to the number handled. prepare() pins one
 * instrument ahead of its selection, and the next select() retires that pin.
 */
#include "midi/synth/LoadedInstruments.h"

#include <algorithm>

LoadedInstruments::LoadedInstruments(fluid_synth_t *synth, int loadingChannel)
    : synth_(synth), loadingChannel_(loadingChannel)
{
}

void LoadedInstruments::bankSelect(int channel, int controller, int value)
{
    auto &bank = banks_[static_cast<std::size_t>(channel)];
    if (controller == 0)
        bank[0] = value;
    else if (controller == 32)
        bank[1] = value;
}

// The new instrument is pinned before the old one retires: selecting the same one again raises its
// count from 1 to 2, and release() brings it back to 1 without unloading it.
void LoadedInstruments::select(int channel, int program, std::uint64_t number)
{
    const std::optional<Instrument> instrument = read(channel, banks_[static_cast<std::size_t>(channel)], program);
    if (instrument)
        pin(*instrument);
    auto &current = current_[static_cast<std::size_t>(channel)];
    if (current)
        retiring_.push_back(Retiring {*current, number});
    for (const Instrument &held : heldOver_)
        retiring_.push_back(Retiring {held, number});
    heldOver_.clear();
    if (prepared_)
        retiring_.push_back(Retiring {*prepared_, number});
    prepared_.reset();
    current = instrument;
    // Set even when no preset was found: hasInstrument() tells that a program was selected since
    // reset(), not that it can sound.
    given_[static_cast<std::size_t>(channel)] = true;
}

// Selected on the loading channel as the MIDI channel will select it (a drum
// channel ignores the bank and finds its kits in their own), FluidSynth finds
// the same instrument, substitutes included, and reads its samples.
std::optional<LoadedInstruments::Instrument> LoadedInstruments::read(
    int channel, const std::array<int, 2> &bank, int program)
{
    fluid_synth_set_channel_type(
        synth_, loadingChannel_, channel == drumChannel ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
    fluid_synth_cc(synth_, loadingChannel_, 0, bank[0]);
    fluid_synth_cc(synth_, loadingChannel_, 32, bank[1]);
    fluid_synth_program_change(synth_, loadingChannel_, program);
    fluid_preset_t *preset = fluid_synth_get_channel_preset(synth_, loadingChannel_);
    if (!preset)
        return std::nullopt;
    return Instrument {fluid_preset_get_sfont(preset), fluid_preset_get_banknum(preset), fluid_preset_get_num(preset)};
}

void LoadedInstruments::prepare(int channel, int program)
{
    const std::optional<Instrument> instrument = read(channel, {0, 0}, program);
    if (instrument)
        pin(*instrument);
    // Comes after the new pin, so that preparing the same instrument twice keeps it loaded.
    if (prepared_)
        unpin(*prepared_);
    prepared_ = instrument;
}

auto LoadedInstruments::findPinned(const Instrument &instrument) -> std::vector<std::pair<Instrument, int>>::iterator
{
    return std::find_if(pinned_.begin(), pinned_.end(), [&](const auto &entry) { return entry.first == instrument; });
}

// Once pinned, the instrument read on the loading channel stays in memory
// without it.
void LoadedInstruments::pin(const Instrument &instrument)
{
    const auto found = findPinned(instrument);
    if (found != pinned_.end()) {
        ++found->second;
    } else {
        fluid_synth_pin_preset(synth_, fluid_sfont_get_id(instrument.font), instrument.bank, instrument.program);
        pinned_.emplace_back(instrument, 1);
    }
    // On a first pin the loading channel's selection holds the samples up to here, so it is
    // dropped only after pinning.
    fluid_synth_unset_program(synth_, loadingChannel_);
}

void LoadedInstruments::unpin(const Instrument &instrument)
{
    const auto found = findPinned(instrument);
    if (found == pinned_.end() || --found->second > 0)
        return;
    pinned_.erase(found);
    fluid_synth_unpin_preset(synth_, fluid_sfont_get_id(instrument.font), instrument.bank, instrument.program);
}

void LoadedInstruments::release(std::uint64_t handled)
{
    // Entries that must still wait move to the front: release(7) unpins those numbered 5 and 7 and
    // keeps 8.
    const auto done = std::stable_partition(
        retiring_.begin(), retiring_.end(), [handled](const Retiring &r) { return r.after > handled; });
    for (auto it = done; it != retiring_.end(); ++it)
        unpin(it->instrument);
    retiring_.erase(done, retiring_.end());
}

bool LoadedInstruments::hasInstrument(int channel) const { return given_[static_cast<std::size_t>(channel)]; }

void LoadedInstruments::reset()
{
    // What the channels held stays pinned; the next select(), on whichever channel, retires it
    // under its number.
    for (auto &current : current_) {
        if (current)
            heldOver_.push_back(*current);
        current.reset();
    }
    given_.fill(false);
    banks_ = {};
}
