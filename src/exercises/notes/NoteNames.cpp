/*
 * Turns pitch classes, notes and octave box indexes into the texts that the notes window shows.
 * Note names come from PitchNames and octave captions from a table translated at the call, so
 * nothing is cached here. Reveal starts from the same plain names and edits them, guided by a
 * table indexed by pitch class.
 */
#include "exercises/notes/NoteNames.h"

#include "exercise/PitchNames.h"

#include <QCoreApplication>

#include <array>

namespace {

constexpr std::array<const char *, 10> octaveCaptions {QT_TRANSLATE_NOOP("NoteNames", "1st"),
    QT_TRANSLATE_NOOP("NoteNames", "2nd"), QT_TRANSLATE_NOOP("NoteNames", "3rd"), QT_TRANSLATE_NOOP("NoteNames", "4th"),
    QT_TRANSLATE_NOOP("NoteNames", "5th"), QT_TRANSLATE_NOOP("NoteNames", "6th"), QT_TRANSLATE_NOOP("NoteNames", "7th"),
    QT_TRANSLATE_NOOP("NoteNames", "8th"), QT_TRANSLATE_NOOP("NoteNames", "9th"),
    QT_TRANSLATE_NOOP("NoteNames", "10th")};
constexpr std::array<bool, 12> blackKeys {
    false, true, false, true, false, false, true, false, true, false, true, false};
// Reveal has always set the sharp of these apart ("C #"), and not A#'s.
constexpr std::array<bool, 12> sharpApart {
    false, true, false, true, false, false, true, false, true, false, false, false};

// Groups longer than this are revealed in the small font.
constexpr int largeFontMaxNotes = 5;
constexpr double largePointSize = 18;
constexpr double smallPointSize = 10;

// Reduces a whole note to a table index, so isBlackKey() and revealName() accept note 61 as well
// as pitch class 1.
std::size_t pitchClassOf(int note) { return static_cast<std::size_t>(PitchNames::pitchClass(note)); }

} // namespace

QString NoteNames::boxCaption(int pitchClass) { return PitchNames::name(pitchClass); }

QString NoteNames::octaveCaption(int box)
{
    // The table holds source strings, so the language is the one in force at this call; at()
    // throws for a box outside 0..9.
    return QCoreApplication::translate("NoteNames", octaveCaptions.at(static_cast<std::size_t>(box)));
}

QString NoteNames::keyCaption(int pitchClass) { return isBlackKey(pitchClass) ? boxCaption(pitchClass) : QString(); }

bool NoteNames::isBlackKey(int pitchClass) { return blackKeys[pitchClassOf(pitchClass)]; }

QString NoteNames::revealName(int note)
{
    QString name = PitchNames::name(note);
    if (sharpApart[pitchClassOf(note)])
        name.replace(QLatin1Char('#'), QStringLiteral(" #"));
    return name;
}

QString NoteNames::revealText(const std::vector<int> &notes)
{
    QString text;
    for (int note : notes)
        text += revealName(note) + QLatin1Char(' ');
    return text;
}

double NoteNames::revealPointSize(int notecount)
{
    // The limit itself still gets the large font: five notes use 18 points, six use 10.
    return notecount > largeFontMaxNotes ? smallPointSize : largePointSize;
}
