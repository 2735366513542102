#pragma once

#include "midi/MidiService.h"

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

// A MIDI service that stamps each message on its way to the real one, so
// that a benchmark knows when a note left the program.
class StampingService : public MidiService {
public:
    using Clock = std::chrono::steady_clock;

    explicit StampingService(MidiService &inner) : inner_(inner) {}

    std::vector<std::pair<std::uint32_t, Clock::time_point>> sent;

    int deviceCount() override { return inner_.deviceCount(); }
    std::string deviceName(int index) override { return inner_.deviceName(index); }
    int open(int deviceId, Handle &handle) override { return inner_.open(deviceId, handle); }
    int close(Handle handle) override { return inner_.close(handle); }
    int sendShortMessage(Handle handle, std::uint32_t packed) override
    {
        sent.emplace_back(packed, Clock::now());
        return inner_.sendShortMessage(handle, packed);
    }
    std::string errorText(int code) override { return inner_.errorText(code); }
    void sequenceStarts() override { inner_.sequenceStarts(); }
    void sequenceEnds() override { inner_.sequenceEnds(); }

private:
    MidiService &inner_;
};
