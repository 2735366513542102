/*
 * Sorts the timing errors of note gaps into groups and prints their statistics. Each error is
 * stored twice, as a magnitude for the size figures and with its sign for the signed medians.
 * Tallies of separate runs can be merged before printing, since the raw values are kept.
 */
#include "SpacingTally.h"

#include <cmath>
#include <cstdio>

namespace {

void printLine(const char *name, const NoteOnsets::Summary &s)
{
    std::printf("  %-40s n %3zu  median %6.2f  p99 %6.2f  worst %6.2f ms\n", name, s.values.size(), s.median(),
        s.percentile(99), s.worst());
}

} // namespace

void SpacingTally::add(Before before, int gap, double errorMs)
{
    // Errors of +3 and -3 ms have a median size of 3 but a signed median of 0, so only a steady
    // stretch or squeeze shows in the signed groups.
    if (gap == 1) {
        first_[static_cast<std::size_t>(before)].add(std::fabs(errorMs));
        firstSigned_.add(errorMs);
    } else {
        later_.add(std::fabs(errorMs));
        laterSigned_.add(errorMs);
    }
}

void SpacingTally::add(const SpacingTally &other)
{
    const auto join = [](NoteOnsets::Summary &to, const NoteOnsets::Summary &from) {
        to.values.insert(to.values.end(), from.values.begin(), from.values.end());
    };
    for (std::size_t b = 0; b < first_.size(); ++b)
        join(first_[b], other.first_[b]);
    join(later_, other.later_);
    join(firstSigned_, other.firstSigned_);
    join(laterSigned_, other.laterSigned_);
}

void SpacingTally::print(const char *title) const
{
    // Pools the magnitude groups only; the signed ones hold the same gaps again.
    NoteOnsets::Summary all = later_;
    for (const NoteOnsets::Summary &first : first_)
        all.values.insert(all.values.end(), first.values.begin(), first.values.end());
    std::printf("%s\n", title);
    printLine("first gap after start", first_[static_cast<std::size_t>(Before::Start)]);
    printLine("first gap after a silence", first_[static_cast<std::size_t>(Before::Pause)]);
    printLine("first gap after the stream was let go", first_[static_cast<std::size_t>(Before::LetGo)]);
    if (const NoteOnsets::Summary &running = first_[static_cast<std::size_t>(Before::Running)]; !running.values.empty())
        printLine("first gap, the output still running", running);
    printLine("later gaps", later_);
    printLine("all gaps", all);
    std::printf("  signed median: first gap %+.2f ms, later gaps %+.2f ms (a stretched gap shows here)\n",
        firstSigned_.median(), laterSigned_.median());
}
