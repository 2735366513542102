#include "NoteOnsets.h"

#include "midi/synth/SynthEngine.h"

#include <algorithm>
#include <cmath>

namespace NoteOnsets {

float sampleAt(const std::vector<float> &audio, long frame)
{
    return std::max(std::fabs(audio[2 * frame]), std::fabs(audio[2 * frame + 1]));
}

double step(const std::vector<float> &audio, long frame)
{
    double worst = 0.0;
    for (int c = 0; c < 2; ++c)
        worst = std::max(worst, std::fabs(double(audio[2 * frame + c]) - 2.0 * audio[2 * (frame - 1) + c]
                                          + audio[2 * (frame - 2) + c]));
    return worst;
}

Reference referenceOf(const std::string &soundFont, int program, int key, double seconds)
{
    SynthEngine engine(soundFont.empty() ? SynthEngine::defaultSoundFonts()
                                         : std::vector<std::string>{soundFont},
                       SynthEngine::Output::Offline);
    engine.open();
    engine.send(0xC0u | static_cast<unsigned>(program) << 8);
    engine.send(0x90u | static_cast<unsigned>(key) << 8 | 100u << 16);
    std::vector<float> audio(2 * static_cast<std::size_t>(seconds * engine.sampleRate()));
    engine.renderOffline(audio.data(), static_cast<int>(audio.size() / 2));
    Reference reference;
    const long frames = static_cast<long>(audio.size() / 2);
    while (reference.attackFrames < frames && sampleAt(audio, reference.attackFrames) <= floor)
        ++reference.attackFrames;
    for (long f = reference.attackFrames + 2; f < frames; ++f)
        reference.maxStep = std::max(reference.maxStep, step(audio, f));
    return reference;
}

double Summary::median() const
{
    std::vector<double> v = values;
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double Summary::worst() const
{
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

double Summary::best() const
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

} // namespace NoteOnsets
