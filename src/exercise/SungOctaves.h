#pragma once

#include <vector>

// Sung notes brought into the octaves the exercise reads them in, for a
// singer whose octave does not count: a voice that sits an octave below the
// question, a man singing a woman's range, a pitch tracker that hears one
// note of a scale an octave off. Each way keeps the pitch classes and the
// order of the notes; only octaves move.
namespace SungOctaves {

enum class Fold {
    // As sung: the notes window reads pitch classes alone.
    AsSung,
    // Each note after the first into the octave above the first (the first
    // sung is the bass of a chord, the lower note of a rising interval).
    AboveFirst,
    // Each note after the first into the octave below the first (a falling
    // interval).
    BelowFirst,
    // Each note within a tritone of the note before it (a scale's steps).
    Stepwise,
};

// Above or below the first, a note of the first's pitch class stays a unison
// where it was sung so and is an octave from the first otherwise: with
// octaves folded, an octave and a unison are told apart by whether the
// singer moved.
std::vector<int> fold(const std::vector<int> &notes, Fold fold);

} // namespace SungOctaves
