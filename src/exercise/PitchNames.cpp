#include "exercise/PitchNames.h"

#include <array>

namespace {

using Names = std::array<const char *, PitchNames::count>;

// Do Re Mi as Italian and Spanish write it, without the accents French and
// Portuguese put on the syllables ("Ré", "Dó"): the names are the same, and
// one spelling reads the same whoever chose it, in whatever language.
constexpr std::array<Names, NoteNaming::systemCount> names {{
    {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"},
    {"Do", "Do#", "Re", "Re#", "Mi", "Fa", "Fa#", "Sol", "Sol#", "La", "La#", "Si"},
    {"C", "Cis", "D", "Dis", "E", "F", "Fis", "G", "Gis", "A", "Ais", "H"},
}};

} // namespace

QString PitchNames::name(int note) { return name(note, NoteNaming::program().system()); }

QString PitchNames::name(int note, NoteNaming::System system)
{
    return QString::fromLatin1(names[static_cast<std::size_t>(system)][static_cast<std::size_t>(pitchClass(note))]);
}
