#pragma once

#include "exercise/CatalogueState.h"

// The intervals window's question: drawn is the interval in semitones
// (questinterval), notes the first and second note (firstnote, secondnote),
// practice the two notes of the last practice playback (playbase,
// playsecond).
struct IntervalsState : CatalogueState {
    int questinterval() const { return drawn; }
    int firstnote() const { return notes.size() > 0 ? notes[0] : 0; }
    int secondnote() const { return notes.size() > 1 ? notes[1] : 0; }
};
