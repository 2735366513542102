// The exercise as a model, without a single widget: the question cycle,
// the modes, the verdict and score, the statistics and weights, the one entry
// point for answers and the playback's guards, driven by scripts of steps.
#include "ManualClock.h"
#include "RecordingMessageBoxes.h"
#include "RecordingMidiService.h"

#include "exercise/ExerciseHost.h"
#include "exercise/ExerciseSession.h"
#include "exercise/ExerciseState.h"
#include "exercise/MistakeWeights.h"
#include "exercise/PlayedNoteSource.h"
#include "exercise/Waits.h"
#include "midi/Midi_interface.h"

#include <QTest>
#include <QTimer>

#include <chrono>
#include <deque>
#include <memory>
#include <utility>

namespace {

// Stands in for the window that holds an exercise: placing does nothing, so the session runs with
// no widget behind it.
class NoHost : public ExerciseHost {
public:
    void placeExercise(const ExerciseVocabulary &, QWidget *) override {}
    bool isQuitting() const override { return quitting; }
    bool quitting = false;
};

// Four answers; question k sounds note 60 + k (then 72 + k after a pause
// when it plays two notes) and answer k is right for it. Played notes 60 to
// 63 answer 0 to 3. In practice mode answer k sounds note 90 + k.
class FourAnswers : public ExerciseSession::Exercise {
public:
    // The exercise owns its session while the session calls back into the exercise, so this is
    // filled in by Rig once both ends can exist.
    std::unique_ptr<ExerciseSession> session;
    std::deque<int> draws; // the questions New draws, in order
    // Stays -1 until the first draw. No answer index equals it, and revealText() gives an empty
    // text for it.
    int question = -1;
    bool twoNotes = false;
    ExerciseSession::PauseKind pause = ExerciseSession::PauseKind::WithEvents;
    // What the verdict and the answer shown were as each playback began.
    QStringList seenAtPlayback;
    // Filled by pressAnswer(), which the session calls for a played note it has recognised. The
    // script's answerK steps go straight to the session and leave no entry here.
    QStringList presses;
    // Run right after each note of a two-note question.
    ExerciseSession::NotePlayed notePlayed;

    void askNew() override { session->askQuestion(); }
    // The empty queue is checked before startNewQuestion(), so a New with nothing left to draw
    // leaves the current question and the score as they were.
    bool drawQuestion() override
    {
        if (draws.empty())
            return false;
        session->startNewQuestion();
        question = draws.front();
        draws.pop_front();
        return true;
    }
    void playQuestion() override
    {
        // Recorded before the first note, so a test can tell whether the previous verdict was
        // still up when the next question began to sound.
        seenAtPlayback << shown(*session);
        if (!twoNotes) {
            session->playNote(60 + question);
            return;
        }
        // Place 0 gives 60 + question and place 1 gives 72 + question, so question 1 sounds 61 and
        // 73. The question is read when a place is asked for, not when the playback starts: an old
        // playback that went on after a new draw would sound the new question's second note.
        const auto next = [this](int place) { return std::optional<int>((place == 0 ? 60 : 72) + question); };
        session->play(2, next, ExerciseSession::Spacing::Between, pause, notePlayed);
    }
    QString revealText() const override { return question < 0 ? QString() : QStringLiteral("Answer %1").arg(question); }
    double revealPointSize() const override { return 12; }
    void playCandidate(int index) override { session->playNote(90 + index); }
    std::optional<ExerciseSession::Verdict> judge(int index) override
    {
        // The pair names the entry asked and the entry it was taken for. The statistics and
        // weights are kept by it: question 0 answered with 2 gives {0, 2}.
        return ExerciseSession::Verdict {index == question, 1, {{question, index}}};
    }
    std::optional<ExerciseSession::Recognised> recognise(const ExerciseSession::Played &played) const override
    {
        // A single note from 60 to 63 is an answer, so 61 gives answer 1. A chord, or a note
        // outside that range such as 70, is no answer and leaves an open question open.
        const std::vector<int> &notes = played.notes;
        if (notes.size() != 1 || notes.front() < 60 || notes.front() > 63)
            return std::nullopt;
        return ExerciseSession::Recognised {notes.front() - 60, {}};
    }
    // C major under middle C, for a context.
    std::optional<ExerciseSession::QuestionKey> questionKey() const override
    {
        return ExerciseSession::QuestionKey {{0, false}, 60};
    }
    void pressAnswer(int index) override
    {
        // Noted before the session judges it, so a press that comes too late to count is still
        // listed.
        presses << QString::number(index);
        session->answer(ExerciseSession::Press {index});
    }

