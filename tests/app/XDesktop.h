#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// A desktop of the test's own: an Xvfb server on a display number no other
// server holds, with openbox managing its windows, so that focus, activation
// and menu-bar keyboard mode go through a real X server and window manager
// as on a user's desktop (Qt's offscreen platform has none of them).
// Made before the QApplication: while it runs, DISPLAY names its server,
// QT_QPA_PLATFORM is xcb and DBUS_SESSION_BUS_ADDRESS leads to no bus. Where
// Xvfb or openbox is missing or does not start, nothing is set and failure()
// says why. Its programs end with the test's process, however it ends.
class XDesktop {
public:
    XDesktop();
    // Ends openbox, then the server, by their process ids.
    ~XDesktop();
    XDesktop(const XDesktop &) = delete;
    XDesktop &operator=(const XDesktop &) = delete;

    bool isRunning() const { return failure_.empty(); }
    const std::string &failure() const { return failure_; }

private:
    // Starts the program with its standard output on a pipe and waits (a
    // bounded time) for a line there that awaited accepts; returns that line,
    // or sets failure_. Quiet leaves out what it writes on standard error.
    std::string startAndAwait(
        pid_t &pid, const char *const argv[], bool quiet, const std::function<bool(const std::string &)> &awaited);
    void stop(pid_t &pid);

    std::string failure_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
    std::vector<int> readEnds_;
};
