#pragma once

#include "midi/MidiService.h"
#include "midi/message/ShortMessage.h"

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

    // A note-on that left the program.
    struct NoteOn {
        int note;
        Clock::time_point sent;
    };
    // The note-ons among the messages sent from the first'th on.
    std::vector<NoteOn> noteOnsFrom(std::size_t first) const
    {
        std::vector<NoteOn> notes;
        for (std::size_t i = first; i < sent.size(); ++i)
            if (const ShortMessage message(sent[i].first); message.isNoteOn())
                notes.push_back({message.note(), sent[i].second});
        return notes;
    }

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
