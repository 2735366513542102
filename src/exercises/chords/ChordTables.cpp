/*
 * Copies the catalogue into fixed-size arrays and reads chords back from them. The object has to
 * come from filled(), because a default one has length 0 for each type.
 */
#include "exercises/chords/ChordTables.h"

#include "exercise/StepNotes.h"
#include "exercises/chords/ChordCatalogue.h"

ChordTables ChordTables::filled()
{
    static_assert(ChordCatalogue::count <= typeRoom);
    ChordTables tables;
    for (std::size_t type = 0; type < ChordCatalogue::count; ++type) {
        const std::vector<int> &steps = ChordCatalogue::all()[type].steps;
        tables.chordlen[type] = static_cast<std::int16_t>(steps.size());
        // The checked at() throws for a type with more than stepRoom steps; "11" and "13" already
        // use all five places.
        for (std::size_t k = 0; k < steps.size(); ++k)
            tables.chordsteps[type].at(k) = static_cast<std::int16_t>(steps[k]);
    }
    return tables;
}

std::vector<int> ChordTables::steps(int type) const
{
    // A negative type becomes a huge index, which at() rejects.
    const auto t = static_cast<std::size_t>(type);
    const auto &row = chordsteps.at(t);
    return std::vector<int>(row.begin(), row.begin() + chordlen.at(t));
}

std::vector<int> ChordTables::notes(int type, int root) const { return StepNotes::build(root, steps(type)); }
