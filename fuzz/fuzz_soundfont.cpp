// A file offered as the SoundFont (TONVERA_SOUNDFONT, or one found in the
// SoundFont folders), whatever it holds: the check of its header that keeps
// files that are no SoundFont from FluidSynth, then the search that loads
// it into FluidSynth and checks that it sounds, as the built-in synthesizer
// does at start. The input is the file.

#include "FuzzBytes.h"

#include "midi/message/MidiErrors.h"
#include "midi/synth/FluidErrors.h"
#include "midi/synth/LoadedSoundFont.h"
#include "midi/synth/SoundFontLocator.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// One file for every input, in a folder of this process's own, removed at
// exit.
class InputFile {
public:
    InputFile()
    {
        const char *tmp = std::getenv("TMPDIR");
        std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/tonvera-fuzz-XXXXXX";
        FUZZ_CHECK(mkdtemp(folder.data()));
        folder_ = folder;
        path_ = folder_ + "/input.sf2";
    }
    ~InputFile()
    {
        unlink(path_.c_str());
        rmdir(folder_.c_str());
    }

    const std::string &write(const std::uint8_t *data, std::size_t size)
    {
        const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        FUZZ_CHECK(fd >= 0);
        for (std::size_t done = 0; done < size;) {
            const ssize_t wrote = ::write(fd, data + done, size - done);
            FUZZ_CHECK(wrote > 0);
            done += static_cast<std::size_t>(wrote);
        }
        close(fd);
        return path_;
    }

private:
    std::string folder_;
    std::string path_;
};

// Generous: the load is not timed here, only a hung one would reach it.
constexpr std::chrono::seconds loadLimit(30);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static InputFile file;
    static const bool quiet = (FluidErrors::install(), true);
    (void)quiet;
    const std::string &path = file.write(data, size);

    const std::string problem = SoundFontLocator::problemWith(path);
    const bool riff = size >= 4 && std::memcmp(data, "RIFF", 4) == 0;
    FUZZ_CHECK(problem.empty() == riff);

    LoadedSoundFont soundFont({path}, 16, 0, loadLimit);
    const int result = soundFont.load();
    FUZZ_CHECK(result == midierr::Ok || result == midierr::NoSoundFont);
    if (result == midierr::Ok) {
        FUZZ_CHECK(riff);
        FUZZ_CHECK(soundFont.synth() != nullptr);
        FUZZ_CHECK(soundFont.path() == path);
        return 0;
    }
    // The user is told which file was tried, and why it was no use.
    const std::string text = soundFont.noSoundFontText();
    FUZZ_CHECK(text.find(path + " (") != std::string::npos);
    if (!riff)
        FUZZ_CHECK(text.find(path + " (" + problem + ")") != std::string::npos);
    FUZZ_CHECK(soundFont.path().empty());
    return 0;
}
