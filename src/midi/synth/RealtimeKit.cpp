/*
 * Raises a thread's scheduling by asking RTKit over the system bus. Both entry points follow one
 * path: open a private connection, read the limit RTKit publishes as a property, then send a
 * request that stays within it. A step that fails ends the attempt with an empty result, and the
 * owning pointers release messages and connection on each return. The real-time path also changes
 * a limit of the whole process before it asks, and that change stays even if RTKit then refuses.
 */
#include "midi/synth/RealtimeKit.h"

#include <dbus/dbus.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

// libdbus wants a private connection closed before its last reference goes; dropping the reference
// alone is not enough.
struct ConnectionClose {
    void operator()(DBusConnection *connection) const
    {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
};
struct MessageUnref {
    void operator()(DBusMessage *message) const { dbus_message_unref(message); }
};
using Connection = std::unique_ptr<DBusConnection, ConnectionClose>;
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

// A connection of our own, so that nothing else of the process shares it.
Connection systemBus()
{
    // Audio threads of several outputs may ask at once.
    dbus_threads_init_default();
    DBusError error;
    dbus_error_init(&error);
    DBusConnection *connection = dbus_bus_get_private(DBUS_BUS_SYSTEM, &error);
    dbus_error_free(&error);
    // libdbus makes bus connections end the process when the bus goes away; losing the bus must
    // not take the program down.
    if (connection)
        dbus_connection_set_exit_on_disconnect(connection, false);
    return Connection(connection);
}

// The reply, or null for an error reply, no answer or no such service.
Message call(DBusConnection *connection, DBusMessage *request)
{
    DBusError error;
    dbus_error_init(&error);
    // Blocks the calling thread for at most timeoutMs. An error reply also arrives as null with
    // the error set, so callers test only for null. makeRealtime makes three such calls, so silent
    // replies could hold it for 1.5 s.
    DBusMessage *reply = dbus_connection_send_with_reply_and_block(connection, request, RealtimeKit::timeoutMs, &error);
    dbus_error_free(&error);
    return Message(reply);
}

// One of RTKit's properties, an integer of whatever width it is sent as.
std::optional<long long> property(DBusConnection *connection, const char *name)
{
    const Message request(dbus_message_new_method_call(
        RealtimeKit::service, RealtimeKit::path, "org.freedesktop.DBus.Properties", "Get"));
    if (!request)
        return std::nullopt;
    const char *interface = RealtimeKit::service;
    // libdbus reads each argument through its address, so a string is passed as a pointer to its
    // char pointer.
    dbus_message_append_args(request.get(), DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
    const Message reply = call(connection, request.get());
    DBusMessageIter iter;
    if (!reply || !dbus_message_iter_init(reply.get(), &iter)
        || dbus_message_iter_get_arg_type(&iter) != DBUS_TYPE_VARIANT)
        return std::nullopt;
    DBusMessageIter variant;
    dbus_message_iter_recurse(&iter, &variant);
    // dbus_message_iter_get_basic writes as many bytes as the sent type has, so each width needs a
    // variable of its own.
    switch (dbus_message_iter_get_arg_type(&variant)) {
    case DBUS_TYPE_INT32: {
        dbus_int32_t value = 0;
        dbus_message_iter_get_basic(&variant, &value);
        return value;
    }
    case DBUS_TYPE_INT64: {
        dbus_int64_t value = 0;
        dbus_message_iter_get_basic(&variant, &value);
        return value;
    }
    default: return std::nullopt;
    }
}

// RTKit takes the thread as a 64-bit kernel thread id.
bool ask(DBusConnection *connection, const char *method, pid_t thread, int type, const void *value)
{
    const Message request(
        dbus_message_new_method_call(RealtimeKit::service, RealtimeKit::path, RealtimeKit::service, method));
    if (!request)
        return false;
    const dbus_uint64_t id = static_cast<dbus_uint64_t>(thread);
    // The value is read through its address as the given type, so the caller's variable must have
    // exactly that width.
    dbus_message_append_args(request.get(), DBUS_TYPE_UINT64, &id, type, value, DBUS_TYPE_INVALID);
    const Message reply = call(connection, request.get());
    return reply && dbus_message_get_type(reply.get()) == DBUS_MESSAGE_TYPE_METHOD_RETURN;
}

} // namespace

std::optional<int> RealtimeKit::makeRealtime(pid_t thread, int priority)
{
    const Connection connection = systemBus();
    if (!connection)
        return std::nullopt;
    const auto most = property(connection.get(), "MaxRealtimePriority");
    const auto cpuLimit = property(connection.get(), "RTTimeUSecMax");
    if (!most || !cpuLimit || *most < 1 || *cpuLimit < 1)
        return std::nullopt;
    // RTKit refuses a process that could keep a real-time CPU busy longer
    // than it allows; the limit ends such a thread instead of the desktop.
    rlimit limit {};
    if (getrlimit(RLIMIT_RTTIME, &limit) != 0)
        return std::nullopt;
    // The hard limit is only ever lowered, since an ordinary process may not raise it again. With
    // no limit set and 200000 from RTKit, both limits become 200000; a hard limit already at
    // 100000 stays.
    limit.rlim_max = std::min(limit.rlim_max, static_cast<rlim_t>(*cpuLimit));
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_RTTIME, &limit) != 0)
        return std::nullopt;
    const dbus_uint32_t granted = static_cast<dbus_uint32_t>(std::min<long long>(priority, *most));
    if (!ask(connection.get(), "MakeThreadRealtime", thread, DBUS_TYPE_UINT32, &granted))
        return std::nullopt;
    return static_cast<int>(granted);
}

std::optional<int> RealtimeKit::makeHighPriority(pid_t thread)
{
    const Connection connection = systemBus();
    if (!connection)
        return std::nullopt;
    const auto least = property(connection.get(), "MinNiceLevel");
    // Zero or above would be no gain over the default nice level, so nothing is asked.
    if (!least || *least >= 0)
        return std::nullopt;
    const dbus_int32_t level = static_cast<dbus_int32_t>(*least);
    if (!ask(connection.get(), "MakeThreadHighPriority", thread, DBUS_TYPE_INT32, &level))
        return std::nullopt;
    return static_cast<int>(level);
}
