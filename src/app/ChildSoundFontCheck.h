#pragma once

#include "midi/synth/SoundFontCheck.h"

#include <QString>

#include <chrono>

// The check of a SoundFont in a process of its own (see SoundFontCheck):
// the program, run with the check's option and the path as a separate
// argument, never through a shell. Usable from any thread; each check has a
// process of its own.
class ChildSoundFontCheck : public SoundFontCheck {
public:
    // A check reads the whole file and plays a note of each instrument: a
    // few hundred milliseconds for a 150 MB General MIDI SoundFont in the
    // page cache. This much leaves room for such a file read from a slow
    // disk, a USB stick or a network share, and for the process's start on
    // a busy machine or under the sanitizers; a parser that loops on crafted
    // chunk sizes is ended there.
    static constexpr std::chrono::milliseconds defaultLimit {20000};

    // program: the program that runs the check (SoundFontProbe), usually
    // this one (QCoreApplication::applicationFilePath()).
    explicit ChildSoundFontCheck(QString program, std::chrono::milliseconds limit = defaultLimit);

    std::string check(const std::string &path, const std::atomic<bool> &abandoned) override;
    std::chrono::milliseconds limit() const override { return limit_; }

private:
    const QString program_;
    const std::chrono::milliseconds limit_;
};
