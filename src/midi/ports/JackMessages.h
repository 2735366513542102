#pragma once

#include <string>

// libjack prints its errors and notices on stderr through two functions that
// the whole process shares, from whatever thread meets them: a failed attempt
// to reach a server alone prints half a dozen lines. While one of these lives
// on a thread, every libjack message met on that thread is kept here for our
// own error texts; messages met elsewhere (libjack's notification threads
// when a server stops, for instance) are dropped. Either way they reach the
// terminal only when LibraryMessages' debug switch asks for them.
//
// The functions stay ours once set: other code that restores libjack's
// defaults gets them back only until our next JACK call.
class JackMessages {
public:
    JackMessages();
    ~JackMessages();
    JackMessages(const JackMessages &) = delete;
    JackMessages &operator=(const JackMessages &) = delete;

    // The last error libjack reported on this thread since construction;
    // empty when there was none.
    const std::string &lastError() const { return lastError_; }

private:
    static void error(const char *message);
    static void info(const char *message);

    std::string lastError_;
    JackMessages *outer_;
};
