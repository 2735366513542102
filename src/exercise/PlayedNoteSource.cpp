#include "exercise/PlayedNoteSource.h"

#include "exercise/ExerciseSession.h"

#include <QTimer>

#include <algorithm>
#include <chrono>

namespace {

NoteGrouper::Time monotonicNow()
{
    return std::chrono::duration_cast<NoteGrouper::Time>(std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

PlayedNoteSource::PlayedNoteSource(ExerciseSession &session, QObject *parent, Device device)
    : QObject(parent), session_(session), device_(device), timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &PlayedNoteSource::expire);
    connect(&session_, &ExerciseSession::questionStarted, this, &PlayedNoteSource::startOver);
}

void PlayedNoteSource::setRule(NoteGrouper::Rule rule)
{
    grouper_ = NoteGrouper(device_ == Device::Voice ? NoteGrouper::sungRule(rule) : rule);
}

void PlayedNoteSource::noteOn(int note, NoteGrouper::Time at)
{
    if (device_ == Device::Voice && note >= 0 && note < 128
        && session_.soundsAt(std::chrono::duration<double>(at).count())) {
        ++echoes_[static_cast<std::size_t>(note)];
        return;
    }
    closed(grouper_.noteOn(note, at));
}

void PlayedNoteSource::noteOff(int note, NoteGrouper::Time at)
{
    if (note >= 0 && note < 128 && echoes_[static_cast<std::size_t>(note)] > 0) {
        --echoes_[static_cast<std::size_t>(note)];
        return;
    }
    closed(grouper_.noteOff(note, at));
}

void PlayedNoteSource::take(ShortMessage message, qint64 arrivalNs)
{
    if (session_.isClosed())
        return;
    const auto arrival = std::chrono::duration_cast<NoteGrouper::Time>(std::chrono::nanoseconds(arrivalNs));
    if (message.isNoteOn())
        noteOn(message.note(), arrival);
    else if (message.isNoteOff())
        noteOff(message.note(), arrival);
}

void PlayedNoteSource::expire() { closed(grouper_.expire(monotonicNow())); }

// What was played before a question was drawn (a stray key, a chord under
// way as New was pressed) is not an answer to it. The session draws as the
// question's first note sounds, so that keys played while the rest of it
// plays (the notes window takes them) answer it.
void PlayedNoteSource::startOver()
{
    grouper_.startOver(monotonicNow());
    closed(std::nullopt);
}

void PlayedNoteSource::closed(std::optional<NoteGrouper::Group> group)
{
    if (const std::optional<NoteGrouper::Time> deadline = grouper_.deadline()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - monotonicNow());
        timer_->start(std::max<int>(0, static_cast<int>(left.count())));
    } else {
        timer_->stop();
    }
    if (group && !group->empty())
        session_.answer(ExerciseSession::Played {std::move(*group), device_});
}
