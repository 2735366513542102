#include "exercise/PitchNames.h"

#include <QCoreApplication>

#include <array>

namespace {

constexpr std::array<const char *, PitchNames::count> names {QT_TRANSLATE_NOOP("PitchNames", "C"),
    QT_TRANSLATE_NOOP("PitchNames", "C#"), QT_TRANSLATE_NOOP("PitchNames", "D"), QT_TRANSLATE_NOOP("PitchNames", "D#"),
    QT_TRANSLATE_NOOP("PitchNames", "E"), QT_TRANSLATE_NOOP("PitchNames", "F"), QT_TRANSLATE_NOOP("PitchNames", "F#"),
    QT_TRANSLATE_NOOP("PitchNames", "G"), QT_TRANSLATE_NOOP("PitchNames", "G#"), QT_TRANSLATE_NOOP("PitchNames", "A"),
    QT_TRANSLATE_NOOP("PitchNames", "A#"), QT_TRANSLATE_NOOP("PitchNames", "B")};

} // namespace

QString PitchNames::name(int note)
{
    return QCoreApplication::translate("PitchNames", names[static_cast<std::size_t>(pitchClass(note))]);
}
