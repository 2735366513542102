/*
 * Turns source texts into the user's language through a function pointer installed at run time,
 * and falls back to the English source while none is set. With a count, the fallback also fills in
 * %n and settles the plural. arg() is separate and puts values into a finished text.
 */
#include "midi/audio/UserText.h"

#include <atomic>
#include <string>
#include <string_view>

namespace {
// Atomic because back-end threads may read it; the release store pairs with the acquire loads
// below.
std::atomic<UserText::Translator> installed {nullptr};
}

void UserText::install(Translator translator) { installed.store(translator, std::memory_order_release); }

std::string UserText::translate(const char *context, const char *source)
{
    const Translator translator = installed.load(std::memory_order_acquire);
    return translator ? translator(context, source, -1) : std::string(source);
}

std::string UserText::translate(const char *context, const char *source, const char *, int n)
{
    const Translator translator = installed.load(std::memory_order_acquire);
    if (translator)
        return translator(context, source, n);
    // Written out afresh rather than replaced in place: GCC 12 warns
    // (-Wrestrict) about a replace() it cannot see through.
    const std::string_view text(source);
    const std::string count = std::to_string(n);
    std::string out;
    out.reserve(text.size() + count.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Turns "%n second(s)" into "1 second" for 1 and "2 seconds" for 2; 0 takes the s as well.
        if (text.substr(i, 3) == "(s)") {
            if (n != 1)
                out += 's';
            i += 2;
        } else if (text.substr(i, 2) == "%n") {
            out += count;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string UserText::arg(const std::string &text, std::initializer_list<std::string> values)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
            // A marker without a value, such as %3 with two values, stays as written.
            if (n < values.size()) {
                out += values.begin()[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
