/*
 * Runs the program's own MIDI output with a synthesizer behind it that a benchmark can wait for.
 * The constructor starts loading the SoundFont; open() then turns the output on, waits up to 20 s
 * for the audio and selects the instrument; the destructor turns the output off again.
 */
#include "ProgramSynth.h"

#include <chrono>
#include <cstdio>

ProgramSynth::ProgramSynth()
    : synth(SynthEngine::defaultSoundFonts(), SynthEngine::Output::Audio), system(synth, ports), service(system),
      midi(service, boxes)
{
    synth.preload();
}

ProgramSynth::~ProgramSynth()
{
    // ToggleMidiOut() switches either way, so on a closed output it would open it.
    if (midi.MidiIsOpen)
        midi.ToggleMidiOut();
}

std::string ProgramSynth::open()
{
    midi.ToggleMidiOut();
    // The audio output opens beside; the figures are of one that plays.
    synth.waitForOutput(SynthEngine::Clock::now() + std::chrono::seconds(20));
    midi.SelectInstrument(midi.MidiChannel, midi.InstrumentProgram, 0, 0);
    if (midi.MidiIsOpen)
        return {};
    return boxes.boxes.empty() ? std::string("no reason given") : boxes.boxes.back().text;
}

std::string ProgramSynth::conditions() const
{
    const SynthEngine::AudioConfig config = synth.audioConfig();
    char line[600];
    std::snprintf(line, sizeof line,
        "SoundFont %s; output %s; PulseAudio buffer %d / request %d frames; output pauses after %.1f s of "
        "silence; instrument program %d",
        synth.soundFontPath().c_str(), synth.audioOutputName().c_str(), config.pulseBufferFrames,
        config.pulseRequestFrames, config.idleSeconds, midi.InstrumentProgram);
    return line;
}
