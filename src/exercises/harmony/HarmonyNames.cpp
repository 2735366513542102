#include "exercises/harmony/HarmonyNames.h"

#include "exercises/harmony/HarmonyKey.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

constexpr std::array<const char *, HarmonyKey::degreeCount> degrees{"I", "II", "III", "IV", "V", "VI", "VII"};
constexpr std::array<const char *, 12> pitchClasses{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

const char *degreeAt(int degree)
{
    if (degree < 0 || degree >= HarmonyKey::degreeCount)
        throw std::out_of_range("no degree " + std::to_string(degree));
    return degrees[static_cast<std::size_t>(degree)];
}

QString pitchClassName(int note)
{
    return QString::fromLatin1(pitchClasses[static_cast<std::size_t>((note % 12 + 12) % 12)]);
}

} // namespace

QString HarmonyNames::degreeCaption(int degree)
{
    return QString::fromLatin1(degreeAt(degree));
}

QString HarmonyNames::tonicEntry(int entry)
{
    if (entry < 0 || entry >= HarmonyKey::tonicCount)
        throw std::out_of_range("no tonic entry " + std::to_string(entry));
    return QStringLiteral("Fixed ") + pitchClassName(entry);
}

QString HarmonyNames::revealText(int root, const HarmonyKey &key, int degree)
{
    return pitchClassName(root) + QString::fromLatin1(key.quality(root)) + QStringLiteral(" (") +
           QString::fromLatin1(degreeAt(degree)) + QLatin1Char(')');
}