    static QString shown(const ExerciseSession &s)
    {
        // Indexed by the verdict's numeric value, so the order here must follow the order of the
        // enum. An empty answer text is written as a dash too, which keeps both halves visible in
        // the tables.
        static const char *const verdicts[] = {"-", "Right!", "Wrong!"};
        return QStringLiteral("%1 %2").arg(
            verdicts[static_cast<int>(s.verdict())], s.shownAnswer().isEmpty() ? QStringLiteral("-") : s.shownAnswer());
    }
};

// One complete session with its recording output, hand-moved clock and fake exercise. A test sets
// the draws, runs a script of steps, then compares score(), notes() and what is shown.
struct Rig {
    explicit Rig(const ExerciseSession::Rules &rules = {})
    {
        midi.ToggleMidiOut();
        // Drops whatever switching the output sent, so that notes() starts out empty.
        service.clear();
        exercise.session = std::make_unique<ExerciseSession>(exercise, state, midi, host, clock, rules);
        session().setAutoNew(false);
        // With no pause, the next question has been asked by the time the answering step returns,
        // and the Auto NEW cases can check their results straight after the script.
        session().setAutoNewPause(0);
    }
    ExerciseSession &session() { return *exercise.session; }

    // Runs a script of steps separated by spaces: new, repeat, reveal,
    // reset, test, practice, hide, autonew, answerK (a press of answer K),
    // playN (note N played as one answer), wait (the clock moves 2 s).
    void run(const QString &script)
    {
        // Each step returns before the next one starts. The number is the tail of the word:
        // answer2 is cut after 6 characters and gives 2, play61 after 4 and gives 61. A tail that
        // is not a number reads as 0.
        for (const QString &step : script.split(' ', Qt::SkipEmptyParts)) {
            if (step == "new")
                session().newQuestion();
            else if (step == "repeat")
                session().repeat();
            else if (step == "reveal")
                session().reveal();
            else if (step == "reset")
                session().reset();
            else if (step == "test")
                session().setTestMode(true);
            else if (step == "practice")
                session().setTestMode(false);
            else if (step == "hide")
                session().setAnswersHidden(true);
            else if (step == "autonew")
                session().setAutoNew(true);
            else if (step == "wait")
                clock.advance(2);
            else if (step.startsWith("answer"))
                session().answer(ExerciseSession::Press {step.mid(6).toInt()});
            else if (step.startsWith("play"))
                session().answer(ExerciseSession::Played {{step.mid(4).toInt()}});
            else
                QFAIL(qPrintable("unknown step " + step));
        }
    }

    // The notes sent, in order.
    QString notes() const
    {
        // The status is in the lowest byte of a packed message and the note in the byte above it.
        // Masking with 0xf0 drops the channel, so a drone's notes on another channel are listed as
        // well. For example, 0x403c90 is a note-on for 0x3c, note 60.
        QStringList list;
        for (std::uint32_t packed : service.sent())
            if ((packed & 0xf0) == 0x90)
                list << QString::number((packed >> 8) & 0x7f);
        return list.join(' ');
    }
    QString score()
    {
        const Score &s = session().score();
        return QStringLiteral("%1/%2/%3/%4").arg(s.questions).arg(s.answers).arg(s.right).arg(s.percentage);
    }

    // The order of these members matters. The service and the boxes must exist before midi is
    // built on them, and the exercise comes last so that its session is destroyed first, while the
    // MIDI interface, host, clock and state it was given are still there.
    RecordingMidiService service;
    RecordingMessageBoxes boxes;
    Midi_interface midi {service, boxes};
    NoHost host;
    ManualClock clock;
    ExerciseState state;
    FourAnswers exercise;
};

} // namespace

