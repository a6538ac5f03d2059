/*
 * Builds the messages shown to the user, from the library's text or from a format whose
 * placeholders are filled when the text is asked for.
 */
#include "userspline/message.h"

#include <utility>

namespace velmora {

Message Message::Library(std::string text) {
    Message m;
    m.libraryText = std::move(text);
    return m;
}

Message Message::Ours(const char* text, std::vector<std::string> args) {
    Message m;
    m.text = text;
    m.args = std::move(args);
    return m;
}

std::string Message::English() const {
    return FromLibrary() ? libraryText : FillPlaceholders(text, args);
}

std::string FillPlaceholders(const char* format, const std::vector<std::string>& args) {
    std::string out;
    if (format == nullptr) {
        return out;
    }
    for (const char* p = format; *p != '\0'; ++p) {
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9') {
            const auto index = static_cast<std::size_t>(p[1] - '1');
            // A placeholder without an argument stays as written: "%3" with two arguments.
            // Inserted text is not scanned again.
            if (index < args.size()) {
                out += args[index];
                ++p;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

}  // namespace velmora
