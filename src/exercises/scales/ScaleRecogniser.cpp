/*
 * Turns a played sequence into upward steps and compares them whole with each catalogue row.
 */
#include "exercises/scales/ScaleRecogniser.h"

#include "exercises/scales/ScaleCatalogue.h"

#include <algorithm>

std::vector<int> ScaleRecogniser::recognise(const std::vector<int> &notes)
{
    if (notes.size() < 2)
        return {};
    const bool descending = notes.back() < notes.front();
    std::vector<int> steps;
    for (std::size_t i = 1; i < notes.size(); ++i)
        steps.push_back(descending ? notes[i - 1] - notes[i] : notes[i] - notes[i - 1]);
    // Major played down from 72 to 60 gives 1 2 2 2 1 2 2, which reversed is 2 2 1 2 2 2 1, row 0.
    if (descending)
        std::reverse(steps.begin(), steps.end());
    std::vector<int> rows;
    for (int row = 0; row < ScaleCatalogue::rowCount; ++row)
        if (ScaleCatalogue::row(row).steps == steps)
            rows.push_back(row);
    return rows;
}
