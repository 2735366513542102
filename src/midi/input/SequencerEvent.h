#pragma once

#include "midi/message/ShortMessage.h"

#include <optional>

struct snd_seq_event;

// The ALSA sequencer's channel events as the short messages they stand for;
// any other event is no message of ours. Whatever another client wrote into
// the event is read: the fields are masked or pinned to MIDI's ranges, never
// trusted.
namespace SequencerEvent {

std::optional<ShortMessage> message(const snd_seq_event &event);

} // namespace SequencerEvent
