#pragma once

#include "midi/MidiService.h"

#include <QtGlobal>

class SynthEngine;
class SystemPorts;

// The MIDI service of a Linux desktop: device 0 is the built-in synthesizer,
// devices 1 and up are the system's MIDI output ports of the list taken last.
class SystemMidiService : public MidiService {
public:
    SystemMidiService(SynthEngine &synth, SystemPorts &ports);

    static constexpr const char *builtinName = QT_TRANSLATE_NOOP("SystemMidiService", "Built-in synthesizer");

    int deviceCount() override;
    std::string deviceName(int index) override;
    void setOwnInput(const std::string &jackPort, int alsaClient) override;
    int open(int deviceId, Handle &handle) override;
    int close(Handle handle) override;
    int sendShortMessage(Handle handle, std::uint32_t packed) override;
    std::string errorText(int code) override;
    std::string synthesizerDetail() override;
    std::string takeNotice() override;
    void onNews(std::function<void()> news) override;
    void prepareInstrument(int deviceId, int channel, int program) override;
    void sequenceStarts() override;
    void sequenceEnds() override;

private:
    static constexpr Handle synthHandle = 1;
    // Port connections c >= 1 are handed out as handles c + synthHandle.
    static int connectionOf(Handle handle) { return static_cast<int>(handle - synthHandle); }

    SynthEngine &synth_;
    SystemPorts &ports_;
};
