#include "exercise/ExerciseSession.h"

#include "exercise/Beat.h"
#include "exercise/ExerciseClock.h"
#include "exercise/ExerciseHost.h"
#include "exercise/ExerciseState.h"
#include "exercise/NoteGrouper.h"
#include "exercise/PitchNames.h"
#include "exercise/Waits.h"
#include "midi/Midi_interface.h"
#include "midi/message/ShortMessage.h"

#include <QScopeGuard>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

// How often notes played during a blocking pause look whether it is over.
constexpr int heldBackPollMs = 5;
// More groups than anyone plays while a question sounds: what a flood of
// MIDI plays meanwhile beyond them is let go, not kept to be answered later.
constexpr std::size_t mostHeldBack = 64;

// The context sets the key without being taken for the question: it sounds
// softer, and the drone softer still, under it.
constexpr double cadenceLoudness = 0.6;
constexpr double droneLoudness = 0.45;
// The drone is held for as long as the question lasts: a sustained General
// MIDI instrument (String Ensemble 1), on a channel of its own.
constexpr int droneProgram = 48;
constexpr int droneChannel = 2;
constexpr int droneChannelBeside = 3; // where the question plays on channel 2

int softer(int velocity, double loudness) { return std::max(1, static_cast<int>(velocity * loudness + 0.5)); }

// A group past the grouper's bound holds only its first notes: the ellipsis
// says there were more.
QString noteNames(const std::vector<int> &notes)
{
    QStringList names;
    for (int note : notes)
        names << PitchNames::name(note);
    if (NoteGrouper::answersNothing(notes))
        names << QString(QChar(0x2026));
    return names.join(QLatin1Char(' '));
}

} // namespace

ExerciseSession::Guard::Guard(const ExerciseSession &session)
    : session_(&session), host_(session.host_), question_(session.state_.serial)
{
}

bool ExerciseSession::Guard::alive() const
{
    // A closed window is deleted only when the event loop comes round to
    // it, which may be after the wait has returned: its session counts as
    // gone from the close on. The host is asked only while the session
    // exists: a program that is going away takes its windows with it.
    return session_ && !session_->closed_ && !host_.isQuitting();
}

bool ExerciseSession::Guard::sameQuestion() const { return alive() && session_->state_.serial == question_; }

ExerciseSession::ExerciseSession(Exercise &exercise, ExerciseState &state, Midi_interface &midi, ExerciseHost &host,
    ExerciseClock &clock, const Rules &rules, QObject *parent)
    : QObject(parent), exercise_(exercise), state_(state), midi_(midi), host_(host), clock_(clock), rules_(rules),
      shownPointSize_(rules.answerPointSize), heldBackTimer_(new QTimer(this))
{
    heldBackTimer_->setInterval(heldBackPollMs);
    connect(heldBackTimer_, &QTimer::timeout, this, &ExerciseSession::takeHeldBack);
}

ExerciseSession::~ExerciseSession() = default;

void ExerciseSession::show() { emit changed(); }

void ExerciseSession::setTestMode(bool test)
{
    testMode_ = test;
    canReveal_ = !test;
    if (!test) {
        verdict_ = Shown::Nothing;
        shownAnswer_.clear();
    }
    show();
}

void ExerciseSession::setAutoNew(bool ticked) { autoNew_ = ticked; }
void ExerciseSession::setAutoNewPause(int milliseconds) { autoNewPauseMs_ = milliseconds; }
void ExerciseSession::setAnswersHidden(bool hidden) { answersHidden_ = hidden; }
void ExerciseSession::setFavourMistakes(bool favour) { favourMistakes_ = favour; }
void ExerciseSession::setTimingPause(int milliseconds) { timingPauseMs_ = milliseconds; }

bool ExerciseSession::answered() const { return state_.answered; }
const RunStatistics &ExerciseSession::statistics() const { return state_.statistics; }
const MistakeWeights &ExerciseSession::weights() const { return state_.weights; }

void ExerciseSession::newQuestion() { exercise_.askNew(); }