// A test with a _data twin runs once for each row of its table. A new Rig is made in each run, so
// no score, weight or verdict carries over from one row to the next.
class TestExerciseSession : public QObject {
    Q_OBJECT

private slots:
    void cycle_data();
    void cycle();
    void droneSoundsWhileHeld_data();
    void droneSoundsWhileHeld();
    void autoNew_data();
    void autoNew();
    void statisticsAndWeights_data();
    void statisticsAndWeights();
    void playedNotesWaitWhileInputIsHeldBack();
    void aNewDuringAPauseCountsOnlyItsOwnQuestion();
    void stoppingABlockingPlaybackKeepsTheQuestion();
    void aClosedSessionTakesNoPlayedNotes();
    void notesHeardWhileTheProgramSounds_data();
    void notesHeardWhileTheProgramSounds();
};

void TestExerciseSession::cycle_data()
{
    // clang-format off
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("score"); // questions/answers/right/percentage
    QTest::addColumn<QString>("shown"); // verdict and answer
    QTest::addColumn<bool>("canRepeat");
    QTest::addColumn<bool>("canReveal");
    // True whenever no question is waiting to be judged, which takes in the time before the first
    // question, after a reset and in practice mode, not just after an answer.
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("played"); // what the played line says

    // Questions are drawn 0, 1, 2, 3 in that order.
    QTest::newRow("nothing yet") << "" << "0/0/0/0" << "- -" << false << false << true << "" << "";
    QTest::newRow("a question opens") << "new" << "1/0/0/0" << "- -" << true << false << false << "60" << "";
    QTest::newRow("right") << "new answer0" << "1/1/1/100" << "Right! Answer 0" << true << false << true << "60"
                           << "";
    QTest::newRow("wrong") << "new answer2" << "1/1/0/0" << "Wrong! Answer 0" << true << false << true << "60" << "";
    QTest::newRow("a second answer counts nothing")
        << "new answer0 answer1" << "1/1/1/100" << "Right! Answer 0" << true << false << true << "60" << "";
    QTest::newRow("no question, no verdict") << "answer0" << "0/0/0/0" << "- -" << false << false << true << ""
                                             << "";
    // The percentage is worked out when an answer is judged: 1 right of 1 asked gave 100, and that
    // stays although 2 questions have now been asked.
    QTest::newRow("asking clears the verdict, the percentage waits for the answer")
        << "new answer0 new" << "2/1/1/100" << "- -" << true << false << false << "60 61" << "";
    // The third question is 2, so answer0 is wrong: 2 right of 3 asked is 66.67 %, shown as 66.
    QTest::newRow("the percentage rounds down")
        << "new answer0 new answer1 new answer0" << "3/3/2/66" << "Wrong! Answer 2" << true << false << true
        << "60 61 62" << "";
    // The percentage is taken over the questions asked, not over the answers given: 1 right of 2
    // asked is 50, though the one answer was right.
    QTest::newRow("an unanswered question is not judged by the next")
        << "new new answer1" << "2/1/1/50" << "Right! Answer 1" << true << false << true << "60 61" << "";
    QTest::newRow("repeat plays the question again")
        << "new repeat" << "1/0/0/0" << "- -" << true << false << false << "60 60" << "";
    // reveal() shows the answer although canReveal() is false in test mode, and the question stays
    // open: answered is still false.
    QTest::newRow("reveal shows the answer of an open question")
        << "new reveal" << "1/0/0/0" << "- Answer 0" << true << false << false << "60" << "";
    QTest::newRow("hidden answers") << "hide new answer0 reveal" << "1/1/1/100" << "Right! -" << true << false << true
                                    << "60" << "";
    // Clears the score and closes the open question, but the question itself is kept and can still
    // be repeated.
    QTest::newRow("reset") << "new answer0 new reset" << "0/0/0/0" << "- -" << true << false << true << "60 61" << "";
    // The practice presses sound 90 + 2 = 92 and 90 + 3 = 93, the first of them before there is a
    // question. The 60 between them is question 0.
    QTest::newRow("practice plays candidates and counts nothing")
        << "practice answer2 new answer3" << "0/0/0/0" << "- -" << true << true << true << "92 60 93" << "";
    QTest::newRow("practice clears the verdict, test closes Reveal")
        << "new answer0 practice" << "1/1/1/100" << "- -" << true << true << true << "60" << "";
    // A question asked in practice does not open for judging when test mode comes back: it can be
    // repeated, but it counts as answered.
    QTest::newRow("back to test") << "practice new test" << "0/0/0/0" << "- -" << true << false << true << "60" << "";
    // Note 61 stands for answer 61 - 60 = 1, which is wrong for question 0. The note is named as
    // well as judged.
    QTest::newRow("a played note answers as its press")
        << "new play61" << "1/1/0/0" << "Wrong! Answer 0" << true << false << true << "60" << "You played C#";
    QTest::newRow("a played note that is no answer counts nothing")
        << "new play70" << "1/0/0/0" << "- -" << true << false << false << "60"
        << "You played A#: not one of the answers";
    // The note is one of the answers, yet in practice it gives no verdict and does not sound the
    // candidate: the list of notes stays empty.
    QTest::newRow("played in practice: only named")
        << "practice play61" << "0/0/0/0" << "- -" << false << true << true << "" << "You played C#";
    // clang-format on
}

