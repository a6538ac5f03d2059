/*
 * Reads and writes doubles as text with std::from_chars and std::to_chars, so that a decimal comma
 * in the locale changes nothing.
 */
#include "userspline/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace velmora {

namespace {

// Room for the longest shortest form of a double, "-2.2250738585072014e-308" and the like.
constexpr std::size_t kNumberChars = 32;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Writes `value` only when the result is Ok, so a caller's number survives a failed read.
NumberStatus ParseNumber(std::string_view text, double* value) {
    text = TrimBlanks(text);
    if (text.empty()) {
        return NumberStatus::Empty;
    }
    // std::from_chars refuses a leading '+', so it is dropped here: "+5" reads as 5. Before a
    // second sign it stays, so that "+-5" fails instead of reading as -5.
    if (text.front() == '+' && text.size() > 1 && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v, std::chars_format::general);
    // Asking for the whole text keeps "1e400x" a NotANumber, while "1e400" alone is OutOfRange.
    if (ec == std::errc::result_out_of_range && ptr == end) {
        return NumberStatus::OutOfRange;
    }
    if (ec != std::errc() || ptr != end) {
        return NumberStatus::NotANumber;
    }
    if (!std::isfinite(v)) {
        return NumberStatus::NotFinite;
    }
    *value = v;
    return NumberStatus::Ok;
}

void AppendNumber(std::string& out, double value) {
    char buffer[kNumberChars];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Should the conversion fail, the range is empty and nothing is appended.
    out.append(buffer, ec == std::errc() ? ptr : buffer);
}

std::string NumberText(double value) {
    std::string text;
    AppendNumber(text, value);
    return text;
}

}  // namespace velmora
