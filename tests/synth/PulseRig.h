#pragma once

#include "MonitorRecorder.h"
#include "PrivatePulseServer.h"
#include "SilentStream.h"

#include <memory>
#include <string>

class SynthEngine;

// The built-in synthesizer's real output path for the tests that hear it,
// as JackRig is the MIDI ports' for the exercise windows: a sound server of
// the test's own (PulseAudio, or PipeWire through its pulse service) with a
// null sink, another program's quiet stream on it, and the sink's monitor
// recorded. Make one in the test and skip with unavailable() where the
// server cannot start here.
class PulseRig {
public:
    static constexpr double sampleRate = 48000.0;

    explicit PulseRig(SoundServerKind kind = {});
    ~PulseRig();
    PulseRig(const PulseRig &) = delete;
    PulseRig &operator=(const PulseRig &) = delete;

    // Why the server does not run, as a reason to skip; empty when it runs.
    std::string unavailable() const;
    const PrivatePulseServer &server() const { return *server_; }
    PrivatePulseServer &server() { return *server_; }

    // Starts the other program's stream, brings the sink to the present
    // (see PrivatePulseServer::catchUp()) and records its monitor from now
    // on. Empty when recording, else why not.
    std::string listen();
    // Both: empty when the server runs and its monitor is recorded, else
    // why not, as a line to print.
    std::string startListening();
    MonitorRecorder &recorder() { return *recorder_; }

    // The server ends, with what listens to it; start() brings a new one
    // (empty when it runs, else why not).
    void stop();
    std::string start();

    // The first recorded frame from frame on whose sound rises above the
    // recording's silence; the count of frames where none does.
    long onsetFrom(long frame) const;

    // Lets the engine play through PulseAudio and nothing else.
    static void playThroughPulseAudioOnly(SynthEngine &engine);

private:
    SoundServerKind kind_;
    std::unique_ptr<PrivatePulseServer> server_;
    std::unique_ptr<SilentStream> otherProgram_;
    std::unique_ptr<MonitorRecorder> recorder_;
};
