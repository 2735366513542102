#include "JackRig.h"

#include "midi/MidiInput.h"

JackRig::JackRig(const std::string &receiverName) : JackOutputRig(receiverName)
{
    if (!failure_.empty())
        return;
    host = std::make_unique<TestExerciseHost>();
    // Opened before the output, whose client would otherwise take the
    // program's client name first.
    input = std::make_unique<MidiInput>(*midi);
    input->start();
    if (input->jackPortName().empty()) {
        failure_ = "the MIDI input found no JACK server";
        return;
    }
    openReceiver();
}

JackRig::~JackRig()
{
    closeOutput();
    // Every JACK client goes before its server.
    host.reset();
    input.reset();
}

void JackRig::resetHost() { host = std::make_unique<TestExerciseHost>(); }
