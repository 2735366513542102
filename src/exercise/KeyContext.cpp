#include "exercise/KeyContext.h"

namespace KeyContext {

namespace {

// The three upper voices of each chord, above the tonic an octave over the
// bass: the common tonic held through I and IV, the leading tone and the
// seventh in V7 resolving back to I.
struct Steps {
    int bass;
    int upper[3];
};
constexpr Steps majorCadence[] = {{0, {12, 16, 19}}, {5, {12, 17, 21}}, {7, {11, 14, 17}}, {0, {12, 16, 19}}};
constexpr Steps minorCadence[] = {{0, {12, 15, 19}}, {5, {12, 17, 20}}, {7, {11, 14, 17}}, {0, {12, 15, 19}}};
constexpr int fifth = 7;

} // namespace

int bass(const Key &key, int lowest)
{
    int first = lowestBass + ((key.tonic - lowestBass) % 12 + 12) % 12;
    int best = first;
    for (int note = first; note <= highestBass; note += 12)
        if (note + cadenceSpan < lowest)
            best = note;
    return best;
}

std::vector<Chord> cadence(const Key &key, int lowest)
{
    const int tonic = bass(key, lowest);
    std::vector<Chord> chords;
    for (const Steps &steps : key.minor ? minorCadence : majorCadence) {
        Chord chord {tonic + steps.bass};
        for (int step : steps.upper)
            chord.push_back(tonic + step);
        chords.push_back(chord);
    }
    return chords;
}

std::vector<int> drone(const Key &key, int lowest)
{
    const int tonic = bass(key, lowest);
    return {tonic, tonic + fifth};
}

bool Rule::sounds(Event event, const Key &key)
{
    bool sounds = false;
    switch (when_) {
    case When::EveryQuestion: sounds = true; break;
    case When::KeyChanges: sounds = !heard_ || key != last_; break;
    case When::RepeatOnly: sounds = event == Event::Repeat; break;
    }
    if (sounds) {
        heard_ = true;
        last_ = key;
    }
    return sounds;
}

} // namespace KeyContext
