#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

struct DBusConnection;
struct DBusMessage;

// A private D-Bus daemon, and on it a stand-in for RTKit that answers its
// properties and grants or refuses its two requests as told, keeping what it
// was asked. The process's DBUS_SYSTEM_BUS_ADDRESS points at the daemon
// while it runs, at the same address for every one of the process.
class FakeRealtimeKit {
public:
    struct Answers {
        bool service = true; // false: the daemon runs, nobody owns RTKit's name
        bool realtime = true;
        bool highPriority = true;
        int maxRealtimePriority = 9;
        int minNiceLevel = -15;
        long long rtTimeUSecMax = 200000;
    };
    struct Request {
        std::string method;
        unsigned long long thread = 0;
        long long level = 0;
        long long rtTimeLimit = -1; // the process's RLIMIT_RTTIME when asked
    };

    explicit FakeRealtimeKit(const Answers &answers);
    ~FakeRealtimeKit();
    FakeRealtimeKit(const FakeRealtimeKit &) = delete;
    FakeRealtimeKit &operator=(const FakeRealtimeKit &) = delete;

    bool running() const { return ready_; }
    const std::string &error() const { return error_; }
    std::vector<Request> requests() const;

private:
    void serve();
    void answer(DBusMessage *message);

    Answers answers_;
    std::string folder_;
    pid_t daemon_ = -1;
    DBusConnection *connection_ = nullptr;
    bool ready_ = false;
    std::string error_;
    std::atomic<bool> stopping_ {false};
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::thread thread_;
};