void TestExerciseSession::cycle()
{
    QFETCH(QString, script);
    Rig rig;
    // More draws than any script in the table uses, so New does not run out here.
    rig.exercise.draws = {0, 1, 2, 3};
    rig.run(script);
    QTEST(rig.score(), "score");
    QTEST(FourAnswers::shown(rig.session()), "shown");
    QTEST(rig.session().canRepeat(), "canRepeat");
    QTEST(rig.session().canReveal(), "canReveal");
    QTEST(rig.session().answered(), "answered");
    QTEST(rig.notes(), "notes");
    QTEST(rig.session().playedText(), "played");
    QVERIFY(rig.boxes.boxes.empty());
}

void TestExerciseSession::autoNew_data()
{
    // clang-format off
    QTest::addColumn<bool>("keepsVerdict");
    QTest::addColumn<bool>("revealsAfterScore");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QStringList>("seenAtPlayback");

    QTest::newRow("off: no next question") << false << false << "new answer0" << "1/1/1/100" << QStringList {"- -"};
    QTest::newRow("the next question, verdict cleared")
        << false << false << "autonew new answer0" << "2/1/1/100" << QStringList {"- -", "- -"};
    // The second entry is recorded as question 1 begins to sound, and it still shows the verdict
    // on question 0.
    QTest::newRow("the next question under the verdict")
        << true << false << "autonew new answer1" << "2/1/0/0" << QStringList {"- -", "Wrong! Answer 0"};
    QTest::newRow("revealed after the score, the same")
        << true << true << "autonew new answer0" << "2/1/1/100" << QStringList {"- -", "Right! Answer 0"};
    // The second answer makes Auto NEW ask again, but the queue is empty: the count stays at 2 and
    // there is no third playback.
    QTest::newRow("until nothing is left to ask")
        << false << false << "autonew new answer0 answer1" << "2/2/2/100" << QStringList {"- -", "- -"};
    // clang-format on
}

void TestExerciseSession::autoNew()
{
    QFETCH(bool, keepsVerdict);
    QFETCH(bool, revealsAfterScore);
    QFETCH(QString, script);
    Rig rig({.keepsVerdictUnderAutoNew = keepsVerdict, .revealsAfterScore = revealsAfterScore});
    // One question for the script's own New and one for Auto NEW.
    rig.exercise.draws = {0, 1};
    rig.run(script);
    QTEST(rig.score(), "score");
    QTEST(rig.exercise.seenAtPlayback, "seenAtPlayback");
}

