/*
 * Holds one constant row of names, captions, slider limits and behaviour switches for each of five
 * exercise windows, and hands out a row by its index. The rows exist for the whole run, so a
 * returned reference stays valid. The initialisers are positional: a field added to or moved in
 * the struct needs the same change in each row.
 */
#include "exercise/ExerciseVocabulary.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

// clang-format off
constexpr std::array<ExerciseVocabulary, ExerciseVocabulary::count> vocabularies{{
    {0, "formmelody", "Melody", "Frame3", "Frame6",
     "delayframe", "Multiple notes delay [ms]", "slidermultinotes", "slidermultinoteslabel",
     0, 3000, 100, 100, 250, 1250, "0", true, false,
     "Label2", 16.5, false, true, true},
    {1, "formintervalli", "Intervals", "Frame6", "Frame4",
     "Frame3", "Interval time [ms]", "slidermultinotes", "slidermultinoteslabel",
     0, 2000, 10, 5, 100, 1250, "1000", false, true,
     "Label2", 16.5, true, true, false},
    {2, "Formchords", "Chords", "Frame6", "Frame4",
     "Frame3", "Interval time [ms]", "slidermultinotes", "slidermultinoteslabel",
     0, 2000, 1, 5, 100, 1250, "1000", false, true,
     "Label2", 16.5, true, true, false},
    {3, "Formscales", "Scale", "Frame6", "Frame4",
     "Frame3", "Intervals [ms]", "sliderintervals", "sliderintervalslabel",
     0, 2000, 1, 5, 100, 250, "500", true, true,
     "Label1", 9.75, false, false, false},
    {4, "formarmonia", "Armony", "Frame6", "Frame4",
     "Frame3", "Arpeggio time [ms]", "sliderintervals", "sliderintervalslabel",
     0, 2000, 1, 5, 100, 250, "1000", false, true,
     "Label2", 16.5, false, false, false},
}};
// clang-format on

} // namespace

const ExerciseVocabulary &ExerciseVocabulary::of(int index)
{
    // Checked before the cast, since -1 as a std::size_t would become a huge subscript; an index
    // equal to count throws too.
    if (index < 0 || index >= count)
        throw std::out_of_range("no exercise window with index " + std::to_string(index));
    return vocabularies[static_cast<std::size_t>(index)];
}
