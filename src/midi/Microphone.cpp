/*
 * Lists the sound server's microphones and turns what one of them hears into signals. The list is
 * read on a worker thread, which posts the result to take() on this object's own thread. Listening
 * goes through a PulseCapture, which calls wakeup_ when it has something; the socket notifier then
 * runs readEvents, which empties the capture's queue and emits heard and sung. A capture exists
 * exactly while listening, and the tolerance and sensitivity are kept here so that each new
 * capture can be given them.
 */
#include "midi/Microphone.h"

#include "midi/Midi_interface.h"
#include "midi/audio/AudioWait.h"
#include "midi/input/Wakeup.h"
#include "midi/voice/PulseCapture.h"
#include "midi/voice/PulseSources.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

constexpr const char *lookingText = QT_TRANSLATE_NOOP("Microphone", "Looking for microphones…");
constexpr const char *noServerText
    = QT_TRANSLATE_NOOP("Microphone", "No sound server runs, so no microphone can be heard.");
constexpr const char *noSourceText = QT_TRANSLATE_NOOP("Microphone", "The sound server has no microphone.");

QString translated(const char *text) { return QCoreApplication::translate("Microphone", text); }

// The steady clock does not jump when the system time is set, so note times stay in order.
std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

Microphone::Microphone(Midi_interface &midi, QObject *parent)
    : QObject(parent), midi_(midi), wakeup_(std::make_unique<Wakeup>()), whyEmpty_(translated(lookingText))
{
    // The notifier turns the wake-up's descriptor into a signal in this object's event loop, so
    // readEvents runs there and not in the capture's callback.
    notifier_ = new QSocketNotifier(wakeup_->fd(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &Microphone::readEvents);
}

Microphone::~Microphone()
{
    // The capture's callback holds a bare pointer to wakeup_, so the capture has to go first. The
    // thread must be joined too, as destroying a joinable std::thread ends the program.
    capture_.reset();
    if (reader_.joinable())
        reader_.join();
}

void Microphone::refreshSources()
{
    // Calls during a read are folded into one: three of them lead to a single further read,
    // started by take().
    if (reading_) {
        readAgain_ = true;
        return;
    }
    // The last thread has already posted its result, so this wait is short; assigning over a
    // joinable std::thread would end the program.
    if (reader_.joinable())
        reader_.join();
    reading_ = true;
    reader_ = std::thread([this] {
        const PulseSources read = PulseSources::read(AudioWait::Clock::now() + AudioWait::answerTime);
        // The destructor waits for this thread, so the object is there to
        // take the event (or drops it with itself).
        QMetaObject::invokeMethod(
            this, [this, read] { take(read); }, Qt::QueuedConnection);
    });
}

void Microphone::take(const PulseSources &read)
{
    // Cleared before the signal, so that a slot of sourcesChanged can ask for a new read at once.
    reading_ = false;
    sources_.clear();
    for (const PulseSources::Source &source : read.sources)
        sources_.push_back({QString::fromStdString(source.name), QString::fromStdString(source.description)});
    whyEmpty_ = read.empty == PulseSources::Empty::NoServer ? translated(noServerText)
        : read.empty == PulseSources::Empty::NoSource       ? translated(noSourceText)
                                                            : QString();
    emit sourcesChanged();
    if (std::exchange(readAgain_, false))
        refreshSources();
}

const std::vector<Microphone::Source> &Microphone::sources() const { return sources_; }

QString Microphone::whyEmpty() const { return sources_.empty() ? whyEmpty_ : QString(); }

void Microphone::setSource(const QString &name)
{
    if (name == source_)
        return;
    // Remembered so that listeningChanged tells only of a real change: going from one microphone
    // to another that starts well emits nothing.
    const bool was = listening();
    stop();
    // Stays empty when the start fails, so choosing the same name again gets past the test above
    // and makes a new attempt.
    source_.clear();
    if (!name.isEmpty()) {
        std::string error;
        const std::string server = name == QLatin1String(defaultName) ? std::string() : name.toStdString();
        capture_ = PulseCapture::start(
            server, [wakeup = wakeup_.get()] { wakeup->notify(); }, error);
        if (capture_) {
            capture_->setToleranceCents(toleranceCents_);
            capture_->setSensitivity(sensitivity_);
            source_ = name;
        } else {
            if (was)
                emit listeningChanged(false);
            midi_.showMessage(tr("The microphone \"%1\" cannot be heard (%2).")
                                  .arg(describe(name), QString::fromStdString(error))
                                  .toStdString());
            return;
        }
    }
    if (listening() != was)
        emit listeningChanged(listening());
}

// Leaves source_ and listeningChanged to the caller. A note still sounding gets its note-off here,
// since the capture can no longer send one; sung_ is emptied before the signal, so a nested call
// does not end the note twice.
void Microphone::stop()
{
    capture_.reset();
    wakeup_->clear();
    if (const std::optional<int> note = std::exchange(sung_, std::nullopt))
        emit sung(ShortMessage::noteOff(0, *note), nowNs());
}

void Microphone::readEvents()
{
    // Cleared before the queue is emptied: an event arriving during the loop then wakes this
    // method again, while clearing afterwards could lose it.
    wakeup_->clear();
    PulseCapture *const capture = capture_.get();
    VoiceEvent event;
    // A slot of a signal below may stop listening: the capture is gone then.
    while (capture && capture_.get() == capture && capture->events().pop(event)) {
        switch (event.kind) {
        case VoiceEvent::Heard: emit heard({event.voiced, event.note, event.cents, event.level}); break;
        case VoiceEvent::NoteOn:
            // Set before the signal, so that a slot which stops listening still gets the note-off
            // from stop().
            sung_ = event.note;
            emit sung(ShortMessage::noteOn(0, event.note, 100), event.timeNs);
            break;
        case VoiceEvent::NoteOff:
            sung_.reset();
            emit sung(ShortMessage::noteOff(0, event.note), event.timeNs);
            break;
        case VoiceEvent::Failed: {
            // The name and the reason are copied first, because stop() destroys the capture and
            // source_ is cleared after it.
            const QString lost = describe(source_);
            const QString why = QString::fromStdString(capture->failure());
            // A stream that never ran: the source was never heard.
            const bool heardBefore = capture->sampleRate() > 0;
            stop();
            source_.clear();
            emit listeningChanged(false);
            midi_.showMessage(
                (heardBefore ? tr("The microphone \"%1\" can no longer be heard (%2); Tonvera has stopped listening.")
                             : tr("The microphone \"%1\" cannot be heard (%2)."))
                    .arg(lost, why)
                    .toStdString());
            return;
        }
        }
    }
}

// Falls back on the bare name when the list does not hold it, for instance before the first read
// is done.
QString Microphone::describe(const QString &name) const
{
    if (name == QLatin1String(defaultName))
        return tr("Default microphone");
    const auto found
        = std::find_if(sources_.begin(), sources_.end(), [&](const Source &source) { return source.name == name; });
    return found != sources_.end() ? found->description : name;
}

QString Microphone::source() const { return source_; }

bool Microphone::listening() const { return capture_ != nullptr; }

void Microphone::setToleranceCents(int cents)
{
    // Only two values exist: 10 becomes 25 and 26 becomes 50. The comparison comes after the
    // rounding, so asking for 30 when 50 is set emits nothing.
    const int tolerance = cents <= 25 ? 25 : 50;
    if (tolerance == toleranceCents_)
        return;
    toleranceCents_ = tolerance;
    if (capture_)
        capture_->setToleranceCents(tolerance);
    emit settingsChanged();
}

int Microphone::toleranceCents() const { return toleranceCents_; }

void Microphone::setSensitivity(int percent)
{
    // Values outside the range are pulled in, not refused: 150 becomes 100.
    const int clamped = std::clamp(percent, 0, 100);
    if (clamped == sensitivity_)
        return;
    sensitivity_ = clamped;
    if (capture_)
        capture_->setSensitivity(clamped);
    emit settingsChanged();
}

int Microphone::sensitivity() const { return sensitivity_; }

// Only kept and announced here; sung notes go out with their octave whatever this says.
void Microphone::setIgnoreOctave(bool ignore)
{
    if (ignore == ignoreOctave_)
        return;
    ignoreOctave_ = ignore;
    emit settingsChanged();
}

bool Microphone::ignoreOctave() const { return ignoreOctave_; }
