/*
 * Copies the catalogue's steps into fixed arrays and hands them back row by row.
 */
#include "exercises/scales/ScaleTable.h"

#include "exercises/scales/ScaleCatalogue.h"

void ScaleTable::FillScaleTable()
{
    static_assert(ScaleCatalogue::maxSteps <= stepCapacity);
    for (int r = 0; r < ScaleCatalogue::rowCount; ++r) {
        const auto row = static_cast<std::size_t>(r);
        const std::vector<int> &steps = ScaleCatalogue::row(r).steps;
        scalelen[row] = static_cast<int>(steps.size());
        for (std::size_t j = 1; j <= steps.size(); ++j)
            scalesteps[row][j] = steps[j - 1];
    }
}

std::vector<int> ScaleTable::steps(int row) const
{
    const auto r = static_cast<std::size_t>(row);
    // Skips the unused index 0. A row outside the table throws in at(), before scalelen is read
    // with the same index.
    const auto first = scalesteps.at(r).begin() + 1;
    return std::vector<int>(first, first + scalelen[r]);
}