void TestExerciseSession::statisticsAndWeights_data()
{
    // clang-format off
    QTest::addColumn<QString>("script");
    // Entry by entry 0 to 3: asked, answered, right, weight.
    QTest::addColumn<QString>("entries");
    // In seconds by the manual clock; -1 means that no time was recorded, which is not the same as
    // an answer after 0 seconds.
    QTest::addColumn<double>("medianOfEntry0");

    QTest::newRow("right") << "new wait answer0" << "1 1 1 1, 0 0 0 1, 0 0 0 1, 0 0 0 1" << 2.0;
    // The entry asked weighs 2 more, the one it was taken for 1 more.
    QTest::newRow("taken for another") << "new answer2" << "1 0 0 3, 0 0 0 1, 0 1 0 2, 0 0 0 1" << 0.0;
    // Two waits of 2 s make 4 s. The time goes to entry 0, which was asked, while the answer is
    // counted under entry 3, which was named. The weights go from 1 to 3 for entry 0 and from 1 to
    // 2 for entry 3.
    QTest::newRow("played") << "new wait wait play63" << "1 0 0 3, 0 0 0 1, 0 0 0 1, 0 1 0 2" << 4.0;
    QTest::newRow("practice counts nothing") << "practice new answer2" << "0 0 0 1, 0 0 0 1, 0 0 0 1, 0 0 0 1"
                                             << -1.0;
    QTest::newRow("reset forgets statistics and weights")
        << "new answer2 reset" << "0 0 0 1, 0 0 0 1, 0 0 0 1, 0 0 0 1" << -1.0;
    // clang-format on
}

void TestExerciseSession::statisticsAndWeights()
{
    QFETCH(QString, script);
    Rig rig;
    rig.exercise.draws = {0};
    int refreshed = 0;
    connect(&rig.session(), &ExerciseSession::statisticsChanged, [&refreshed] { ++refreshed; });
    rig.run(script);
    QStringList entries;
    const RunStatistics &statistics = rig.session().statistics();
    for (int e = 0; e < 4; ++e)
        entries << QStringLiteral("%1 %2 %3 %4")
                       .arg(statistics.asked(e))
                       .arg(statistics.answered(e))
                       .arg(statistics.right(e))
                       .arg(rig.session().weights().weight(e));
    QTEST(entries.join(", "), "entries");
    QTEST(statistics.medianSeconds(0).value_or(-1), "medianOfEntry0");
    // The statistics window follows every change.
    QCOMPARE(refreshed > 0, !script.startsWith("practice"));
}

void TestExerciseSession::playedNotesWaitWhileInputIsHeldBack()
{
    Rig rig;
    rig.exercise.draws = {1};
    rig.run("new");
    {
        // Lives until the end of the block, and input flows again once it is destroyed. Both notes
        // must be kept until then, neither named nor judged.
        const InputHold hold;
        rig.run("play60 play61");
        QCOMPARE(rig.session().playedText(), QString());
        QCOMPARE(rig.score(), QStringLiteral("1/0/0/0"));
    }
    // Once input flows again, in the order played: the first is judged,
    // the second finds the question answered.
    QTRY_COMPARE(rig.exercise.presses, (QStringList {"0", "1"}));
    QCOMPARE(rig.session().playedText(), QStringLiteral("You played C#"));
    // This score also proves the order. Question 1 is open, so 60 is wrong and 61 would be right:
    // had 61 been taken first, the score would be 1/1/1/100.
    QCOMPARE(rig.score(), QStringLiteral("1/1/0/0"));
}

void TestExerciseSession::aNewDuringAPauseCountsOnlyItsOwnQuestion()
{
    Rig rig;
    rig.exercise.draws = {0, 1};
    rig.exercise.twoNotes = true;
    // Must be well over the 10 ms of the timer below, so that the second New arrives while the
    // first playback is still in its pause.
    rig.session().setTimingPause(300);
    // Asked again while the first question's pause runs.
    QTimer::singleShot(10, &rig.session(), [&rig] { rig.run("new"); });
    // The timer fires inside this call, since the pause handles events. The second question is
    // therefore asked and played in full before the first New returns.
    rig.run("new");
    // The first playback stops at its pause; the second plays whole.
    QCOMPARE(rig.notes(), QStringLiteral("60 61 73"));
    // Two questions were drawn but one counts: the first was replaced before its playback was
    // finished. Compare a playback that is stopped, whose question does count.
    QCOMPARE(rig.score(), QStringLiteral("1/0/0/0"));
    rig.run("answer1");
    QCOMPARE(rig.score(), QStringLiteral("1/1/1/100"));
}

