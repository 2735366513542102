#include "exercises/notes/NoteNames.h"

#include "exercise/PitchNames.h"

#include <array>

namespace {

constexpr std::array<const char *, 12> revealNames {
    "C", "C #", "D", "D #", "E", "F", "F #", "G", "G #", "A", "A#", "B"};
constexpr std::array<const char *, 10> octaveCaptions {
    "1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
constexpr std::array<bool, 12> blackKeys {
    false, true, false, true, false, false, true, false, true, false, true, false};

// Groups longer than this are revealed in the small font.
constexpr int largeFontMaxNotes = 5;
constexpr double largePointSize = 18;
constexpr double smallPointSize = 10;

std::size_t pitchClassOf(int note) { return static_cast<std::size_t>(PitchNames::pitchClass(note)); }

} // namespace

QString NoteNames::boxCaption(int pitchClass) { return PitchNames::name(pitchClass); }

QString NoteNames::octaveCaption(int box)
{
    return QString::fromLatin1(octaveCaptions.at(static_cast<std::size_t>(box)));
}

QString NoteNames::keyCaption(int pitchClass) { return isBlackKey(pitchClass) ? boxCaption(pitchClass) : QString(); }

bool NoteNames::isBlackKey(int pitchClass) { return blackKeys[pitchClassOf(pitchClass)]; }

QString NoteNames::revealName(int note) { return QString::fromLatin1(revealNames[pitchClassOf(note)]); }

QString NoteNames::revealText(const std::vector<int> &notes)
{
    QString text;
    for (int note : notes)
        text += revealName(note) + QLatin1Char(' ');
    return text;
}

double NoteNames::revealPointSize(int notecount)
{
    return notecount > largeFontMaxNotes ? smallPointSize : largePointSize;
}
