/*
 * Each note is a running sum: root 60 with {4, 3} gives 60, 64, 67.
 */
#include "exercise/StepNotes.h"

std::vector<int> StepNotes::build(int root, const std::vector<int> &steps)
{
    std::vector<int> notes {root};
    notes.reserve(steps.size() + 1);
    for (int step : steps)
        notes.push_back(notes.back() + step);
    return notes;
}