void TestExerciseSession::stoppingABlockingPlaybackKeepsTheQuestion()
{
    Rig rig;
    rig.exercise.draws = {2};
    rig.exercise.twoNotes = true;
    rig.exercise.pause = ExerciseSession::PauseKind::Blocking;
    // Far longer than the test should take. If stopping did not cut the pause short, the test
    // would hang here for a minute.
    rig.session().setTimingPause(60000);
    int holders = 0;
    // The session asks for a holder when a blocking playback begins. Any object serves in this
    // test, which counts the requests and expects one for the whole playback.
    rig.session().setInputHolder([&holders] {
        ++holders;
        return std::make_unique<QObject>();
    });
    QTimer::singleShot(10, &rig.session(), [&rig] { rig.session().stopPlayback(); });
    rig.run("new");
    QCOMPARE(rig.notes(), QStringLiteral("62"));
    QCOMPARE(holders, 1);
    QCOMPARE(rig.score(), QStringLiteral("1/0/0/0"));
    // Both marks must be there although the playback was cut short in its pause.
    QCOMPARE(rig.service.sequenceMarks, (std::vector<RecordingMidiService::SequenceMark> {{true, 0}, {false, 1}}));
    // The second note, 74, was not heard, yet the question is open and is judged as usual.
    rig.run("answer2");
    QCOMPARE(rig.score(), QStringLiteral("1/1/1/100"));
}

void TestExerciseSession::aClosedSessionTakesNoPlayedNotes()
{
    Rig rig;
    rig.exercise.draws = {0, 1};
    rig.exercise.twoNotes = true;
    rig.exercise.pause = ExerciseSession::PauseKind::Blocking;
    rig.session().setTimingPause(60000);
    QTimer::singleShot(10, &rig.session(), [&rig] { rig.session().close(); });
    rig.run("new");
    // Closed in the pause: the playback ends at once and counts nothing.
    QCOMPARE(rig.notes(), QStringLiteral("60"));
    // Unlike a stop, closing in the middle of a playback leaves the question uncounted.
    QCOMPARE(rig.score(), QStringLiteral("0/0/0/0"));
    // A guard taken on a closed session reports at once that it is not alive.
    QVERIFY(!ExerciseSession::Guard(rig.session()).alive());
    rig.run("play60");
    QCOMPARE(rig.session().playedText(), QString());
}

void TestExerciseSession::notesHeardWhileTheProgramSounds_data()
{
    // clang-format off
    QTest::addColumn<bool>("voice");
    QTest::addColumn<bool>("twoNotes"); // the second 0.3 s after the first
    QTest::addColumn<double>("onset"); // s after the question's first note
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("played");

    // The onset decides, not the end of the note. A single question note sounds at 0 and may be
    // heard for about 1 s, so the rows at 0.95 and 1.05 lie just on either side of the limit.
    QTest::newRow("sung while the note sounds: its echo") << true << false << 0.5 << "1/0/0/0" << "";
    QTest::newRow("sung in the release") << true << false << 0.95 << "1/0/0/0" << "";
    QTest::newRow("sung after the release") << true << false << 1.05 << "1/1/1/100" << "You sang C";
    // The same onset as in the first row, but a keyboard cannot pick up the speakers, so the note
    // is judged while the question still sounds.
    QTest::newRow("a keyboard is heard at once") << false << false << 0.5 << "1/1/1/100" << "You played C";
    QTest::newRow("sung in the pause between two notes") << true << true << 0.2 << "1/0/0/0" << "";
    // The second note sounds at 0.3, which moves the end of the release to about 1.3: 1.2 is still
    // too early, and 1.35 in the next row is late enough. Measured from the first note, 1.2 would
    // have counted.
    QTest::newRow("the release runs from the last note") << true << true << 1.2 << "1/0/0/0" << "";
    QTest::newRow("sung after the last note's release") << true << true << 1.35 << "1/1/1/100" << "You sang C";
    // clang-format on
}

