/*
 * Turns entries of the root list into captions and notes by one offset, so that an entry's caption
 * and its root agree.
 */
#include "exercise/RootList.h"

#include "exercise/PitchNames.h"
#include "exercise/RandomSource.h"

#include <QCoreApplication>

namespace {

constexpr int noteBeforeC = 59;
constexpr int highestUnlowered = 65;

} // namespace

QString RootList::caption(int entry)
{
    if (entry == randomEntry)
        return QCoreApplication::translate("RootList", "Random");
    //: %1 is the name of a note: "C", "Do", "Cis"
    return QCoreApplication::translate("RootList", "Fixed %1").arg(PitchNames::name(noteBeforeC + entry));
}

int RootList::root(int entry, RandomSource &random)
{
    // Also catches the -1 of a list with nothing selected.
    if (entry <= randomEntry || entry >= entryCount)
        return random.root();
    return noteBeforeC + entry;
}

// 66 becomes 54; 65 stays.
int RootList::lowered(int root) { return root > highestUnlowered ? root - 12 : root; }
