#pragma once

#include <string>
#include <sys/types.h>

// A JACK server of its own for one test: jackd in synchronous mode with the
// dummy driver (48 kHz, 64-frame periods) under a name no other server uses,
// so that tests never meet a desktop's server.
// While it runs, JACK_DEFAULT_SERVER names it, so every JACK client the
// process opens meets this server.
//
// Only one JackServer of this user's runs at a time, across processes: start()
// waits for the one that runs to stop.
//
// JACK_DEFAULT_SERVER is one per process: run one JackServer at a time. When
// a server stops while the process still has clients on it, libjack frees
// those clients as soon as the process opens its next one, so close receivers
// and port connections before stopping the server (a test of what happens
// when a server goes away must not touch its clients afterwards). A
// MidiReceiver closed after a stop only lets go of its client, and keeps what
// JACK's threads may still read for the rest of the run.
class JackServer {
public:
    // An empty name picks one of this process's own; a test that restarts a
    // server passes the name of the one it stopped.
    explicit JackServer(std::string name = {});
    // Stops the server if it runs.
    ~JackServer();
    JackServer(const JackServer &) = delete;
    JackServer &operator=(const JackServer &) = delete;

    // Starts jackd and waits (a bounded time) until it accepts clients. On
    // false, failure() says why, with what jackd printed.
    bool start();
    // Ends the server by its process id and returns once the process is gone;
    // JACK_DEFAULT_SERVER gets back its value from before start().
    void stop();

    // Asks the running server for another period, as a user's JACK control
    // program does while clients play; false if it refused.
    bool setPeriod(unsigned frames);
    // The period the server starts with.
    static constexpr unsigned periodFrames = 64;

    bool isRunning() const { return pid_ > 0; }
    const std::string &name() const { return name_; }
    pid_t pid() const { return pid_; }
    const std::string &failure() const { return failure_; }

    // How many times a JackServer of this process has ended its jackd. A
    // JACK client opened before a stop must not be closed after it: once a
    // server has gone, libjack frees the process's clients by itself.
    static unsigned stops();

private:
    bool fail(const std::string &why);
    std::string log() const;
    void restoreEnvironment();

    std::string name_;
    std::string failure_;
    pid_t pid_ = -1;
    int logFd_ = -1;
    int lockFd_ = -1;
    bool environmentSet_ = false;
    bool hadDefaultServer_ = false;
    std::string previousDefaultServer_;
};
