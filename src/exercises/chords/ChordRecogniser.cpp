/*
 * Names a played group by reducing it to pitch classes above a candidate root and comparing that
 * set with the set of each catalogue row.
 */
#include "exercises/chords/ChordRecogniser.h"

#include "exercise/PitchClassSet.h"
#include "exercises/chords/ChordCatalogue.h"

#include <algorithm>

namespace {

std::vector<int> rowsOver(const std::vector<int> &notes, int root)
{
    const PitchClassSet played = PitchClassSet::of(notes, root);
    std::vector<int> rows;
    for (int row = 0; row < ChordCatalogue::count; ++row)
        if (PitchClassSet::ofSteps(ChordCatalogue::of(row).steps) == played)
            rows.push_back(row);
    return rows;
}

} // namespace

std::vector<int> ChordRecogniser::recognise(const std::vector<int> &notes)
{
    if (notes.size() < 2)
        return {};
    const int lowest = *std::min_element(notes.begin(), notes.end());
    // A match over the lowest note ends the search: C E G A is "6" over C, although it is also
    // "min7" over A.
    if (std::vector<int> rows = rowsOver(notes, lowest); !rows.empty())
        return rows;
    // G A C E fits no row over G, so C gives row 7 and A row 4. Doubled notes repeat a root, hence
    // the duplicate check, and sorting restores catalogue order.
    std::vector<int> rows;
    for (int root : notes)
        for (int row : rowsOver(notes, root))
            if (std::find(rows.begin(), rows.end(), row) == rows.end())
                rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    return rows;
}
