#pragma once

#include <QString>

struct HarmonyKey;

// What the harmony window writes: the captions of its degree boxes and its
// tonic list, and the text with which Reveal names a chord.
class HarmonyNames {
public:
    // "I" to "VII", by degree 0..6.
    static QString degreeCaption(int degree);
    // "Fixed C" to "Fixed B", by tonic list entry 0..11.
    static QString tonicEntry(int entry);
    // The root's name, the quality of a chord on that root in the key, and
    // the degree in brackets, joined: "D min (II)". The quality may be
    // missing ("C (I)") when the root is on no degree of the key.
    static QString revealText(int root, const HarmonyKey &key, int degree);
};
