#pragma once

#include "exercise/PitchClassSet.h"

#include <QString>

#include <vector>

// A chord of a catalogue row with another of its notes in the bass. Notes
// are given as a window builds a row, in close position from the root
// upward (notes[0] the root); inversion k puts notes[k] lowest: 1 the
// third (or the fourth of a suspended chord), 2 the fifth, 3 the seventh.
namespace ChordInversion {

// The inversions a chord has, 0 (root position) first, in order. The bass
// may be the root, the third, the fifth and, where the fourth note is a
// seventh (10 or 11 semitones above the root), the seventh; an added sixth
// or a ninth, eleventh or thirteenth in the bass makes another chord of it
// to a musician's ear (C6 over A is A min7), so those stay above. An
// inversion whose notes over its bass are the root position of one of
// rootPositions (the catalogue's rows, this one included, as pitch classes
// over their roots) is left out too: it sounds as that row and could not be
// told from it. So the augmented triad has no inversion (each is another
// augmented triad), min7 no first (the 6 chord on its third), and 7-5 no
// second (the 7-5 a tritone away).
std::vector<int> of(const std::vector<int> &notes, const std::vector<PitchClassSet> &rootPositions);

// The chord in that inversion: notes[inversion] keeps its pitch and is the
// lowest note, every other note is moved by octaves to lie above it within
// an octave and a half, and the notes come out from the bass upward.
// Inversion 0 gives the notes as they are.
std::vector<int> voiced(const std::vector<int> &notes, int inversion);

// The reveal's name of a chord in that inversion: name itself in root
// position, otherwise "maj, 1st inversion" and so on.
QString named(const QString &name, int inversion);

} // namespace ChordInversion
