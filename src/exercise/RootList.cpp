#include "exercise/RootList.h"

#include "exercise/RandomSource.h"

#include <QtGlobal>

#include <array>

namespace {

constexpr std::array<const char *, RootList::entryCount> captions {QT_TRANSLATE_NOOP("RootList", "Random"),
    QT_TRANSLATE_NOOP("RootList", "Fixed C"), QT_TRANSLATE_NOOP("RootList", "Fixed C#"),
    QT_TRANSLATE_NOOP("RootList", "Fixed D"), QT_TRANSLATE_NOOP("RootList", "Fixed D#"),
    QT_TRANSLATE_NOOP("RootList", "Fixed E"), QT_TRANSLATE_NOOP("RootList", "Fixed F"),
    QT_TRANSLATE_NOOP("RootList", "Fixed F#"), QT_TRANSLATE_NOOP("RootList", "Fixed G"),
    QT_TRANSLATE_NOOP("RootList", "Fixed G#"), QT_TRANSLATE_NOOP("RootList", "Fixed A"),
    QT_TRANSLATE_NOOP("RootList", "Fixed A#"), QT_TRANSLATE_NOOP("RootList", "Fixed B")};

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
