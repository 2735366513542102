/*
 * Builds the ordered list of SoundFont paths to try and tells why a given path cannot be read as
 * one. The list joins the user's choice, a fixed table of system paths and what a scan of the
 * user's folders finds; only that scan looks at the disk, so listed system paths may not exist.
 * problemWith then judges a single path in stages, by its type, by opening it and by its first
 * bytes, and an empty text means no objection. The command-line choice is the only state kept,
 * under a mutex.
 */
#include "midi/synth/SoundFontLocator.h"

#include "midi/audio/UserText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Debian's alternatives first (the distribution's own choice), then the
// files of Debian's, Fedora's and Arch's SoundFont packages.
constexpr const char *systemSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf3/MuseScore_General.sf3",
    "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3",
    "/usr/share/soundfonts/default.sf2",
    "/usr/share/soundfonts/default.sf3",
    "/usr/share/soundfonts/FluidR3_GM.sf2",
    "/usr/share/soundfonts/FluidR3_GM2-2.sf2",
    "/usr/share/soundfonts/freepats-general-midi.sf2",
    "/usr/local/share/soundfonts/default.sf2",
};

// The user's folders, relative to the XDG data home.
constexpr const char *userFolders[] = {"soundfonts", "sounds/sf2", "sounds/sf3"};

// Compares the extension in lower case, so "Piano.SF2" counts too. Only the name is looked at
// here, not the content.
bool isSoundFontFile(const std::filesystem::path &path)
{
    const std::string extension = path.extension().string();
    std::string lower(extension.size(), '\0');
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold in a UTF-8 name.
    std::transform(extension.begin(), extension.end(), lower.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == ".sf2" || lower == ".sf3";
}

std::string kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return UserText::translate("SoundFontLocator", "a named pipe (FIFO), not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return UserText::translate("SoundFontLocator", "a device, not a file");
    if (S_ISSOCK(mode))
        return UserText::translate("SoundFontLocator", "a socket, not a file");
    return UserText::translate("SoundFontLocator", "not a regular file");
}

std::string openError(int error)
{
    if (error == EACCES || error == EPERM)
        return UserText::translate("SoundFontLocator", "cannot be read: permission denied");
    // ENOTDIR means that a parent in the path is itself a file, so nothing can exist below it.
    if (error == ENOENT || error == ENOTDIR)
        return UserText::translate("SoundFontLocator", "not found");
    return UserText::arg(UserText::translate("SoundFontLocator", "cannot be read: %1"), {std::strerror(error)});
}

// SoundFonts are RIFF files; FluidSynth's loaders complain on the terminal
// about anything else.
std::string readHeader(int fd)
{
    struct stat status {};
    // Asks the open descriptor, not the path, so the answer holds for the very file that is read
    // next.
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return UserText::translate("SoundFontLocator", "not a regular file");
    char magic[4] = {};
    const ssize_t got = read(fd, magic, sizeof magic);
    if (got < 0)
        return openError(errno);
    // A file shorter than four bytes, even an empty one, ends here as well. Other RIFF files, such
    // as WAV, pass: only the load tells them apart.
    if (got != sizeof magic || std::memcmp(magic, "RIFF", sizeof magic) != 0)
        return UserText::translate("SoundFontLocator", "not a SoundFont");
    return {};
}

std::string environment(const char *name)
{
    // Unset and empty variables look the same to the callers.
    const char *value = std::getenv(name);
    return value ? value : "";
}

// Guards commandLineChoice, which is empty until a choice is made.
std::mutex choiceMutex;
std::string commandLineChoice;

} // namespace

std::vector<std::string> SoundFontLocator::soundFontsIn(const std::string &folder)
{
    std::vector<std::string> found;
    std::error_code error;
    // The error code keeps the iterator from throwing: a missing or unreadable folder gives an
    // empty list, and a failure midway keeps the files found so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (isSoundFontFile(it->path()) && it->is_regular_file(error))
            found.push_back(it->path().string());
    }
    // Directory order is arbitrary. This sorts by bytes, so "B.sf2" comes before "a.sf2".
    std::sort(found.begin(), found.end());
    return found;
}

std::string SoundFontLocator::problemWith(const std::string &path)
{
    struct stat status {};
    // Follows links: a link is judged by its target, and a dangling one is "not found". Looking
    // before opening keeps pipes and devices from being opened at all.
    if (stat(path.c_str(), &status) != 0)
        return openError(errno);
    if (S_ISDIR(status.st_mode))
        return UserText::translate("SoundFontLocator", "a folder");
    if (!S_ISREG(status.st_mode))
        return kindOf(status.st_mode);
    // Non-blocking, in case the path was swapped for a pipe since the stat.
    // A file held by another program's lease answers EWOULDBLOCK: it can be
    // read once that program lets go, which the load waits for (limited).
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == EWOULDBLOCK ? std::string() : openError(errno);
    const std::string problem = readHeader(fd);
    close(fd);
    return problem;
}

std::vector<std::string> SoundFontLocator::candidates(const std::string &userChoice, const std::string &dataHome)
{
    std::vector<std::string> result;
    if (!userChoice.empty())
        result.push_back(userChoice);
    result.insert(result.end(), std::begin(systemSoundFonts), std::end(systemSoundFonts));
    if (dataHome.empty())
        return result;
    for (const char *folder : userFolders) {
        const std::filesystem::path path = std::filesystem::path(dataHome) / folder;
        const std::vector<std::string> files = soundFontsIn(path.string());
        // With dataHome "/d", an empty "sounds/sf2" is listed as "/d/sounds/sf2/", and the insert
        // below then adds nothing.
        if (files.empty())
            result.push_back(path.string() + "/");
        result.insert(result.end(), files.begin(), files.end());
    }
    return result;
}

std::vector<std::string> SoundFontLocator::fromEnvironment()
{
    std::string dataHome = environment("XDG_DATA_HOME");
    // If HOME is missing too, dataHome stays empty and candidates() leaves out the user's folders.
    if (dataHome.empty()) {
        const std::string home = environment("HOME");
        if (!home.empty())
            dataHome = home + "/.local/share";
    }
    const std::optional<Choice> choice = userChoice();
    return candidates(choice ? choice->path : std::string(), dataHome);
}

void SoundFontLocator::chooseOnCommandLine(const std::string &path)
{
    const std::lock_guard<std::mutex> lock(choiceMutex);
    commandLineChoice = path;
}

std::optional<SoundFontLocator::Choice> SoundFontLocator::userChoice()
{
    {
        const std::lock_guard<std::mutex> lock(choiceMutex);
        // An empty choice counts as none and falls through to the environment. The path is copied
        // while the lock is held.
        if (!commandLineChoice.empty())
            return Choice {commandLineChoice, Origin::CommandLine};
    }
    const std::string chosen = environment(environmentVariable);
    if (chosen.empty())
        return std::nullopt;
    return Choice {chosen, Origin::Environment};
}

bool SoundFontLocator::isFolder(const std::string &path)
{
    struct stat status {};
    // False also when stat fails, so a missing path is then handled as a file, and problemWith
    // gives the reason.
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool SoundFontLocator::isSystemSoundFont(const std::string &path)
{
    // Compares the text exactly: a link to one of these files, or the same path spelled
    // differently, does not match.
    return std::find(std::begin(systemSoundFonts), std::end(systemSoundFonts), path) != std::end(systemSoundFonts);
}
