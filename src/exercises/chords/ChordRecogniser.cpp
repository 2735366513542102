#include "exercises/chords/ChordRecogniser.h"

#include "exercise/PitchClassSet.h"
#include "exercises/chords/ChordCatalogue.h"

#include <algorithm>

namespace {

void addRowsOver(const PitchClassSet &played, std::vector<int> &rows)
{
    for (int row = 0; row < ChordCatalogue::count; ++row)
        if (ChordCatalogue::rootPositions()[static_cast<std::size_t>(row)] == played
            && std::find(rows.begin(), rows.end(), row) == rows.end())
            rows.push_back(row);
}

} // namespace

// The notes count only once, for their pitch classes: every root tried after
// that is one of at most twelve, however many notes were played.
std::vector<int> ChordRecogniser::recognise(const std::vector<int> &notes)
{
    if (notes.size() < 2)
        return {};
    const PitchClassSet played = PitchClassSet::of(notes, *std::min_element(notes.begin(), notes.end()));
    std::vector<int> rows;
    addRowsOver(played, rows);
    if (!rows.empty())
        return rows;
    for (int root = 1; root < PitchClassSet::octave; ++root)
        if (played.contains(root))
            addRowsOver(played.over(root), rows);
    std::sort(rows.begin(), rows.end());
    return rows;
}
