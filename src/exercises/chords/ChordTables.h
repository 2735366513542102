#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The chord catalogue as the window plays from it: for each type the number
// of its steps (chordlen) and the steps in order from the root upward
// (chordsteps). There is room for more types and steps than the catalogue
// has; what it does not fill stays 0.
struct ChordTables {
    static constexpr int typeRoom = 30;
    static constexpr int stepRoom = 5;

    std::array<std::int16_t, typeRoom> chordlen {};
    std::array<std::array<std::int16_t, stepRoom>, typeRoom> chordsteps {};

    // The tables filled from ChordCatalogue.
    static ChordTables filled();

    std::vector<int> steps(int type) const;
    // The chord of that type on root, from the root upward: chordlen + 1
    // notes.
    std::vector<int> notes(int type, int root) const;
};
