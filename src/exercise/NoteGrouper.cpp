/*
 * Collects note-ons in notes_ until the rule closes the group, which take() hands out, leaving
 * none open. noteOn() and noteOff() run expire() first, so an overdue group closes before their
 * own note counts. held_ counts the keys down separately and outlives both take() and startOver().
 */
#include "exercise/NoteGrouper.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int octave = 12;

bool isNote(int note) { return note >= 0 && note < 128; }

} // namespace

std::optional<NoteGrouper::Group> NoteGrouper::noteOn(int note, Time now)
{
    if (!isNote(note))
        return std::nullopt;
    std::optional<Group> closed = expire(now);
    ++held_[static_cast<std::size_t>(note)];
    // The key already counts as held but joins no group. With the limit at 100 ms, a note at 90 ms
    // moves it to 150 ms.
    if (now < unheardUntil_) {
        unheardUntil_ = std::max(unheardUntil_, now + chordWindow);
        return closed;
    }
    if (notes_.size() < tooMany)
        notes_.push_back(note);
    last_ = now;
    if (rule_ == Rule::Single || (rule_ == Rule::Succession && notes_.size() > 1))
        return take();
    if (rule_ == Rule::Sequence && notes_.size() > 1 && std::abs(note - notes_.front()) == octave)
        return take();
    return closed;
}

std::optional<NoteGrouper::Group> NoteGrouper::noteOff(int note, Time now)
{
    if (!isNote(note))
        return std::nullopt;
    std::optional<Group> closed = expire(now);
    int &count = held_[static_cast<std::size_t>(note)];
    // A note-off without a counted note-on stays at 0; a negative count would keep allKeysUp()
    // false.
    count = std::max(0, count - 1);
    if (closed || notes_.empty() || !allKeysUp())
        return closed;
    if (rule_ == Rule::Chord || (rule_ == Rule::Pair && notes_.size() > 1))
        return take();
    return std::nullopt;
}

std::optional<NoteGrouper::Group> NoteGrouper::expire(Time now)
{
    const std::optional<Time> end = deadline();
    if (end && now >= *end)
        return take();
    return std::nullopt;
}

std::optional<NoteGrouper::Time> NoteGrouper::deadline() const
{
    if (notes_.empty())
        return std::nullopt;
    switch (rule_) {
    case Rule::Single:
    case Rule::Chord: return *last_ + chordWindow;
    case Rule::Pair: return *last_ + (notes_.size() > 1 ? chordWindow : sequencePause);
    case Rule::Sequence:
    case Rule::Succession: break;
    }
    return *last_ + sequencePause;
}

void NoteGrouper::startOver(Time now)
{
    notes_.clear();
    // last_ survives take(), so a chord already closed but still held counts as under way too.
    const bool chordUnderWay = last_ && !allKeysUp();
    unheardUntil_ = std::max({unheardUntil_, now, chordUnderWay ? *last_ + chordWindow : now});
}

bool NoteGrouper::allKeysUp() const
{
    return std::all_of(held_.begin(), held_.end(), [](int count) { return count == 0; });
}

std::optional<NoteGrouper::Group> NoteGrouper::take()
{
    Group group;
    group.swap(notes_);
    return group;
}
