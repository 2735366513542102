/*
 * Turns the ticked boxes into two index lists, draws a note by picking from them independently,
 * and can list the notes they allow. Both draws and the list pass through soundedNote(), so a
 * drawn note is always one that notes() contains.
 */
#include "exercises/notes/NotePool.h"

#include "exercise/MistakeWeights.h"

#include <algorithm>

namespace {

constexpr int highestMidiNote = 127;

template <std::size_t count> std::vector<bool> asVector(const std::array<bool, count> &ticked)
{
    return std::vector<bool>(ticked.begin(), ticked.end());
}

} // namespace

NotePool::NotePool(const OctaveTicks &octaves, const PitchClassTicks &pitchClasses)
    : NotePool(asVector(octaves), asVector(pitchClasses))
{
}

// The second argument numbers the first box: octaves count from 1 and pitch classes from 0, so the
// indexes go straight into noteNumber().
NotePool::NotePool(const std::vector<bool> &octaves, const std::vector<bool> &pitchClasses)
    : octaves_(octaves, 1), pitchClasses_(pitchClasses, 0)
{
}

bool NotePool::isEmpty() const { return octaves_.isEmpty() || pitchClasses_.isEmpty(); }

int NotePool::draw(RandomSource &random) const
{
    const int octave = octaves_.draw(random);
    const int pitchClass = pitchClasses_.draw(random);
    return soundedNote(noteNumber(octave, pitchClass));
}

int NotePool::draw(RandomSource &random, const MistakeWeights &weights) const
{
    const int octave = octaves_.draw(random);
    const int pitchClass = weights.draw(pitchClasses_, random);
    return soundedNote(noteNumber(octave, pitchClass));
}

std::vector<int> NotePool::notes() const
{
    std::vector<int> notes;
    for (int octave : octaves())
        for (int pitchClass : pitchClasses())
            notes.push_back(soundedNote(noteNumber(octave, pitchClass)));
    // Lowered notes can coincide with others: G# in octaves 9 and 10 gives 116 and 128 - 12 = 116.
    // The sort must come first, since unique() drops only neighbouring duplicates.
    std::sort(notes.begin(), notes.end());
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    return notes;
}

int NotePool::soundedNote(int note) { return note > highestMidiNote ? note - 12 : note; }
