#pragma once

#include "exercise/CatalogueState.h"

// The scales window's question: drawn is the row of the scale (questscale),
// notes the scale from its root up to the octave (scalenotes, notecount of
// them), practice the notes of the last practice playback (playnotes).
struct ScalesState : CatalogueState {
    int questscale() const { return drawn; }
    int notecount() const { return static_cast<int>(notes.size()); }
};
