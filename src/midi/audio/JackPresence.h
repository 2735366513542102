#pragma once

// Whether a JACK server may run, told without opening a client: every
// back-end that looks for JACK again and again (the MIDI input, the
// synthesizer's output search) asks this first.
namespace JackPresence {

// False where it is plain that no JACK server runs; true where one may.
bool serverMayRun();

} // namespace JackPresence