void ExerciseSession::askQuestion()
{
    beginQuestionOpening();
    if (!exercise_.drawQuestion())
        return;
    // A New run during the playback's pauses asks, plays and counts its own
    // question; this one then ends without counting the question it lost.
    const Guard guard(*this);
    // A question whose context "Stop noise!" ended is asked unheard: Repeat
    // plays it.
    if (playContext(KeyContext::Rule::Event::New))
        exercise_.playQuestion();
    if (!guard.sameQuestion())
        return;
    beginQuestionClosing();
}

void ExerciseSession::repeat()
{
    if (playContext(KeyContext::Rule::Event::Repeat))
        exercise_.playQuestion();
}

void ExerciseSession::setContext(KeyContext::Kind kind, KeyContext::When when)
{
    contextKind_ = kind;
    contextRule_ = KeyContext::Rule(when);
    endDrone();
}

bool ExerciseSession::playContext(KeyContext::Rule::Event event)
{
    // The drone lasts as long as the question's notes, which a new one ends.
    if (event == KeyContext::Rule::Event::New)
        endDrone();
    if (contextKind_ == KeyContext::Kind::None)
        return true;
    const std::optional<QuestionKey> where = exercise_.questionKey();
    if (!where || !contextRule_.sounds(event, where->key))
        return true;
    const Guard guard(*this);
    contextSounding_ = true;
    contextStopped_ = false;
    show();
    const bool sameQuestion = contextKind_ == KeyContext::Kind::Cadence ? playCadence(*where) : playDrone(*where);
    if (!guard.alive())
        return false;
    contextSounding_ = false;
    // Keys played during the context (held back with the clicks) are no
    // answer to the question that follows.
    heldBack_.clear();
    emit questionStarted();
    show();
    return sameQuestion && !contextStopped_;
}

bool ExerciseSession::playCadence(const QuestionKey &where)
{
    const std::vector<KeyContext::Chord> chords = KeyContext::cadence(where.key, where.lowest);
    const int channel = midi_.MidiChannel;
    const int velocity = softer(midi_.NoteVelocity, cadenceLoudness);
    // Each chord ends as the next begins, and the last after its beat, which
    // a beat's rest then parts from the question; also when the window goes
    // meanwhile: the midi interface outlives it.
    Midi_interface &midi = midi_;
    std::vector<int> sounding;
    const auto release = [&midi, &sounding, channel] {
        for (int note : sounding)
            midi.SendShortMessage(ShortMessage::NoteOff + channel - 1, note, 0);
        sounding.clear();
    };
    const auto released = qScopeGuard(release);
    const std::size_t size = chords.front().size();
    const auto next = [&](int place) {
        const auto at = static_cast<std::size_t>(place);
        if (at % size == 0)
            release();
        sounding.push_back(chords[at / size][at % size]);
        return std::optional<int>(sounding.back());
    };
    const auto noteOn = [&midi, channel, velocity](int note) { midi.NoteOn(channel, note, velocity); };
    return play(static_cast<int>(chords.size() * size), next, Spacing::AfterEach, PauseKind::Blocking, {},
        {.noteOn = noteOn,
            .together = static_cast<int>(size),
            .pause = contextBeatMs_ / 1000.0,
            .restAfter = contextBeatMs_ / 1000.0,
            .rest = release});
}

bool ExerciseSession::playDrone(const QuestionKey &where)
{
    // A Repeat strikes the drone anew.
    endDrone();
    const std::vector<int> notes = KeyContext::drone(where.key, where.lowest);
    droneChannel_ = midi_.MidiChannel == droneChannel ? droneChannelBeside : droneChannel;
    midi_.SelectInstrument(droneChannel_, droneProgram, 0, 0);
    const int velocity = softer(midi_.NoteVelocity, droneLoudness);
    const auto next = [this, &notes](int place) {
        // A microphone hears the drone for as long as it is held: what a
        // voice begins meanwhile is not taken for the singer's.
        if (drone_.empty())
            soundBegins();
        drone_.push_back(notes[static_cast<std::size_t>(place)]);
        return std::optional<int>(drone_.back());
    };
    const auto noteOn = [this, velocity](int note) { midi_.NoteOn(droneChannel_, note, velocity); };
    return play(static_cast<int>(notes.size()), next, Spacing::AfterEach, PauseKind::Blocking, {},
        {.noteOn = noteOn, .together = static_cast<int>(notes.size()), .pause = contextBeatMs_ / 1000.0});
}

