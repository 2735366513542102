#pragma once

#include "midi/NoteNaming.h"

#include <QString>

// The names of the twelve pitch classes by note number modulo 12, in the
// system of NoteNaming, always spelt with sharps: "C", "C#" ... "B"; "Do",
// "Do#" ... "Si"; "C", "Cis" ... "Ais", "H". They are not translated: the
// user chooses the system, whatever language the program speaks.
class PitchNames {
public:
    static constexpr int count = 12;

    // In the system the program names notes in now.
    static QString name(int note);
    static QString name(int note, NoteNaming::System system);
    static int pitchClass(int note) { return ((note % count) + count) % count; }
};
