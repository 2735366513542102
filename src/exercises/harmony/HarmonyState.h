#pragma once

#include "exercise/CatalogueState.h"
#include "exercises/harmony/HarmonyKey.h"

// What the harmony window keeps across a close and a reopen: the current
// question, drawn by New or set by a practice press. Its notes are the
// triad (root, third, fifth and, with "2 roots", the root an octave lower),
// its drawn entry the degree. The practice notes stay unused: a practice
// press makes its chord the question.
struct HarmonyState : CatalogueState {
    // The key the question was built in. Reveal names the quality from it,
    // so that choosing another key before answering does not change what
    // the chord heard is called.
    HarmonyKey questkey;
};
