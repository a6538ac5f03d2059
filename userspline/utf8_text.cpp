/*
 * Steps through text as UTF-8 to validate it, count columns and quote it in messages. Utf8Length
 * judges one sequence, and FirstInvalidUtf8 and QuotedText advance by its result, taking 0 as a
 * bad byte. Its index must lie inside the text, because the lead byte is read before any length
 * check.
 */
#include "userspline/utf8_text.h"

#include <cstdio>

#include "userspline/number_text.h"

namespace velmora {

std::size_t Utf8Length(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned c = b(i);
    if (c < 0x80) {
        return 1;
    }
    std::size_t len = 0;
    unsigned lo = 0x80;
    unsigned hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        // Only the second byte's range depends on the lead: below E0 A0 is overlong, above ED 9F
        // lie surrogates.
        lo = c == 0xE0 ? 0xA0 : 0x80;
        hi = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        lo = c == 0xF0 ? 0x90 : 0x80;
        hi = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test comes first so that b(i + 1) is never read past the end.
    if (i + len > s.size() || b(i + 1) < lo || b(i + 1) > hi) {
        return 0;
    }
    for (std::size_t k = 2; k < len; ++k) {
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) {
            return 0;
        }
    }
    return len;
}

std::size_t FirstInvalidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = Utf8Length(s, i);
        if (len == 0) {
            return i;
        }
        i += len;
    }
    return std::string_view::npos;
}

std::size_t ColumnOf(std::string_view line, std::size_t offset) {
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < line.size(); ++i) {
        // Continuation bytes add nothing: after a two-byte character, offset 2 gives column 2.
        column += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80 ? 1 : 0;
    }
    return column;
}

std::string QuotedText(std::string_view cell) {
    cell = TrimBlanks(cell);
    std::string out;
    std::size_t i = 0;
    // The limit counts source bytes and is tested between characters, so a four-byte one starting
    // at 23 stays whole.
    while (i < cell.size() && i < kQuotedBytes) {
        const std::size_t len = Utf8Length(cell, i);
        const auto c = static_cast<unsigned char>(cell[i]);
        if (len == 0 || c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
            ++i;
        } else {
            out.append(cell.substr(i, len));
            i += len;
        }
    }
    if (i < cell.size()) {
        out += "...";
    }
    return out;
}

}  // namespace velmora
