/*
 * Starts a given program with the probe's option and a SoundFont's path, and turns the outcome
 * into a string: empty when the probe reports the file playable, otherwise the reason to show. A
 * polling loop first watches the time limit and the caller's abandoned flag. Only when the process
 * has ended by itself are its exit status and first output line weighed together.
 */
#include "app/ChildSoundFontCheck.h"

#include "midi/synth/ReportText.h"
#include "midi/synth/SoundFontProbe.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <utility>

namespace {

// How often a check that runs looks whether the search has given up on it.
constexpr int pollMs = 50;

std::string firstLine(const QByteArray &output)
{
    const qsizetype end = output.indexOf('\n');
    return (end < 0 ? output : output.left(end)).toStdString();
}

// Gives an empty string both when the prefix is missing and when nothing follows it, so callers
// need one test to reject a line that says nothing.
std::string withoutPrefix(const std::string &line, const char *prefix)
{
    const std::string start(prefix);
    return line.rfind(start, 0) == 0 ? line.substr(start.size()) : std::string();
}

} // namespace

ChildSoundFontCheck::ChildSoundFontCheck(QString program, std::chrono::milliseconds limit)
    : program_(std::move(program)), limit_(limit)
{
}

std::string ChildSoundFontCheck::check(const std::string &path, const std::atomic<bool> &abandoned)
{
    using Clock = std::chrono::steady_clock;
    // Taken before the start, so the time the process needs to start counts against the limit too.
    const Clock::time_point deadline = Clock::now() + limit_;
    QProcess child;
    child.setProgram(program_);
    child.setArguments({QString::fromLatin1(SoundFontProbe::option), QFile::decodeName(path.c_str())});
    // A sanitizer's report from the check reaches the terminal as the
    // program's own would.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QIODevice::ReadOnly);
    if (!child.waitForStarted(static_cast<int>(limit_.count())))
        return QCoreApplication::translate("ChildSoundFontCheck", "could not be checked: %1 did not start (%2)")
            .arg(program_, child.errorString())
            .toStdString();
    // waitForFinished() also returns false for a process that has already ended, hence the state
    // test beside it. An abandoned search is noticed within about one poll.
    while (child.state() != QProcess::NotRunning && !child.waitForFinished(pollMs)) {
        const bool late = Clock::now() >= deadline;
        if (!late && !abandoned.load())
            continue;
        child.kill();
        // Waits without a limit for the killed process to be gone, so that child is not destroyed
        // while its process still runs.
        child.waitForFinished(-1);
        if (!late)
            return QCoreApplication::translate("ChildSoundFontCheck", "given up").toStdString();
        return QCoreApplication::translate("ChildSoundFontCheck",
            "its test load in a separate process did not finish within %1: the file is damaged, on a disk or "
            "network share that does not answer, or held by another program")
            .arg(QString::fromStdString(ReportText::seconds(limit_)))
            .toStdString();
    }
    // Comes before the statuses below, which mean something only for a process that ended
    // normally.
    if (child.exitStatus() == QProcess::CrashExit)
        return QCoreApplication::translate(
            "ChildSoundFontCheck", "its test load in a separate process crashed (signal %1): the file is damaged")
            .arg(child.exitCode())
            .toStdString();
    const std::string line = firstLine(child.readAllStandardOutput());
    // The status alone is not enough: a program that ends with the same number but prints no
    // matching line falls through to the general failure below.
    if (child.exitCode() == SoundFontProbe::Playable && !withoutPrefix(line, SoundFontProbe::playablePrefix).empty())
        return {};
    if (child.exitCode() == SoundFontProbe::Unusable) {
        if (const std::string why = withoutPrefix(line, SoundFontProbe::unusablePrefix); !why.empty())
            return why;
    }
    return QCoreApplication::translate(
        "ChildSoundFontCheck", "its test load in a separate process failed (exit status %1): the file is damaged")
        .arg(child.exitCode())
        .toStdString();
}
