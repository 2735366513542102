#include "exercises/notes/NotePool.h"

#include "exercise/RandomSource.h"

#include <algorithm>

namespace {

constexpr int highestMidiNote = 127;

template <std::size_t count>
std::vector<int> tickedIndexes(const std::array<bool, count> &ticked, int offset)
{
    std::vector<int> indexes;
    for (std::size_t i = 0; i < count; ++i)
        if (ticked[i])
            indexes.push_back(static_cast<int>(i) + offset);
    return indexes;
}

int pick(RandomSource &random, const std::vector<int> &list)
{
    return list[static_cast<std::size_t>(random.entry(static_cast<int>(list.size())) - 1)];
}

} // namespace

NotePool::NotePool(const OctaveTicks &octaves, const PitchClassTicks &pitchClasses)
    : octaves_(tickedIndexes(octaves, 1)), pitchClasses_(tickedIndexes(pitchClasses, 0))
{
}

bool NotePool::isEmpty() const
{
    return octaves_.empty() || pitchClasses_.empty();
}

int NotePool::draw(RandomSource &random) const
{
    const int octave = pick(random, octaves_);
    const int pitchClass = pick(random, pitchClasses_);
    return soundedNote(noteNumber(octave, pitchClass));
}

std::vector<int> NotePool::notes() const
{
    std::vector<int> notes;
    for (int octave : octaves_)
        for (int pitchClass : pitchClasses_)
            notes.push_back(soundedNote(noteNumber(octave, pitchClass)));
    std::sort(notes.begin(), notes.end());
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    return notes;
}

int NotePool::soundedNote(int note)
{
    return note > highestMidiNote ? note - 12 : note;
}