// The program's notes come back through the speakers into the microphone:
// sung notes that begin while they may be heard are no answer. The clock is
// the session's; the onsets lie well ahead of the steady clock, so that
// nothing is taken for a note played before the question was drawn.
void TestExerciseSession::notesHeardWhileTheProgramSounds()
{
    QFETCH(bool, voice);
    QFETCH(bool, twoNotes);
    QFETCH(double, onset);
    QFETCH(QString, score);
    QFETCH(QString, played);
    Rig rig;
    const auto steady = std::chrono::steady_clock::now().time_since_epoch();
    rig.clock.now = std::chrono::duration<double>(steady).count() + 10;
    const double asked = rig.clock.now;
    PlayedNoteSource source(
        rig.session(), nullptr, voice ? ExerciseSession::Device::Voice : ExerciseSession::Device::Keyboard);
    rig.exercise.draws = {0};
    rig.exercise.twoNotes = twoNotes;
    // Called after each note of a two-note question. The exchange lets the first call move the
    // clock by 0.3 s and later calls do nothing, so the second note sounds at asked + 0.3. A
    // one-note question does not use it, and its clock stays put.
    rig.exercise.notePlayed = [&rig, first = true]() mutable {
        if (std::exchange(first, false))
            rig.clock.advance(0.3);
    };
    rig.run("new");

    // Turns seconds after the question into the time type that the note source takes, counted from
    // the same zero as the session's clock.
    const auto at = [asked](double seconds) {
        return std::chrono::duration_cast<NoteGrouper::Time>(std::chrono::duration<double>(asked + seconds));
    };
    source.noteOn(60, at(onset));
    // The 0.4 s hold carries a note begun at 0.95 past the end of the release, and it must still
    // be ignored. The checks follow without a wait, so the note has to be dealt with by the time
    // this returns.
    source.noteOff(60, at(onset + 0.4));
    QCOMPARE(rig.score(), score);
    QCOMPARE(rig.session().playedText(), played);
}

// A microphone hears the drone for as long as it is held, after the
// question's own notes have died away; once it ends, only its release.
void TestExerciseSession::droneSoundsWhileHeld_data()
{
    // clang-format off
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("heldOn"); // sounds long after the question
    QTest::newRow("held")                << ""      << true;
    QTest::newRow("Stop noise!")         << "stop"  << false;
    QTest::newRow("context set to None") << "none"  << false;
    QTest::newRow("closed")              << "close" << false;
    // clang-format on
}

void TestExerciseSession::droneSoundsWhileHeld()
{
    QFETCH(QString, ending);
    QFETCH(bool, heldOn);
    Rig rig;
    rig.exercise.draws = {1, 2};
    rig.session().setContext(KeyContext::Kind::Drone, KeyContext::When::EveryQuestion);
    rig.session().setContextBeat(0);
    rig.run("new");
    // The drone comes first, with its tonic 36, a C two octaves below 60, and its fifth 36 + 7 =
    // 43. Then question 1 sounds 61.
    QCOMPARE(rig.notes(), QStringLiteral("36 43 61"));
    if (ending == "stop")
        rig.session().stopPlayback();
    else if (ending == "none")
        rig.session().setContext(KeyContext::Kind::None, KeyContext::When::EveryQuestion);
    else if (ending == "close")
        rig.session().close();
    const double now = rig.clock.seconds();
    // True in all rows, even after a stop or a close: the clock has not moved since the notes
    // sounded, so their release is still running.
    QVERIFY(rig.session().soundsAt(now));
    // Ten releases later the question's note has long died away, so a sound reported here can come
    // from nothing but a drone still held.
    QCOMPARE(rig.session().soundsAt(now + 10 * ExerciseSession::release), heldOn);
}

// Runs without a GUI application, as no widget is made here, but still with the event loop that
// the timers in these tests depend on.
QTEST_GUILESS_MAIN(TestExerciseSession)
#include "test_exercise_session.moc"
