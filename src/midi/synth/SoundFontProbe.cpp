#include "midi/synth/SoundFontProbe.h"

#include "midi/audio/UserText.h"

#include "midi/synth/AudioConfig.h"
#include "midi/synth/FluidDelete.h"
#include "midi/synth/FluidErrors.h"
#include "midi/synth/SoundFontLocator.h"
#include "midi/synth/SynthEngine.h"
#include "midi/synth/SynthMessages.h"
#include "midi/synth/SynthRenderer.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// A SoundFont can load and still be unable to sound (a damaged file whose
// instrument list points at missing samples): this much of a note, rendered
// offline, shows whether it sounds. FluidSynth's silence is about 1e-8 RMS,
// a quiet note some 1e-3.
constexpr int checkFrames = 4800;
constexpr double audibleRms = 1e-5;
// Each instrument's note in the separate check: enough to start its voices
// on every sample it uses.
constexpr int touchFrames = 480;

double rms(const std::vector<float> &samples)
{
    double sum = 0;
    for (const float sample : samples)
        sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// FluidSynth 2.3 empties its reverb and chorus only through this call,
// deprecated for being unsafe while audio runs: no audio runs here.
void resetRate(fluid_synth_t *synth, double rate)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    fluid_synth_set_sample_rate(synth, static_cast<float>(rate));
#pragma GCC diagnostic pop
}

bool noteSounds(fluid_synth_t *synth, int frames)
{
    fluid_synth_noteon(synth, 0, 60, 100);
    std::vector<float> block(2 * static_cast<std::size_t>(frames));
    fluid_synth_write_float(synth, frames, block.data(), 0, 2, block.data(), 1, 2);
    fluid_synth_all_sounds_off(synth, -1);
    return rms(block) > audibleRms;
}

// Plays a note of the program offline and returns the synthesizer to its
// power-on state afterwards.
bool canSound(fluid_synth_t *synth, int program, double rate)
{
    fluid_synth_bank_select(synth, 0, 0);
    fluid_synth_program_change(synth, 0, program);
    const bool sounds = noteSounds(synth, checkFrames);
    SynthMessages::reset(synth);
    resetRate(synth, rate);
    // FluidSynth stops the cut voice at its next block: rendered here, or the
    // first note played would start on the voice's state, with a step.
    static_assert(checkFrames % SynthRenderer::blockFrames == 0);
    std::vector<float> block(2 * static_cast<std::size_t>(SynthRenderer::blockFrames));
    fluid_synth_write_float(synth, SynthRenderer::blockFrames, block.data(), 0, 2, block.data(), 1, 2);
    return sounds;
}

// E.g. "1-8, 10, 25-128", numbered as musicians number programs.
std::string ranges(const std::vector<int> &programs)
{
    std::string text;
    for (std::size_t i = 0; i < programs.size();) {
        std::size_t last = i;
        while (last + 1 < programs.size() && programs[last + 1] == programs[last] + 1)
            ++last;
        if (!text.empty())
            text += ", ";
        text += std::to_string(programs[i] + 1);
        if (last > i) {
            text += '-';
            text += std::to_string(programs[last] + 1);
        }
        i = last + 1;
    }
    return text;
}

SoundFontProbe::Outcome unusable(const std::string &why)
{
    return {SoundFontProbe::Unusable, SoundFontProbe::unusablePrefix + why};
}

} // namespace

std::string SoundFontProbe::notUsable(const std::string &reason)
{
    if (reason.empty())
        return UserText::translate("SoundFontProbe", "not a usable SoundFont");
    return UserText::arg(UserText::translate("SoundFontProbe", "not a usable SoundFont: %1"), {reason});
}

std::string SoundFontProbe::playable(fluid_synth_t *synth, int program, double rate)
{
    fluid_sfont_t *font = fluid_synth_get_sfont(synth, 0);
    if (!font)
        return notUsable({});
    if (!fluid_sfont_get_preset(font, 0, program))
        return UserText::arg(UserText::translate("SoundFontProbe",
                                 "has no instrument at program %1 of bank 0, the instrument Tonvera starts with"),
            {std::to_string(program + 1)});
    if (!canSound(synth, program, rate))
        return UserText::arg(UserText::translate("SoundFontProbe",
                                 "loads, but its instrument %1 plays no sound: the file may be damaged"),
            {std::to_string(program + 1)});
    return {};
}

SoundFontProbe::Outcome SoundFontProbe::run(const std::string &path)
{
    FluidErrors::install();
    if (const std::string problem = SoundFontLocator::problemWith(path); !problem.empty())
        return unusable(problem);
    const FluidSettingsHandle settings(new_fluid_settings());
    if (!settings)
        return unusable(UserText::translate("SoundFontProbe", "FluidSynth could not start"));
    fluid_settings_setnum(settings.get(), "synth.sample-rate", AudioConfig::preferredRate);
    // Every sample is read now: the program may later read any of them.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 0);
    const FluidSynthHandle synth(new_fluid_synth(settings.get()));
    if (!synth)
        return unusable(UserText::translate("SoundFontProbe", "FluidSynth could not start"));
    FluidErrors::clear();
    const int id = fluid_synth_sfload(synth.get(), path.c_str(), 0);
    if (id == FLUID_FAILED)
        return unusable(notUsable(FluidErrors::reasonFor(path)));
    fluid_sfont_t *font = fluid_synth_get_sfont_by_id(synth.get(), id);
    std::vector<int> programs; // of bank 0
    int instruments = 0;
    int sounding = 0;
    fluid_sfont_iteration_start(font);
    while (fluid_preset_t *preset = fluid_sfont_iteration_next(font)) {
        const int bank = fluid_preset_get_banknum(preset);
        const int program = fluid_preset_get_num(preset);
        ++instruments;
        if (bank == 0)
            programs.push_back(program);
        if (fluid_synth_program_select(synth.get(), 0, id, bank, program) == FLUID_OK
            && noteSounds(synth.get(), touchFrames))
            ++sounding;
    }
    if (sounding == 0)
        return unusable(UserText::translate(
            "SoundFontProbe", "loads, but none of its instruments plays a sound: the file may be damaged"));
    SynthMessages::reset(synth.get());
    if (const std::string problem = playable(synth.get(), SynthEngine::checkedProgram, AudioConfig::preferredRate);
        !problem.empty())
        return unusable(problem);
    return {Playable,
        playablePrefix + std::to_string(instruments) + " instruments, " + std::to_string(sounding)
            + " of them sound; programs " + ranges(programs) + " of bank 0"};
}

bool SoundFontProbe::asked(int argc, char *argv[]) { return argc >= 2 && std::strcmp(argv[1], option) == 0; }

std::optional<int> SoundFontProbe::runIfAsked(int argc, char *argv[])
{
    if (!asked(argc, argv))
        return std::nullopt;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s %s FILE\n", argv[0], option);
        return BadArguments;
    }
    const Outcome outcome = run(argv[2]);
    std::printf("%s\n", outcome.line.c_str());
    std::fflush(stdout);
    return outcome.status;
}
