// Notes played on a keyboard, as any keyboard may send them (note-ons and
// note-offs of any number, in any order, arrival times that may step back
// when two inputs are read in turn), or sung, grouped by an exercise
// window's rule (or the rule a voice sings its answers by) and named by that
// window's recogniser, with the questions starting over in between. The
// first byte picks the window and its rule (its low three bits) and
// the harmony window's key (the tonic above them, the mode in the top bit);
// the next eight are the clock's origin; then three bytes an event.

#include "FuzzBytes.h"

#include "exercise/NoteGrouper.h"
#include "exercise/PitchClassSet.h"
#include "exercise/PitchNames.h"
#include "exercises/chords/ChordCatalogue.h"
#include "exercises/chords/ChordRecogniser.h"
#include "exercises/harmony/DegreeRecogniser.h"
#include "exercises/harmony/HarmonyKey.h"
#include "exercises/harmony/HarmonyNames.h"
#include "exercises/harmony/KeySteps.h"
#include "exercises/intervals/IntervalCatalogue.h"
#include "exercises/intervals/IntervalRecogniser.h"
#include "exercises/scales/ScaleCatalogue.h"
#include "exercises/scales/ScaleRecogniser.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

using Notes = std::vector<int>;
using Time = NoteGrouper::Time;

// Beyond this many events a group may be so large that the chord search,
// quadratic in its size, is all the fuzzer measures.
constexpr std::size_t maxEvents = 1024;

// What the window a group goes to knows besides the notes: the drawn
// question's row and, for the harmony window, the key.
struct Question {
    int drawn = 0;
    HarmonyKey key;
    KeySteps steps;
};

// Notes moved by semitones, when all of them stay on the keyboard.
std::optional<Notes> transposed(const Notes &notes, int semitones)
{
    Notes moved;
    for (int note : notes) {
        if (note + semitones < 0 || note + semitones > 127)
            return std::nullopt;
        moved.push_back(note + semitones);
    }
    return moved;
}

void checkRows(const std::vector<int> &rows, int count, int drawn)
{
    FUZZ_CHECK(std::is_sorted(rows.begin(), rows.end()));
    FUZZ_CHECK(std::adjacent_find(rows.begin(), rows.end()) == rows.end());
    for (int row : rows)
        FUZZ_CHECK(row >= 0 && row < count);
    const int picked = pickPlayedRow(rows, drawn);
    FUZZ_CHECK(picked == -1 || std::find(rows.begin(), rows.end(), picked) != rows.end());
}

void notesWindow(const Notes &notes, const Question &)
{
    for (int note : notes) {
        const int pitchClass = PitchNames::pitchClass(note);
        FUZZ_CHECK(pitchClass >= 0 && pitchClass < PitchNames::count);
        FUZZ_CHECK(!PitchNames::name(note).isEmpty());
    }
}

void intervalsWindow(const Notes &notes, const Question &)
{
    const std::optional<int> semitones = IntervalRecogniser::recognise(notes);
    FUZZ_CHECK(semitones.has_value() == (notes.size() == 2));
    if (!semitones)
        return;
    FUZZ_CHECK(*semitones >= 0 && *semitones < IntervalCatalogue::count);
    FUZZ_CHECK(!IntervalCatalogue::captions().at(*semitones).isEmpty());
    const int distance = std::abs(notes[1] - notes[0]);
    FUZZ_CHECK((*semitones == 0) == (distance == 0));
    FUZZ_CHECK((distance - *semitones) % 12 == 0);
    for (int by : {-12, -1, 1, 7})
        if (const std::optional<Notes> moved = transposed(notes, by))
            FUZZ_CHECK(IntervalRecogniser::recognise(*moved) == semitones);
}

void chordsWindow(const Notes &notes, const Question &question)
{
    const std::vector<int> rows = ChordRecogniser::recognise(notes);
    checkRows(rows, ChordCatalogue::count, question.drawn);
    for (int row : rows)
        FUZZ_CHECK(ChordCatalogue::of(row).name && *ChordCatalogue::of(row).name);
    for (int by : {-12, -5, 1, 12})
        if (const std::optional<Notes> moved = transposed(notes, by))
            FUZZ_CHECK(ChordRecogniser::recognise(*moved) == rows);
    // A doubling an octave above the top note is no other chord.
    if (!notes.empty() && *std::max_element(notes.begin(), notes.end()) + 12 <= 127) {
        Notes doubled = notes;
        doubled.push_back(*std::max_element(notes.begin(), notes.end()) + 12);
        FUZZ_CHECK(ChordRecogniser::recognise(doubled) == rows);
    }
}

void scalesWindow(const Notes &notes, const Question &question)
{
    const std::vector<int> rows = ScaleRecogniser::recognise(notes);
    checkRows(rows, ScaleCatalogue::rowCount, question.drawn);
    for (int row : rows)
        FUZZ_CHECK(ScaleCatalogue::row(row).caption && *ScaleCatalogue::row(row).caption);
    // Every scale runs from its root to the octave, up or down.
    if (!rows.empty())
        FUZZ_CHECK(std::abs(notes.back() - notes.front()) == 12);
    for (int by : {-12, -2, 3, 12})
        if (const std::optional<Notes> moved = transposed(notes, by))
            FUZZ_CHECK(ScaleRecogniser::recognise(*moved) == rows);
    // Played back from its top, a scale is the same scale descending.
    if (notes.size() > 1 && notes.front() != notes.back())
        FUZZ_CHECK(ScaleRecogniser::recognise(Notes(notes.rbegin(), notes.rend())) == rows);
}

