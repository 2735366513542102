/*
 * Plays the part of a MIDI system: open, close and send each append a timed event and return the
 * code the test has set, so failed calls are recorded as well. sent() and log() are rebuilt from
 * events at each call.
 */
#include "RecordingMidiService.h"

#include <cstdio>

int RecordingMidiService::deviceCount()
{
    ++listings;
    return static_cast<int>(devices.size());
}

std::string RecordingMidiService::deviceName(int index)
{
    return index >= 0 && index < static_cast<int>(devices.size()) ? devices[index] : std::string();
}

int RecordingMidiService::open(int deviceId, Handle &handle)
{
    events.push_back({Kind::Open, deviceId, 0, std::chrono::steady_clock::now()});
    // Device 0 gets handle 100, device 2 gets 102; a failed open leaves the caller's handle
    // untouched.
    if (openResult == 0)
        handle = static_cast<Handle>(deviceId + 100);
    return openResult;
}

int RecordingMidiService::close(Handle)
{
    // The hook runs first, so log() called from it does not show this close yet.
    if (onClose)
        onClose();
    events.push_back({Kind::Close, -1, 0, std::chrono::steady_clock::now()});
    return closeResult;
}

int RecordingMidiService::sendShortMessage(Handle, std::uint32_t packed)
{
    events.push_back({Kind::Send, -1, packed, std::chrono::steady_clock::now()});
    return sendResult;
}

std::string RecordingMidiService::errorText(int code) { return "recorded error " + std::to_string(code); }

std::vector<std::uint32_t> RecordingMidiService::sent() const
{
    std::vector<std::uint32_t> out;
    for (const Event &e : events)
        if (e.kind == Kind::Send)
            out.push_back(e.packed);
    return out;
}

std::vector<std::string> RecordingMidiService::log() const
{
    std::vector<std::string> out;
    for (const Event &e : events) {
        switch (e.kind) {
        case Kind::Open: out.push_back("open " + std::to_string(e.device)); break;
        case Kind::Close: out.push_back("close"); break;
        case Kind::Send: {
            char text[32];
            // Padded to six hex digits for three message bytes: 0x7C0 reads "send 0x0007c0". Even
            // eight digits fit the buffer.
            std::snprintf(text, sizeof text, "send 0x%06x", static_cast<unsigned>(e.packed));
            out.push_back(text);
            break;
        }
        }
    }
    return out;
}
