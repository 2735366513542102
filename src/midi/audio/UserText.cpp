#include "midi/audio/UserText.h"

#include <atomic>
#include <string>
#include <vector>

namespace {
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
    std::string text(source);
    const std::string plural = "(s)";
    for (std::size_t at = text.find(plural); at != std::string::npos; at = text.find(plural, at))
        text.replace(at, plural.size(), n == 1 ? "" : "s");
    const std::string count = std::to_string(n);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + count.size()))
        text.replace(at, 2, count);
    return text;
}

std::string UserText::arg(const std::string &text, std::initializer_list<std::string> values)
{
    const std::vector<std::string> value(values);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < value.size()) {
                out += value[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