void ExerciseSession::endDrone()
{
    if (drone_.empty())
        return;
    for (int note : drone_)
        midi_.SendShortMessage(ShortMessage::NoteOff + droneChannel_ - 1, note, 0);
    drone_.clear();
    soundEnds();
}

void ExerciseSession::reveal()
{
    if (answersHidden_)
        return;
    shownPointSize_ = exercise_.revealPointSize();
    shownAnswer_ = exercise_.revealText();
    show();
}

void ExerciseSession::reset()
{
    score_ = {};
    verdict_ = Shown::Nothing;
    shownAnswer_.clear();
    state_.answered = true;
    state_.statistics.clear();
    state_.weights.clear();
    show();
    emit statisticsChanged();
}

void ExerciseSession::beginQuestionOpening()
{
    if (!(rules_.keepsVerdictUnderAutoNew && autoNew_))
        clearVerdictAndAnswer();
    if (!testMode_)
        canReveal_ = true;
    canRepeat_ = true;
    show();
}

void ExerciseSession::beginQuestionClosing()
{
    if (!testMode_)
        return;
    ++score_.questions;
    state_.answered = false;
    state_.playedAt = clock_.seconds();
    canReveal_ = false;
    show();
}

void ExerciseSession::clearVerdictAndAnswer()
{
    verdict_ = Shown::Nothing;
    shownAnswer_.clear();
    show();
}

void ExerciseSession::startNewQuestion()
{
    ++state_.serial;
    emit questionStarted();
}

void ExerciseSession::enableRepeatAndReveal()
{
    canRepeat_ = true;
    canReveal_ = true;
    show();
}

void ExerciseSession::closeQuestion() { state_.answered = true; }

void ExerciseSession::answer(const Answer &answer)
{
    if (const Press *press = std::get_if<Press>(&answer)) {
        answerPress(press->index);
        return;
    }
    if (closed_)
        return;
    if (heldBack_.size() < mostHeldBack)
        heldBack_.push_back(std::get<Played>(answer));
    takeHeldBack();
}

void ExerciseSession::answerPress(int index)
{
    if (!testMode_) {
        exercise_.playCandidate(index);
        return;
    }
    const std::optional<Verdict> verdict = exercise_.judge(index);
    if (!verdict || state_.answered)
        return;
    applyVerdict(*verdict);
}

void ExerciseSession::takeHeldBack()
{
    if (InputHeldBack()) {
        heldBackTimer_->start();
        return;
    }
    heldBackTimer_->stop();
    // An answer may wait (a verdict with Auto NEW): each group is taken off
    // the list before it is answered.
    const Guard guard(*this);
    while (guard.alive() && !heldBack_.empty() && !InputHeldBack()) {
        const Played played = std::move(heldBack_.front());
        heldBack_.pop_front();
        answerPlayed(played);
    }
    if (guard.alive() && !heldBack_.empty())
        heldBackTimer_->start();
}

void ExerciseSession::answerPlayed(const Played &played)
{
    const std::optional<Recognised> answer
        = NoteGrouper::answersNothing(played.notes) ? std::nullopt : exercise_.recognise(played);
    const QString names = noteNames(played.notes);
    playedText_ = played.device == Device::Voice ? tr("You sang %1").arg(names) : tr("You played %1").arg(names);
    if (!answer)
        playedText_ += tr(": not one of the answers");
    else if (!answer->name.isEmpty())
        playedText_ += QStringLiteral(": ") + answer->name;
    show();
    if (answer && testMode_)
        exercise_.pressAnswer(answer->index);
}

void ExerciseSession::applyVerdict(const Verdict &verdict)
{
    recordAnswers(verdict.answers);
    if (verdict.right)
        score_.right += verdict.rightAnswers;
    verdict_ = verdict.right ? Shown::Right : Shown::Wrong;
    show();
    if (!rules_.revealsAfterScore)
        reveal();
    ++score_.answers;
    state_.answered = true;
    if (score_.questions != 0)
        score_.percentage = Score::percentageOf(score_.right, score_.questions);
    show();
    if (rules_.revealsAfterScore)
        reveal();

    if (!autoNew_)
        return;
    if (!pauseWithEvents(autoNewPauseMs_ / 1000.0))
        return;
    newQuestion();
}

