#pragma once

#include "exercise/CatalogueState.h"

// The chords window's question: drawn is the chord type (questchord), notes
// the chord from its root upward (chordnotes, notecount of them), practice
// the last practice chord (playnotes).
struct ChordsState : CatalogueState {
    int questchord() const { return drawn; }
    int notecount() const { return static_cast<int>(notes.size()); }
};
