/*
 * Starts a dbus-daemon in a temporary folder, points the process's system bus address at it and
 * answers RTKit's calls there from a thread. The constructor works in steps, and a failing step
 * leaves a message in error_ and running() false. Once the thread has started, it alone uses the
 * connection until the destructor has joined it. The recorded requests are what both sides share,
 * under the mutex.
 */
#include "FakeRealtimeKit.h"

#include <dbus/dbus.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Serves both as the bus name to own and as the interface name of the two thread requests.
constexpr const char *service = "org.freedesktop.RealtimeKit1";

// Anyone may own any name and call anyone: a bus for one test.
constexpr const char *config = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=@SOCKET@</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// A property's Get reply carries its value inside a variant. The signature must describe the same
// type as the type code, and value points to the variable holding the number.
void appendVariant(DBusMessage *reply, int type, const char *signature, const void *value)
{
    DBusMessageIter iter;
    DBusMessageIter variant;
    dbus_message_iter_init_append(reply, &iter);
    dbus_message_iter_open_container(&iter, DBUS_TYPE_VARIANT, signature, &variant);
    dbus_message_iter_append_basic(&variant, type, value);
    dbus_message_iter_close_container(&iter, &variant);
}

} // namespace

FakeRealtimeKit::FakeRealtimeKit(const Answers &answers) : answers_(answers)
{
    // The same address for every daemon of the process: libdbus reads the
    // system bus's address once.
    folder_ = "/tmp/tonvera-dbus-" + std::to_string(getpid());
    // Clears what an earlier run at this path left behind. An old socket file would end the wait
    // below before the new daemon listens.
    std::filesystem::remove_all(folder_);
    if (!std::filesystem::create_directory(folder_)) {
        error_ = "no temporary folder";
        return;
    }
    const std::string socket = folder_ + "/bus";
    std::string text = config;
    // 8 is the length of "@SOCKET@".
    text.replace(text.find("@SOCKET@"), 8, socket);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // daemon reads it.
    std::ofstream(folder_ + "/bus.conf") << text;
    daemon_ = fork();
    if (daemon_ == 0) {
        const std::string file = "--config-file=" + folder_ + "/bus.conf";
        // Without --nofork the daemon would move to another process, and daemon_ would no longer
        // name the one to watch and end.
        execlp("dbus-daemon", "dbus-daemon", file.c_str(), "--nofork", "--nopidfile", static_cast<char *>(nullptr));
        // Reached only if the program could not be started. _exit leaves the exit handlers and
        // buffers copied from the parent alone.
        _exit(127);
    }
    // Waits up to 500 times 10 ms, about 5 seconds, for the socket to appear. If it never does,
    // the connection attempt below reports the error.
    for (int i = 0; i < 500 && !std::filesystem::exists(socket); ++i) {
        if (waitpid(daemon_, nullptr, WNOHANG) == daemon_) {
            // The child has been reaped here, so the destructor must not signal or wait for that
            // process id again.
            daemon_ = -1;
            error_ = "dbus-daemon did not start (is it installed?)";
            return;
        }
        usleep(10000);
    }
    const std::string address = "unix:path=" + socket;
    setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
    DBusError dbusError;
    dbus_error_init(&dbusError);
    // A private connection is not shared with other libdbus users in the process, so the
    // destructor may close it. Opening it this way does not register it with the bus, hence the
    // separate call.
    connection_ = dbus_connection_open_private(address.c_str(), &dbusError);
    if (!connection_ || !dbus_bus_register(connection_, &dbusError)) {
        error_ = std::string("cannot reach the private bus: ") + (dbusError.message ? dbusError.message : "");
        dbus_error_free(&dbusError);
        return;
    }
    // Without the service the name stays unowned, yet the daemon and the thread still run. Not
    // queueing makes a name already taken an error instead of a wait.
    if (answers_.service
        && dbus_bus_request_name(connection_, service, DBUS_NAME_FLAG_DO_NOT_QUEUE, &dbusError)
            != DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
        error_ = "cannot own RTKit's name";
        dbus_error_free(&dbusError);
        return;
    }
    ready_ = true;
    thread_ = std::thread(&FakeRealtimeKit::serve, this);
}

// Undoes the constructor in reverse, and each step checks whether its part was ever set up. The
// thread must end before its connection is closed, and a private connection must be closed before
// its last reference goes.
FakeRealtimeKit::~FakeRealtimeKit()
{
    stopping_.store(true);
    if (thread_.joinable())
        thread_.join();
    if (connection_) {
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
    }
    if (daemon_ > 0) {
        kill(daemon_, SIGTERM);
        waitpid(daemon_, nullptr, 0);
    }
    if (!folder_.empty())
        std::filesystem::remove_all(folder_);
}

