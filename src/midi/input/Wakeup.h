#pragma once

// A file descriptor that becomes readable when another thread has something
// for the GUI thread: the main loop watches it. notify() is one write(2) on
// an eventfd, with no lock and no allocation, so a real-time thread may call
// it; many notifies before a read wake the reader once.
class Wakeup {
public:
    Wakeup();
    ~Wakeup();
    Wakeup(const Wakeup &) = delete;
    Wakeup &operator=(const Wakeup &) = delete;

    int fd() const { return fd_; }
    void notify();
    // Makes the descriptor quiet again; call before reading what was sent.
    void clear();

private:
    int fd_;
};
