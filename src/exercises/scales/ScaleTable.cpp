#include "exercises/scales/ScaleTable.h"

#include "exercises/scales/ScaleCatalogue.h"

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

int ScaleTable::build(int row, int root, Notes &notes) const
{
    const auto r = static_cast<std::size_t>(row);
    const int length = scalelen.at(r);
    notes[0] = root;
    for (int j = 1; j <= length; ++j) {
        const auto position = static_cast<std::size_t>(j);
        notes[position] = notes[position - 1] + scalesteps[r][position];
    }
    return length + 1;
}