void ExerciseSession::recordAnswers(const std::vector<RunStatistics::Answer> &answers)
{
    state_.statistics.record(answers, clock_.seconds() - state_.playedAt);
    for (const RunStatistics::Answer &answer : answers)
        state_.weights.record(answer.asked, answer.answered);
    emit statisticsChanged();
}

void ExerciseSession::stopPlayback()
{
    if (contextSounding_)
        contextStopped_ = true;
    endDrone();
    if (playbackStop_)
        playbackStop_->stop();
}

void ExerciseSession::close()
{
    closed_ = true;
    stopPlayback();
}

bool ExerciseSession::pauseWithEvents(double seconds)
{
    const Guard guard(*this);
    PauseWithEvents(seconds);
    return guard.alive();
}

bool ExerciseSession::pauseBlocking(double seconds)
{
    const Guard guard(*this);
    PauseBlocking(seconds);
    return guard.alive();
}

void ExerciseSession::playNote(int note)
{
    const double now = clock_.seconds();
    if (now >= soundEnd_)
        soundStart_ = now;
    soundEnd_ = std::max(soundEnd_, now + release);
    midi_.NoteOn(midi_.MidiChannel, note, midi_.NoteVelocity);
}

bool ExerciseSession::play(int count, const NextNote &next, Spacing spacing, PauseKind kind, const NotePlayed &played,
    const Sounding &sounding)
{
    const QPointer<ExerciseSession> self(this);
    // Only a blocking playback holds input back and can be stopped.
    std::unique_ptr<QObject> input;
    PauseStop stop;
    PauseStop *const outer = playbackStop_;
    if (kind == PauseKind::Blocking) {
        if (inputHolder_)
            input = inputHolder_();
        playbackStop_ = &stop;
    }
    Beat beat;
    // The synthesizer keeps its latency while the sequence plays, so that
    // none of its gaps moves. The service outlives the session, which a
    // pause may delete.
    MidiService &service = midi_.service();
    service.sequenceStarts();
    const auto ends = qScopeGuard([&service] { service.sequenceEnds(); });
    soundBegins();
    // A pause must leave current the question that was current once the
    // note before it had sounded (the notes window starts its question as it
    // draws the first note).
    std::optional<Guard> guard(std::in_place, *this);
    bool alive = true;
    for (int i = 0; i < count && !stop.stopped(); ++i) {
        const std::optional<int> note = next(i);
        if (!note)
            break;
        if (sounding.noteOn)
            sounding.noteOn(*note);
        else
            playNote(*note);
        if (played)
            played();
        guard.emplace(*this);
        const bool last = i + 1 == count;
        const bool stepEnds = last || (i + 1) % sounding.together == 0;
        if (spacing == Spacing::Together || !stepEnds || (last && spacing == Spacing::Between))
            continue;
        pauseUntil(sounding.pause.value_or(timingPause()), stop, beat);
        alive = guard->sameQuestion();
        if (!alive)
            break;
    }
    if (alive && sounding.restAfter > 0 && !stop.stopped()) {
        if (sounding.rest)
            sounding.rest();
        pauseUntil(sounding.restAfter, stop, beat);
        alive = guard->sameQuestion();
    }
    if (self) { // the session may have been deleted meanwhile
        playbackStop_ = outer;
        soundEnds();
    }
    return alive;
}

void ExerciseSession::soundBegins()
{
    const double now = clock_.seconds();
    if (playbacks_++ == 0 && now >= soundEnd_)
        soundStart_ = now;
    soundEnd_ = std::numeric_limits<double>::infinity();
}

void ExerciseSession::soundEnds()
{
    if (--playbacks_ == 0)
        soundEnd_ = clock_.seconds() + release;
}

bool ExerciseSession::play(std::vector<int> notes, Spacing spacing, PauseKind kind)
{
    const auto next = [&notes](int place) { return std::optional<int>(notes[static_cast<std::size_t>(place)]); };
    return play(static_cast<int>(notes.size()), next, spacing, kind);
}
