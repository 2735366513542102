#include "exercises/intervals/IntervalCatalogue.h"

#include <array>

namespace {

struct Interval {
    const char *caption;
    const char *revealName;
    bool main; // in "Main intervals"
};

// clang-format off
constexpr std::array<Interval, IntervalCatalogue::count> intervals{{
    {"Unison",         "Unison",         true},
    {"2nd minor",      "2nd minor",      false},
    {"2nd major",      "2nd major",      true},
    {"3rd minor",      "3rd minor",      false},
    {"3rd major",      "3rd major",      true},
    {"4th perfect",    "Perfect 4th",    true},
    {"5th diminished", "5th diminished", false},
    {"5th perfect",    "Perfect 5th",    true},
    {"6th minor",      "6th minor",      false},
    {"6th major",      "6th major",      true},
    {"7th minor",      "7th minor",      false},
    {"7th major",      "7th major",      true},
    {"Octave",         "Octave",         true},
}};
// clang-format on

constexpr BoxPreset::Boxes mainIntervals()
{
    BoxPreset::Boxes set = 0;
    for (int i = 0; i < IntervalCatalogue::count; ++i)
        if (intervals[static_cast<std::size_t>(i)].main)
            set |= BoxPreset::of({i});
    return set;
}

} // namespace

QStringList IntervalCatalogue::captions()
{
    QStringList list;
    for (const Interval &interval : intervals)
        list << QString::fromLatin1(interval.caption);
    return list;
}

QString IntervalCatalogue::revealName(int semitones)
{
    return QString::fromLatin1(intervals.at(static_cast<std::size_t>(semitones)).revealName);
}

const std::vector<BoxPreset> &IntervalCatalogue::presets()
{
    static const std::vector<BoxPreset> presets {
        BoxPreset::exactly("All", "All", BoxPreset::range(0, count - 1), count),
        BoxPreset::exactly("None", "None", 0, count),
        BoxPreset::exactly("mainintervals", "Main intervals", mainIntervals(), count),
    };
    return presets;
}

int IntervalCatalogue::secondNote(int first, int semitones, bool descending)
{
    return descending ? first - semitones : first + semitones;
}
