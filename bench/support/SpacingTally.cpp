/*
 * Sorts spacing errors into one bin for each thing that can precede a run, plus one for the later
 * gaps, and prints them as a table. Totals are pooled from the stored errors at print time, so
 * their percentiles are true ones and not averages of the bins.
 */
#include "SpacingTally.h"

#include <cstdio>

namespace {

void printLine(const char *name, const Series &s)
{
    std::printf("  %-40s n %3zu  median %6.2f  p90 %6.2f  p99 %6.2f  worst %6.2f ms\n", name, s.size(), s.median(),
        s.percentile(90), s.percentile(99), s.worst());
}

} // namespace

// Before serves as the index into first_, so its enumerators must keep counting from 0 and match
// the array's size.
void SpacingTally::add(Before before, int gap, double errorMs)
{
    (gap == 1 ? first_[static_cast<std::size_t>(before)] : later_).add(errorMs);
}

void SpacingTally::add(const SpacingTally &other)
{
    // Bin by bin, so pooled runs still tell what came before them.
    for (std::size_t b = 0; b < first_.size(); ++b)
        first_[b].add(other.first_[b]);
    later_.add(other.later_);
}

void SpacingTally::print(const char *title) const
{
    Errors first;
    for (const Errors &after : first_)
        first.add(after);
    Series all = later_.sizes;
    all.add(first.sizes);
    std::printf("%s\n", title);
    printLine("first gap after start", first_[static_cast<std::size_t>(Before::Start)].sizes);
    printLine("first gap after a silence", first_[static_cast<std::size_t>(Before::Pause)].sizes);
    printLine("first gap after the stream was let go", first_[static_cast<std::size_t>(Before::LetGo)].sizes);
    if (const Errors &running = first_[static_cast<std::size_t>(Before::Running)]; !running.empty())
        printLine("first gap, the output still running", running.sizes);
    printLine("later gaps", later_.sizes);
    printLine("all gaps", all);
    std::printf("  signed median: first gap %+.2f ms, later gaps %+.2f ms (a stretched gap shows here)\n",
        first.withSign.median(), later_.withSign.median());
}
