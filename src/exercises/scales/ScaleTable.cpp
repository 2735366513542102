#include "exercises/scales/ScaleTable.h"

#include "exercise/StepNotes.h"
#include "exercises/scales/ScaleCatalogue.h"

#include <algorithm>

void ScaleTable::FillScaleTable()
{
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
    const auto first = scalesteps.at(r).begin() + 1;
    return std::vector<int>(first, first + scalelen[r]);
}

int ScaleTable::build(int row, int root, Notes &notes) const
{
    const std::vector<int> scale = StepNotes::build(root, steps(row));
    std::copy(scale.begin(), scale.end(), notes.begin());
    return static_cast<int>(scale.size());
}
