#pragma once

#include "exercise/BoxPreset.h"

#include <QStringList>

// The thirteen intervals, from the unison to the octave. An interval's index
// is its size in semitones, and the index of its box, its answer button and
// its reveal name.
namespace IntervalCatalogue {

constexpr int count = 13;

// The box captions: "Unison", "2nd minor", ... "Octave", in the user's
// language (as the reveal names).
QStringList captions();
// The names Reveal gives; two differ from the captions ("Perfect 4th",
// "Perfect 5th").
QString revealName(int semitones);
// The presets under the boxes: All, None, Main intervals.
const std::vector<BoxPreset> &presets();

// The second note of an interval on first, above it or, descending, below.
int secondNote(int first, int semitones, bool descending);

} // namespace IntervalCatalogue
