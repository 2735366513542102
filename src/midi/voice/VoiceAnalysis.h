#pragma once

#include "midi/voice/PitchTracker.h"
#include "midi/voice/SungNoteRule.h"
#include "midi/voice/VoiceEvent.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The whole way from samples to what the microphone reports: the tracker's
// readings, and the sung notes the rule makes of them, each placed on the
// monotonic clock. Used alike on the capture's thread and on rendered
// signals.
class VoiceAnalysis {
public:
    explicit VoiceAnalysis(double sampleRate);

    bool valid() const { return tracker_.valid(); }
    double sampleRate() const { return tracker_.sampleRate(); }
    void setToleranceCents(int cents) { rule_.setToleranceCents(cents); }
    void setSensitivity(int sensitivity) { tracker_.setSensitivity(sensitivity); }

    // Mono samples in order; firstFrameNs: when samples[0] was taken in,
    // on the monotonic clock. Appends a Heard event for every hop and a
    // NoteOn or NoteOff for every note begun or ended.
    void feed(const float *samples, std::size_t count, std::int64_t firstFrameNs, std::vector<VoiceEvent> &events);
    // A note held ends.
    void finish(std::vector<VoiceEvent> &events);

private:
    std::int64_t timeOf(std::int64_t frame) const;
    static VoiceEvent noteEvent(const SungNote &note);

    PitchTracker tracker_;
    SungNoteRule rule_;
    std::vector<PitchReading> readings_;
    // The latest block's first frame and its time: readings are placed from
    // it at the nominal rate.
    std::int64_t anchorFrame_ = 0;
    std::int64_t anchorNs_ = 0;
    std::int64_t frames_ = 0;
};
