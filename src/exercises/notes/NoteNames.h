#pragma once

#include <QString>

#include <vector>

// What the notes window writes: the captions of its boxes and piano keys,
// and the names with which Reveal spells a question; the names of notes in
// the program's system (PitchNames), the octaves in the user's language.
class NoteNames {
public:
    // "C", "C#", ... "B" (or "Do", "Do#" ...): the note boxes.
    static QString boxCaption(int pitchClass);
    // "1st" to "10th": the octave boxes, by box index 0..9.
    static QString octaveCaption(int box);
    // The black keys carry their names, the white keys none.
    static QString keyCaption(int pitchClass);
    static bool isBlackKey(int pitchClass);

    // The name Reveal gives a note's pitch class: C#, D#, F# and G# with a
    // blank before the "#" ("C #", "Do #"), A# without; the German names,
    // which have no "#", as they are.
    static QString revealName(int note);
    // The names of the notes in the order played, each followed by a blank.
    static QString revealText(const std::vector<int> &notes);
    // Long groups get a smaller font so that they fit the label.
    static double revealPointSize(int notecount);
};
