/*
 * Turns degrees, tonic entries and chords into the text that the harmony window shows. Numerals
 * stay the same in every language, while the quality word is translated when the text is built.
 */
#include "exercises/harmony/HarmonyNames.h"

#include "exercise/PitchNames.h"
#include "exercise/RootList.h"
#include "exercises/harmony/HarmonyKey.h"

#include <QCoreApplication>

#include <array>
#include <stdexcept>
#include <string>

namespace {

constexpr std::array<const char *, HarmonyKey::degreeCount> degrees {"I", "II", "III", "IV", "V", "VI", "VII"};

// Shared by the captions and the reveal text, so both reject a degree outside 0..6 in the same
// way.
const char *degreeAt(int degree)
{
    if (degree < 0 || degree >= HarmonyKey::degreeCount)
        throw std::out_of_range("no degree " + std::to_string(degree));
    return degrees[static_cast<std::size_t>(degree)];
}

} // namespace

QString HarmonyNames::degreeCaption(int degree) { return QString::fromLatin1(degreeAt(degree)); }

QString HarmonyNames::tonicEntry(int entry)
{
    // Checked before the shift by one: entry -1 would otherwise become 0, the root list's
    // "Random".
    if (entry < 0 || entry >= HarmonyKey::tonicCount)
        throw std::out_of_range("no tonic entry " + std::to_string(entry));
    // The root list without its "Random" entry.
    return RootList::caption(entry + 1);
}

QString HarmonyNames::revealText(int root, const HarmonyKey &key, int degree)
{
    return PitchNames::name(root) + QCoreApplication::translate("HarmonyKey", key.quality(root)) + QStringLiteral(" (")
        + QString::fromLatin1(degreeAt(degree)) + QLatin1Char(')');
}
