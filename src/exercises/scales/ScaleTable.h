#pragma once

#include <array>
#include <vector>

// The scale table of the scales window: for each row of the catalogue its
// number of steps (scalelen) and its steps (scalesteps, step numbers 1 to
// 12). There is room for 30 rows; rows beyond the catalogue stay empty.
class ScaleTable {
public:
    static constexpr int rowCapacity = 30;
    static constexpr int stepCapacity = 12;
    // The most notes a row plays: its steps and the root.
    static constexpr int noteCapacity = stepCapacity + 1;
    // Positions 1 to 13 of a list of notes in playing order, at indexes 0..12.
    using Notes = std::array<int, noteCapacity>;

    // Writes every row of the catalogue into the table.
    void FillScaleTable();

    // The steps of a row as the table holds them.
    std::vector<int> steps(int row) const;

    // Writes the root and the notes of row above it, up to the octave, into
    // the first positions of notes and returns how many it wrote; later
    // positions keep what they held.
    int build(int row, int root, Notes &notes) const;

    std::array<int, rowCapacity> scalelen{};
    // scalesteps[row][j] is step j (1..12); index 0 is unused.
    std::array<std::array<int, stepCapacity + 1>, rowCapacity> scalesteps{};
};