// Returns a copy, since the serving thread may append as soon as the lock is released.
std::vector<FakeRealtimeKit::Request> FakeRealtimeKit::requests() const
{
    const std::lock_guard lock(mutex_);
    return requests_;
}

void FakeRealtimeKit::serve()
{
    // Blocks for at most 20 ms at a time, so a stop is noticed soon; a lost connection ends the
    // loop as well.
    while (!stopping_.load() && dbus_connection_read_write(connection_, 20)) {
        while (DBusMessage *message = dbus_connection_pop_message(connection_)) {
            if (dbus_message_get_type(message) == DBUS_MESSAGE_TYPE_METHOD_CALL)
                answer(message);
            dbus_message_unref(message);
        }
    }
}

// Gives each method call one reply: a property value, an empty success or an error. Runs on the
// serving thread.
void FakeRealtimeKit::answer(DBusMessage *message)
{
    DBusMessage *reply = nullptr;
    const char *member = dbus_message_get_member(message);
    if (dbus_message_is_method_call(message, "org.freedesktop.DBus.Properties", "Get")) {
        const char *interface = nullptr;
        const char *name = nullptr;
        // If the arguments don't match, name stays null and the call ends in the unknown property
        // error. The interface asked for is read but not compared.
        dbus_message_get_args(
            message, nullptr, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
        reply = dbus_message_new_method_return(message);
        const dbus_int32_t priority = answers_.maxRealtimePriority;
        const dbus_int32_t nice = answers_.minNiceLevel;
        const dbus_int64_t cpu = answers_.rtTimeUSecMax;
        if (name && std::strcmp(name, "MaxRealtimePriority") == 0)
            appendVariant(reply, DBUS_TYPE_INT32, "i", &priority);
        else if (name && std::strcmp(name, "MinNiceLevel") == 0)
            appendVariant(reply, DBUS_TYPE_INT32, "i", &nice);
        else if (name && std::strcmp(name, "RTTimeUSecMax") == 0)
            appendVariant(reply, DBUS_TYPE_INT64, "x", &cpu);
        else {
            // The return message prepared above is dropped in favour of an error.
            dbus_message_unref(reply);
            reply = dbus_message_new_error(message, DBUS_ERROR_UNKNOWN_PROPERTY, "no such property");
        }
    } else if (dbus_message_is_method_call(message, service, "MakeThreadRealtime")
        || dbus_message_is_method_call(message, service, "MakeThreadHighPriority")) {
        // The two requests differ in their second argument: an unsigned priority for realtime, a
        // signed nice level for high priority.
        const bool realtime = std::strcmp(member, "MakeThreadRealtime") == 0;
        Request request {member};
        dbus_uint64_t thread = 0;
        if (realtime) {
            dbus_uint32_t priority = 0;
            dbus_message_get_args(
                message, nullptr, DBUS_TYPE_UINT64, &thread, DBUS_TYPE_UINT32, &priority, DBUS_TYPE_INVALID);
            request.level = priority;
        } else {
            dbus_int32_t nice = 0;
            dbus_message_get_args(
                message, nullptr, DBUS_TYPE_UINT64, &thread, DBUS_TYPE_INT32, &nice, DBUS_TYPE_INVALID);
            request.level = nice;
        }
        request.thread = thread;
        // The limit belongs to the whole process, so this thread can read it for a caller in the
        // same process. Without a limit the request keeps its -1.
        rlimit limit {};
        if (getrlimit(RLIMIT_RTTIME, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            request.rtTimeLimit = static_cast<long long>(limit.rlim_cur);
        {
            // Stored before the reply goes out, so a caller that has its answer already finds the
            // request in requests(). Refused requests are kept too.
            const std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        if (realtime ? answers_.realtime : answers_.highPriority)
            reply = dbus_message_new_method_return(message);
        else
            reply = dbus_message_new_error(message, DBUS_ERROR_ACCESS_DENIED, "not allowed");
    } else {
        reply = dbus_message_new_error(message, DBUS_ERROR_UNKNOWN_METHOD, "no such method");
    }
    // Sending only queues the reply; the flush writes it out. The connection holds its own
    // reference, so ours can be dropped.
    dbus_connection_send(connection_, reply, nullptr);
    dbus_connection_flush(connection_);
    dbus_message_unref(reply);
}
