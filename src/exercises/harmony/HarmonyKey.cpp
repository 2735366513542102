/*
 * Builds the triads of a key from the scale of its mode and names their qualities. The scale from
 * keynotes() feeds degreeChord(), whose triads inversions() hands on to ChordInversion. quality()
 * reads no scale but a fixed table for each mode, so those tables and the steps in KeySteps have
 * to agree. The KeySteps passed in must be filled first.
 */
#include "exercises/harmony/HarmonyKey.h"

#include "exercise/ChordInversion.h"
#include "exercise/PitchClassSet.h"
#include "exercise/PitchNames.h"
#include "exercise/RootList.h"
#include "exercise/StepNotes.h"

#include <QtGlobal>

#include <array>
#include <stdexcept>
#include <string>

namespace {

// The tonic of the first entry, "Fixed C".
constexpr int fixedC = 60;

// By distance from the tonic in semitones, 0..11.
// clang-format off
constexpr std::array<const char *, 12> majorQualities{
    QT_TRANSLATE_NOOP("HarmonyKey", " maj"), "", QT_TRANSLATE_NOOP("HarmonyKey", " min"), "", QT_TRANSLATE_NOOP("HarmonyKey", " min"), QT_TRANSLATE_NOOP("HarmonyKey", " maj"), "", QT_TRANSLATE_NOOP("HarmonyKey", " maj"), "", QT_TRANSLATE_NOOP("HarmonyKey", " min"), "", QT_TRANSLATE_NOOP("HarmonyKey", " dim")};
// These strings are also the lookup keys with which HarmonyNames::revealText() translates, so a
// changed spelling needs its translations changed too.
constexpr std::array<const char *, 12> minorQualities{
    QT_TRANSLATE_NOOP("HarmonyKey", " min"), "", QT_TRANSLATE_NOOP("HarmonyKey", " dim"), QT_TRANSLATE_NOOP("HarmonyKey", " maj"), "", QT_TRANSLATE_NOOP("HarmonyKey", " min"), "", QT_TRANSLATE_NOOP("HarmonyKey", " min"), QT_TRANSLATE_NOOP("HarmonyKey", " mag"), "", QT_TRANSLATE_NOOP("HarmonyKey", " mag"), ""};
// clang-format on

// Scale positions of the root, third and fifth above a degree's own.
constexpr std::array<int, 3> triadPositions {0, 2, 4};
constexpr std::size_t triadSize = triadPositions.size();

} // namespace

HarmonyKey HarmonyKey::chosen(int tonicEntry, KeyMode mode)
{
    if (tonicEntry < 0 || tonicEntry >= tonicCount)
        throw std::out_of_range("no tonic entry " + std::to_string(tonicEntry));
    // Entry 5 gives 65 and stays there; entry 6 gives 66 and becomes 54.
    return HarmonyKey {RootList::lowered(fixedC + tonicEntry), mode};
}

std::vector<int> HarmonyKey::keynotes(const KeySteps &steps) const
{
    return StepNotes::build(tonic, steps.scaleSteps(mode));
}

std::vector<int> HarmonyKey::degreeChord(const KeySteps &steps, int degree, bool twoRoots) const
{
    if (degree < 0 || degree >= degreeCount)
        throw std::out_of_range("no degree " + std::to_string(degree));
    const std::vector<int> scale = keynotes(steps);
    std::vector<int> notes;
    // II in C major is degree 1 and reads indexes 1, 3 and 5: 62, 65, 69. VII reaches index 10,
    // the last of the eleven scale notes.
    for (int position : triadPositions)
        notes.push_back(scale[static_cast<std::size_t>(degree + position)]);
    // The low root goes last, so that front() is still the root and the first three notes are
    // still the triad, as voiced() expects.
    if (twoRoots)
        notes.push_back(notes.front() - 12);
    return notes;
}

std::vector<int> HarmonyKey::inversions(const KeySteps &steps, int degree) const
{
    std::vector<PitchClassSet> triads;
    for (int d = 0; d < degreeCount; ++d) {
        const std::vector<int> triad = degreeChord(steps, d, false);
        triads.push_back(PitchClassSet::of(triad, triad.front()));
    }
    return ChordInversion::of(degreeChord(steps, degree, false), triads);
}

std::vector<int> HarmonyKey::voiced(const std::vector<int> &chord, int inversion)
{
    if (inversion == 0 || chord.size() <= triadSize)
        return ChordInversion::voiced(chord, inversion);
    // Only the triad is inverted. If 60, 64, 67 comes back as 64, 67, 72, the note added below is
    // 52, not the old low root 48.
    std::vector<int> notes = ChordInversion::voiced({chord.begin(), chord.begin() + triadSize}, inversion);
    notes.push_back(notes.front() - 12);
    return notes;
}

const char *HarmonyKey::quality(int root) const
{
    // The octave does not matter: root 59 over tonic 60 is distance 11, " dim" in major.
    const int distance = PitchNames::pitchClass(root - tonic);
    const auto &qualities = mode == KeyMode::Major ? majorQualities : minorQualities;
    return qualities[static_cast<std::size_t>(distance)];
}
