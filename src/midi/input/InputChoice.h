#pragma once

#include <string>

// Which keyboards the program listens to: every one it finds (and any port
// connected to it by hand), one port by its name, or none.
struct InputChoice {
    enum class Kind { All, One, None };
    Kind kind = Kind::All;
    std::string port;

    bool operator==(const InputChoice &) const = default;
};
