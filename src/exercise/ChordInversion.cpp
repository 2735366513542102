/*
 * Works out which inversions a chord can be asked in, voices a chord in one of them and names it.
 * The functions share no state and agree on one numbering, in which inversion k means that
 * notes[k] is the bass, so the notes must come in the order the row was built, root first.
 */
#include "exercise/ChordInversion.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

constexpr int octave = 12;
constexpr int octaveAndAHalf = 18;
// Minor and major seventh above the root.
constexpr int minorSeventh = 10;
constexpr int majorSeventh = 11;

constexpr std::array<const char *, 3> inversionNames {
    QT_TRANSLATE_NOOP("ChordInversion", "%1, 1st inversion"),
    QT_TRANSLATE_NOOP("ChordInversion", "%1, 2nd inversion"),
    QT_TRANSLATE_NOOP("ChordInversion", "%1, 3rd inversion"),
};

bool mayBeInTheBass(const std::vector<int> &notes, std::size_t k)
{
    if (k < 3)
        return true;
    // Over root 60 a fourth note of 70 is 10 above and passes, while 69 is 9 above and does not.
    const int aboveRoot = notes[k] - notes.front();
    return k == 3 && (aboveRoot == minorSeventh || aboveRoot == majorSeventh);
}

} // namespace

std::vector<int> ChordInversion::of(const std::vector<int> &notes, const std::vector<PitchClassSet> &rootPositions)
{
    std::vector<int> inversions {0};
    // Stops at the first note that may not be in the bass.
    for (std::size_t k = 1; k < notes.size() && mayBeInTheBass(notes, k); ++k) {
        const PitchClassSet overBass = PitchClassSet::of(notes, notes[k]);
        // For 60 64 68 the notes over 64 are again 0, 4 and 8, a listed root position, so
        // inversion 1 is dropped.
        if (std::find(rootPositions.begin(), rootPositions.end(), overBass) == rootPositions.end())
            inversions.push_back(static_cast<int>(k));
    }
    return inversions;
}

std::vector<int> ChordInversion::voiced(const std::vector<int> &notes, int inversion)
{
    if (inversion == 0)
        return notes;
    if (inversion < 0 || static_cast<std::size_t>(inversion) >= notes.size())
        throw std::out_of_range("no inversion " + std::to_string(inversion));
    const int bass = notes[static_cast<std::size_t>(inversion)];
    std::vector<int> out;
    out.reserve(notes.size());
    for (int note : notes) {
        while (note < bass)
            note += octave;
        // Over bass 64, 84 is 20 above and drops to 72. A note lowered from more than 18 above
        // stays more than 6 above, so it cannot fall under the bass.
        while (note - bass > octaveAndAHalf)
            note -= octave;
        out.push_back(note);
    }
    // Raised notes are out of order by now: 60 64 67 over 64 has become 72 64 67.
    std::sort(out.begin(), out.end());
    return out;
}

QString ChordInversion::named(const QString &name, int inversion)
{
    if (inversion == 0)
        return name;
    if (inversion < 0 || inversion > static_cast<int>(inversionNames.size()))
        throw std::out_of_range("no inversion " + std::to_string(inversion));
    // The table has no text for root position, so inversion 1 is at index 0.
    return QCoreApplication::translate("ChordInversion", inversionNames[static_cast<std::size_t>(inversion - 1)])
        .arg(name);
}
