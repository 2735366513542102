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

    // Writes every row of the catalogue into the table.
    void FillScaleTable();

    // The steps of a row as the table holds them.
    std::vector<int> steps(int row) const;

    std::array<int, rowCapacity> scalelen {};
    // scalesteps[row][j] is step j (1..12); index 0 is unused.
    std::array<std::array<int, stepCapacity + 1>, rowCapacity> scalesteps {};
};
