/*
 * Replays a list of values in a circle; a new script restarts at its first value but leaves draws
 * counting on.
 */
#include "ScriptedRandom.h"

#include <utility>

ScriptedRandom::ScriptedRandom(std::vector<double> script) { setScript(std::move(script)); }

void ScriptedRandom::setScript(std::vector<double> script)
{
    // script_ must never be empty, since next() indexes it and divides by its size.
    script_ = script.empty() ? std::vector<double> {0.0} : std::move(script);
    position_ = 0;
}

double ScriptedRandom::next()
{
    ++draws;
    const double r = script_[position_];
    position_ = (position_ + 1) % script_.size();
    return r;
}
