#include "exercise/RandomSource.h"

#include <algorithm>
#include <cmath>

int RandomSource::entryFor(double r, int count)
{
    if (count < 1)
        return 1;
    // The clamp only matters for an r outside [0, 1), which a source must
    // not give; an entry outside the list would index past its end.
    const int entry = static_cast<int>(std::floor(r * count)) + 1;
    return std::clamp(entry, 1, count);
}

int RandomSource::rootFor(double r)
{
    const int root = static_cast<int>(std::floor(r * 12 + 1)) + 59;
    return std::clamp(root, 60, 71);
}
