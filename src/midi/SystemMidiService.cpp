/*
 * Presents the synthesizer and the system's MIDI ports as one numbered list of devices and
 * forwards each call to the side that owns the device or handle. Device 0 and handle 1 mean the
 * synthesizer; higher numbers are lowered by one before they reach SystemPorts. A caller counts
 * the devices first, since that takes the port list the names are read from, then opens one and
 * keeps its handle for sending and closing. Both back-ends are held by reference and must outlive
 * the service.
 */
#include "midi/SystemMidiService.h"

#include "midi/audio/UserText.h"
#include "midi/message/MidiErrors.h"
#include "midi/ports/SystemPorts.h"
#include "midi/synth/SynthEngine.h"

#include <QCoreApplication>

namespace {

// lupdate can't extract a text from a variable, so callers wrap their literal in
// QT_TRANSLATE_NOOP.
std::string text(const char *english)
{
    return QCoreApplication::translate("SystemMidiService", english).toStdString();
}

// Matches UserText::Translator; an n of -1 is also Qt's own default and means a text without a
// count.
std::string translated(const char *context, const char *source, int n)
{
    return QCoreApplication::translate(context, source, nullptr, n).toStdString();
}

} // namespace

// The back-ends' messages reach the user through this service: they speak
// the user's language from here on.
SystemMidiService::SystemMidiService(SynthEngine &synth, SystemPorts &ports) : synth_(synth), ports_(ports)
{
    UserText::install(translated);
}

// Takes the port list anew, so an index handed out earlier may name another port afterwards. Two
// ports give 3: the synthesizer and devices 1 and 2.
int SystemMidiService::deviceCount() { return 1 + static_cast<int>(ports_.refresh().size()); }

std::string SystemMidiService::deviceName(int index)
{
    if (index == 0)
        return QCoreApplication::translate("SystemMidiService", builtinName).toStdString();
    const auto &names = ports_.names();
    // With two ports, index 2 reads names[1] and index 3 gives an empty name.
    if (index < 0 || index > static_cast<int>(names.size()))
        return {};
    return names[index - 1];
}

void SystemMidiService::setOwnInput(const std::string &jackPort, int alsaClient)
{
    ports_.setOwnInput(jackPort, alsaClient);
}

int SystemMidiService::open(int deviceId, Handle &handle)
{
    if (deviceId == 0) {
        const int result = synth_.open();
        if (result == midierr::Ok)
            handle = synthHandle;
        return result;
    }
    if (deviceId < 0)
        return midierr::BadDeviceId;
    int connection = 0;
    const int result = ports_.open(deviceId - 1, connection);
    // handle is written only on success. Connection 1 becomes handle 2, as 1 belongs to the
    // synthesizer.
    if (result == midierr::Ok)
        handle = static_cast<Handle>(connection) + synthHandle;
    return result;
}

int SystemMidiService::close(Handle handle)
{
    if (handle == synthHandle) {
        if (!synth_.isOpen())
            return midierr::InvalidHandle;
        synth_.close();
        return midierr::Ok;
    }
    // Port handles start at 2; anything lower would turn into a connection number below 1.
    if (handle <= synthHandle)
        return midierr::InvalidHandle;
    return ports_.close(connectionOf(handle));
}

int SystemMidiService::sendShortMessage(Handle handle, std::uint32_t packed)
{
    if (handle == synthHandle)
        return synth_.send(packed);
    if (handle <= synthHandle)
        return midierr::InvalidHandle;
    return ports_.send(connectionOf(handle), packed);
}

std::string SystemMidiService::errorText(int code)
{
    switch (code) {
    case midierr::BadDeviceId:
        return text(QT_TRANSLATE_NOOP("SystemMidiService",
            "There is no MIDI output device with this number. Open Options and choose a device from the list."));
    case midierr::InvalidHandle:
        return text(QT_TRANSLATE_NOOP("SystemMidiService",
            "The MIDI output device is not open. Open Options and close the window to open it again."));
    // Codes that belong to a back-end are worded by that back-end.
    case midierr::NoSoundFont:
    case midierr::NoAudioOutput:
    case midierr::SynthFailed: return synth_.errorText(code);
    case midierr::PortVanished:
    case midierr::PortFailed: return ports_.errorText(code);
    default: return QCoreApplication::translate("SystemMidiService", "Unknown MIDI error %1.").arg(code).toStdString();
    }
}

std::string SystemMidiService::synthesizerDetail()
{
    const std::string soundFont = synth_.soundFontPath();
    std::string detail = soundFont.empty()
        ? text(QT_TRANSLATE_NOOP("SystemMidiService", "Built-in synthesizer: no usable SoundFont found"))
        : QCoreApplication::translate("SystemMidiService", "Built-in synthesizer's SoundFont: %1")
              .arg(QString::fromStdString(soundFont))
              .toStdString();
    std::string output = synth_.audioOutputState();
    // Without an output state only the SoundFont line is returned.
    if (output.empty())
        return detail;
    // How the output plays, so that a user who hears clicks, or notes out of
    // time, sees why.
    if (!synth_.audioOutputName().empty()) {
        // The bracket holds the priority, when there is one, then both counts.
        const std::string priority = synth_.audioPriority();
        const SynthEngine::Timing timing = synth_.timing();
        const int late = static_cast<int>(timing.lateNotes);
        output += " (" + (priority.empty() ? "" : priority + ", ")
            + QCoreApplication::translate("SystemMidiService", "%n underrun(s)", nullptr, timing.underruns)
                  .toStdString()
            + ", " + QCoreApplication::translate("SystemMidiService", "%n late note(s)", nullptr, late).toStdString()
            + ")";
        // Adds a further line only when the number of frames is positive.
        if (const int frames = timing.unprivilegedFrames; frames > 0)
            output += "\n"
                + QCoreApplication::translate("SystemMidiService",
                    "No real-time priority for the audio output: it plays with a larger buffer (%1 frames), which a "
                    "busy desktop needs without it")
                      .arg(frames)
                      .toStdString();
    }
    return detail + "\n" + output;
}

std::string SystemMidiService::takeNotice() { return synth_.takeNotice(); }

void SystemMidiService::onNews(std::function<void()> news) { synth_.setWake(std::move(news)); }

void SystemMidiService::prepareInstrument(int deviceId, int channel, int program)
{
    // For a port device the call does nothing.
    if (deviceId == 0)
        synth_.prepareInstrument(channel, program);
}

// Whichever device plays it: only the synthesizer has a latency that moves.
void SystemMidiService::sequenceStarts() { synth_.sequenceStarts(); }

void SystemMidiService::sequenceEnds() { synth_.sequenceEnds(); }
