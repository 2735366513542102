#include "midi/input/Wakeup.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

Wakeup::Wakeup() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

Wakeup::~Wakeup()
{
    if (fd_ >= 0)
        close(fd_);
}

void Wakeup::notify()
{
    const std::uint64_t one = 1;
    // A full counter means the reader has a wake-up pending anyway.
    [[maybe_unused]] const ssize_t written = write(fd_, &one, sizeof one);
}

void Wakeup::clear()
{
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t got = read(fd_, &count, sizeof count);
}
