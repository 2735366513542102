#include "exercise/RootList.h"

#include "exercise/RandomSource.h"

#include <array>

namespace {

constexpr std::array<const char *, RootList::entryCount> captions {"Random", "Fixed C", "Fixed C#", "Fixed D",
    "Fixed D#", "Fixed E", "Fixed F", "Fixed F#", "Fixed G", "Fixed G#", "Fixed A", "Fixed A#", "Fixed B"};

constexpr int noteBeforeC = 59;
constexpr int highestUnlowered = 65;

} // namespace

const char *RootList::caption(int entry) { return captions.at(static_cast<std::size_t>(entry)); }

int RootList::root(int entry, RandomSource &random)
{
    if (entry <= randomEntry || entry >= entryCount)
        return random.root();
    return noteBeforeC + entry;
}

int RootList::lowered(int root) { return root > highestUnlowered ? root - 12 : root; }