void harmonyWindow(const Notes &notes, const Question &question)
{
    const std::optional<int> degree = DegreeRecogniser::recognise(notes, question.key, question.steps);
    if (degree) {
        FUZZ_CHECK(*degree >= 0 && *degree < HarmonyKey::degreeCount);
        FUZZ_CHECK(!HarmonyNames::degreeCaption(*degree).isEmpty());
    }
    // Any note an octave up or down is the same triad.
    for (std::size_t i = 0; i < notes.size(); ++i)
        for (int by : {-12, 12}) {
            Notes moved = notes;
            moved[i] += by;
            if (moved[i] >= 0 && moved[i] <= 127)
                FUZZ_CHECK(DegreeRecogniser::recognise(moved, question.key, question.steps) == degree);
        }
}

struct Window {
    NoteGrouper::Rule rule;
    void (*recognise)(const Notes &, const Question &);
};

// Each window with the rule it groups by; then the windows whose rule
// differs for a voice, with the rule it sings by.
constexpr std::array<Window, 7> windows {{
    {NoteGrouper::Rule::Single, notesWindow},
    {NoteGrouper::Rule::Pair, intervalsWindow},
    {NoteGrouper::Rule::Chord, chordsWindow},
    {NoteGrouper::Rule::Sequence, scalesWindow},
    {NoteGrouper::Rule::Chord, harmonyWindow},
    {NoteGrouper::sungRule(NoteGrouper::Rule::Pair), intervalsWindow},
    {NoteGrouper::sungRule(NoteGrouper::Rule::Chord), chordsWindow},
}};

// The notes handed in and the notes grouped so far, by note number: no
// group holds a note that was not played.
struct Tally {
    std::array<int, 128> played {};
    std::array<int, 128> grouped {};
};

void closed(
    const std::optional<NoteGrouper::Group> &group, const Window &window, const Question &question, Tally &tally)
{
    if (!group)
        return;
    FUZZ_CHECK(!group->empty());
    if (window.rule == NoteGrouper::Rule::Single)
        FUZZ_CHECK(group->size() == 1);
    if (window.rule == NoteGrouper::Rule::Succession)
        FUZZ_CHECK(group->size() <= 2);
    for (int note : *group) {
        FUZZ_CHECK(note >= 0 && note < 128);
        const auto n = static_cast<std::size_t>(note);
        ++tally.grouped[n];
        FUZZ_CHECK(tally.grouped[n] <= tally.played[n]);
    }
    window.recognise(*group, question);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzBytes in(data, size);
    const std::uint8_t head = in.byte();
    const Window &window = windows[(head & 0x07) % windows.size()];
    Question question;
    question.steps.FillKeySteps();
    question.key = HarmonyKey::chosen(
        (head >> 3 & 0x0F) % HarmonyKey::tonicCount, head & 0x80 ? KeyMode::Minor : KeyMode::Major);
    // The arrival clock as the MIDI input gives it: nanoseconds from any
    // origin, read in microseconds.
    std::int64_t originNs = 0;
    in.read(&originNs, sizeof originNs);
    Time now = std::chrono::duration_cast<Time>(std::chrono::nanoseconds(originNs));

    NoteGrouper grouper(window.rule);
    Tally tally;
    for (std::size_t events = 0; !in.empty() && events < maxEvents; ++events) {
        const std::uint8_t op = in.byte();
        // Notes beyond MIDI's range too, which the grouper must leave out.
        const int note = static_cast<int>(in.byte()) - 64;
        const std::uint8_t step = in.byte();
        const Time delta = std::chrono::milliseconds(step & 0x7F) * (step & 0x80 ? 25 : 1);
        // A small step back: two inputs read in turn.
        now += (op & 0x80) && delta <= std::chrono::milliseconds(127) ? -delta : delta;
        std::optional<NoteGrouper::Group> group;
        switch (op & 0x07) {
        case 0:
        case 1:
        case 2:
            if (note >= 0 && note < 128)
                ++tally.played[static_cast<std::size_t>(note)];
            group = grouper.noteOn(note, now);
            break;
        case 3:
        case 4: group = grouper.noteOff(note, now); break;
        case 5: {
            // Where the program's timer fires: the group it waited for
            // closes, and no deadline is left to wait for.
            const std::optional<Time> deadline = grouper.deadline();
            if (!deadline)
                break;
            now = std::max(now, *deadline);
            group = grouper.expire(now);
            FUZZ_CHECK(group.has_value());
            FUZZ_CHECK(!grouper.deadline());
            break;
        }
        case 6: group = grouper.expire(now); break;
        default:
            question.drawn = note;
            grouper.startOver(now);
            FUZZ_CHECK(!grouper.deadline());
        }
        closed(group, window, question, tally);
    }
    return 0;
}
