#include "exercise/SungOctaves.h"

namespace {

constexpr int octave = 12;

int pitchClassDistance(int from, int to) { return ((to - from) % octave + octave) % octave; }

// The note moved by octaves to lie above from (1..12 semitones), or at from
// when it was sung there.
int above(int from, int note)
{
    if (note == from)
        return note;
    const int up = pitchClassDistance(from, note);
    return from + (up == 0 ? octave : up);
}

int below(int from, int note)
{
    if (note == from)
        return note;
    const int down = pitchClassDistance(note, from);
    return from - (down == 0 ? octave : down);
}

// The nearer way from the note before; a tritone keeps the way it was sung.
int nearest(int from, int note)
{
    const int up = pitchClassDistance(from, note);
    const int down = (octave - up) % octave;
    if (up <= down && (up < down || note > from))
        return from + up;
    return from - down;
}

} // namespace

std::vector<int> SungOctaves::fold(const std::vector<int> &notes, Fold fold)
{
    if (fold == Fold::AsSung || notes.empty())
        return notes;
    std::vector<int> folded {notes.front()};
    for (std::size_t i = 1; i < notes.size(); ++i) {
        switch (fold) {
        case Fold::AsSung: break;
        case Fold::AboveFirst: folded.push_back(above(notes.front(), notes[i])); break;
        case Fold::BelowFirst: folded.push_back(below(notes.front(), notes[i])); break;
        case Fold::Stepwise: folded.push_back(nearest(folded.back(), notes[i])); break;
        }
    }
    return folded;
}
