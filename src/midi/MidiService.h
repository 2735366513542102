#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The operating system's MIDI output service, as the program needs it.
// Devices are numbered from 0. A result code of 0 means success; any other
// code can be turned into a readable text with errorText().
class MidiService {
public:
    using Handle = std::uintptr_t;

    virtual ~MidiService() = default;

    // Takes a fresh list of the output devices and returns its length.
    // deviceName() and open() use the list taken last.
    virtual int deviceCount() = 0;
    virtual std::string deviceName(int index) = 0;
    // The program's own MIDI input, which the lists taken from now on leave
    // out: a device there would send the program's notes back into it. Its
    // JACK port ("client:port", empty for none) and its ALSA sequencer
    // client (-1 for none).
    virtual void setOwnInput(const std::string &jackPort, int alsaClient)
    {
        (void)jackPort;
        (void)alsaClient;
    }

    virtual int open(int deviceId, Handle &handle) = 0;
    virtual int close(Handle handle) = 0;
    // packed = status + 256 * data1 + 65536 * data2, sent at once.
    virtual int sendShortMessage(Handle handle, std::uint32_t packed) = 0;
    virtual std::string errorText(int code) = 0;

    // A line about the built-in synthesizer for the settings and About
    // windows (the SoundFont it plays); empty for a service without one.
    virtual std::string synthesizerDetail() { return {}; }
    // Once, after a successful open: what the user should know about the
    // device (a SoundFont they chose that could not be used); empty if nothing.
    virtual std::string takeNotice() { return {}; }
    // news is called, on any thread, whenever takeNotice() has something to
    // do: a device opened beside the window (the built-in synthesizer's
    // audio output) has come, or has not; never once replaced. The GUI
    // thread then calls takeNotice().
    virtual void onNews(std::function<void()> news) { (void)news; }
    // The instrument (program 0-127, bank 0) that may be chosen next on a
    // device and channel (0-15), while the user picks it: a synthesizer may
    // read it ahead, so that choosing it then costs no time. Sends nothing.
    virtual void prepareInstrument(int deviceId, int channel, int program)
    {
        (void)deviceId;
        (void)channel;
        (void)program;
    }
    // Before the first message of a sequence whose gaps are heard (a
    // question, a candidate) and after its last; sequences may nest. A
    // synthesizer changes its latency only between them.
    virtual void sequenceStarts() {}
    virtual void sequenceEnds() {}
};
