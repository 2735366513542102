#pragma once

// Result codes of our MIDI service. 0 is success; each back-end explains its
// own codes with a text that says what went wrong and what to do.
namespace midierr {
enum Code : int {
    Ok = 0,
    BadDeviceId = 1, // device index not in the list taken last
    InvalidHandle = 2, // close or send on a handle that is not open
    NoSoundFont = 3, // built-in synthesizer: no General MIDI SoundFont found or loadable
    NoAudioOutput = 4, // built-in synthesizer: no audio output could be opened
    SynthFailed = 5, // built-in synthesizer: any other failure
    PortVanished = 6, // a MIDI port listed earlier is gone
    PortFailed = 7, // a MIDI port could not be opened or written
};
}
