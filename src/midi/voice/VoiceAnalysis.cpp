/*
 * Runs samples through the pitch tracker, reports every reading as a Heard event and hands it to
 * the note rule, whose note events follow the reading that settled them. Frames are counted over
 * the whole stream, while times start afresh from the one given with each block. Blocks must come
 * in signal order; events are appended to the caller's vector, which is not cleared.
 */
#include "midi/voice/VoiceAnalysis.h"

#include <cmath>

VoiceAnalysis::VoiceAnalysis(double sampleRate) : tracker_(sampleRate) { readings_.reserve(64); }

void VoiceAnalysis::feed(
    const float *samples, std::size_t count, std::int64_t firstFrameNs, std::vector<VoiceEvent> &events)
{
    anchorFrame_ = frames_;
    anchorNs_ = firstFrameNs;
    frames_ += static_cast<std::int64_t>(count);
    readings_.clear();
    tracker_.feed(samples, count, readings_);
    for (const PitchReading &reading : readings_) {
        VoiceEvent heard;
        heard.timeNs = timeOf(reading.frame);
        heard.level = reading.level;
        heard.voiced = reading.voiced;
        if (reading.voiced) {
            heard.note = static_cast<int>(std::lround(reading.pitch));
            heard.cents = (reading.pitch - heard.note) * 100;
        }
        events.push_back(heard);
        if (const auto note = rule_.take(reading.voiced, reading.pitch, heard.timeNs))
            events.push_back(noteEvent(*note));
    }
}

void VoiceAnalysis::finish(std::vector<VoiceEvent> &events)
{
    if (const auto note = rule_.finish())
        events.push_back(noteEvent(*note));
}

std::int64_t VoiceAnalysis::timeOf(std::int64_t frame) const
{
    // At 48 kHz a reading 240 frames past the anchor lies 5,000,000 ns after the block's start; a
    // frame before the anchor gets an earlier time.
    return anchorNs_ + std::llround(static_cast<double>(frame - anchorFrame_) * 1e9 / tracker_.sampleRate());
}

VoiceEvent VoiceAnalysis::noteEvent(const SungNote &note)
{
    VoiceEvent event;
    event.kind = note.on ? VoiceEvent::NoteOn : VoiceEvent::NoteOff;
    event.voiced = note.on;
    event.note = note.note;
    event.timeNs = note.timeNs;
    return event;
}
