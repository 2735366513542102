/*
 * Holds the table of intervals and what is derived from it: captions, reveal names and the presets
 * for ticking boxes. The row number is the interval's size in semitones, so the same number
 * selects a row and, in secondNote(), moves the pitch. Texts are stored untranslated and looked up
 * on each call of captions() or revealName().
 */
#include "exercises/intervals/IntervalCatalogue.h"

#include <QCoreApplication>

#include <array>

namespace {

// One row of the table. Its position carries the size, so rows cannot be sorted or left out
// without changing what each interval means.
struct Interval {
    const char *caption;
    const char *revealName;
    bool main; // in "Main intervals"
};

// clang-format off
constexpr std::array<Interval, IntervalCatalogue::count> intervals{{
    {QT_TRANSLATE_NOOP("IntervalCatalogue", "Unison"),          QT_TRANSLATE_NOOP("IntervalCatalogue", "Unison"),         true},
    {QT_TRANSLATE_NOOP("IntervalCatalogue", "2nd minor"),       QT_TRANSLATE_NOOP("IntervalCatalogue", "2nd minor"),      false},
    {QT_TRANSLATE_NOOP("IntervalCatalogue", "2nd major"),       QT_TRANSLATE_NOOP("IntervalCatalogue", "2nd major"),      true},
    {QT_TRANSLATE_NOOP("IntervalCatalogue", "3rd minor"),       QT_TRANSLATE_NOOP("IntervalCatalogue", "3rd minor"),      false},
    {QT_TRANSLATE_NOOP("IntervalCatalogue", "3rd major"),       QT_TRANSLATE_NOOP("IntervalCatalogue", "3rd major"),      true},
    {QT_TRANSLATE_NOOP("IntervalCatalogue", "4th perfect"),     QT_TRANSLATE_NOOP("IntervalCatalogue", "Perfect 4th"),    true},
    {QT_TRANSLATE_NOOP("IntervalCatalogue", "5th diminished"),  QT_TRANSLATE_NOOP("IntervalCatalogue", "5th diminished"), false},
    {QT_TRANSLATE_NOOP("IntervalCatalogue", "5th perfect"),     QT_TRANSLATE_NOOP("IntervalCatalogue", "Perfect 5th"),    true},
    {QT_TRANSLATE_NOOP("IntervalCatalogue", "6th minor"),       QT_TRANSLATE_NOOP("IntervalCatalogue", "6th minor"),      false},
    {QT_TRANSLATE_NOOP("IntervalCatalogue", "6th major"),       QT_TRANSLATE_NOOP("IntervalCatalogue", "6th major"),      true},
    {QT_TRANSLATE_NOOP("IntervalCatalogue", "7th minor"),       QT_TRANSLATE_NOOP("IntervalCatalogue", "7th minor"),      false},
    {QT_TRANSLATE_NOOP("IntervalCatalogue", "7th major"),       QT_TRANSLATE_NOOP("IntervalCatalogue", "7th major"),      true},
    {QT_TRANSLATE_NOOP("IntervalCatalogue", "Octave"),          QT_TRANSLATE_NOOP("IntervalCatalogue", "Octave"),         true},
}};
// clang-format on

constexpr BoxPreset::Boxes mainIntervals()
{
    // Collects the rows flagged main, which are 0, 2, 4, 5, 7, 9, 11 and 12, so the preset follows
    // the table when a flag changes.
    BoxPreset::Boxes set = 0;
    for (int i = 0; i < IntervalCatalogue::count; ++i)
        if (intervals[static_cast<std::size_t>(i)].main)
            set |= BoxPreset::of({i});
    return set;
}

} // namespace

QStringList IntervalCatalogue::captions()
{
    // Added in table order, so that list index and semitones stay equal.
    QStringList list;
    for (const Interval &interval : intervals)
        list << QCoreApplication::translate("IntervalCatalogue", interval.caption);
    return list;
}

QString IntervalCatalogue::revealName(int semitones)
{
    // at() throws for a size above 12, and for a negative one too, since the cast turns it into a
    // huge index.
    return QCoreApplication::translate(
        "IntervalCatalogue", intervals.at(static_cast<std::size_t>(semitones)).revealName);
}

const std::vector<BoxPreset> &IntervalCatalogue::presets()
{
    // Built once, on the first call, so the returned reference stays valid. The order matters:
    // formintervalli picks presets by position. Captions are only marked for translation here.
    static const std::vector<BoxPreset> presets {
        BoxPreset::exactly("All", QT_TRANSLATE_NOOP("BoxPreset", "All"), BoxPreset::range(0, count - 1), count),
        BoxPreset::exactly("None", QT_TRANSLATE_NOOP("BoxPreset", "None"), 0, count),
        BoxPreset::exactly("mainintervals", QT_TRANSLATE_NOOP("BoxPreset", "Main intervals"), mainIntervals(), count),
    };
    return presets;
}

int IntervalCatalogue::secondNote(int first, int semitones, bool descending)
{
    // From 60, seven semitones lead to 67, or descending to 53. The result is not limited to any
    // range of notes.
    return descending ? first - semitones : first + semitones;
}
