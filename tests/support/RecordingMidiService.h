#pragma once

#include "midi/MidiService.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// A MIDI service that records every call with its time, and can be told to
// fail opens, closes or sends with a given code.
class RecordingMidiService : public MidiService {
public:
    enum class Kind { Open, Close, Send };
    struct Event {
        Kind kind;
        int device = -1; // Open
        std::uint32_t packed = 0; // Send
        std::chrono::steady_clock::time_point time;
    };

    std::vector<std::string> devices {"Built-in synthesizer"};
    std::vector<Event> events;
    int openResult = 0;
    int closeResult = 0;
    int sendResult = 0;
    int listings = 0; // how often the device list was taken
    // Called at every close, before it is recorded.
    std::function<void()> onClose;
    std::string detail; // what synthesizerDetail() says
    std::string notice; // handed out once by takeNotice()

    int deviceCount() override;
    std::string deviceName(int index) override;
    int open(int deviceId, Handle &handle) override;
    int close(Handle handle) override;
    int sendShortMessage(Handle handle, std::uint32_t packed) override;
    std::string errorText(int code) override;
    std::string synthesizerDetail() override { return detail; }
    std::string takeNotice() override { return std::exchange(notice, std::string()); }
    // Instruments asked to be read ahead: device, channel, program.
    std::vector<std::array<int, 3>> prepared;
    void prepareInstrument(int deviceId, int channel, int program) override
    {
        prepared.push_back({deviceId, channel, program});
    }

    // Each sequence mark, in order: whether it starts one, and how many
    // messages had been sent by then.
    struct SequenceMark {
        bool starts;
        std::size_t sentBefore;
        bool operator==(const SequenceMark &) const = default;
    };
    std::vector<SequenceMark> sequenceMarks;
    void sequenceStarts() override { sequenceMarks.push_back({true, sent().size()}); }
    void sequenceEnds() override { sequenceMarks.push_back({false, sent().size()}); }

    // The packed messages sent, in order.
    std::vector<std::uint32_t> sent() const;
    // Compact log: "open 0", "close", "send 0x9f3c64".
    std::vector<std::string> log() const;
    void clear()
    {
        events.clear();
        sequenceMarks.clear();
    }
};
