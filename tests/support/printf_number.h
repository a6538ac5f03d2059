#pragma once

#include <cctype>
#include <cstddef>
#include <string_view>

namespace velmora {

// Whether `text` is what "%.Nf", "%.Ne" or "%g" print for a finite double: an optional minus,
// digits, optionally a point and digits, optionally e, a sign and two or three digits. "inf", "nan"
// and anything else fail. (A finite value can print as a number beyond the double range, such as
// 1.5e308 with "%.0e" as 2e+308; that is still a finite printf result.)
inline bool IsFinitePrintfNumber(std::string_view text) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        return i - start;
    };
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    if (digits() == 0) {
        return false;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (digits() == 0) {
            return false;
        }
    }
    if (i < text.size() && text[i] == 'e') {
        ++i;
        if (i >= text.size() || (text[i] != '+' && text[i] != '-')) {
            return false;
        }
        ++i;
        const std::size_t n = digits();
        if (n < 2 || n > 3) {
            return false;
        }
    }
    return i == text.size();
}

}  // namespace velmora
