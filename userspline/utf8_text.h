#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// The length of the valid UTF-8 sequence at s[i], or 0 when none starts there (overlong forms,
// surrogates and code points beyond U+10FFFF included).
std::size_t Utf8Length(std::string_view s, std::size_t i);

// The offset of the first byte that is not valid UTF-8, or npos.
std::size_t FirstInvalidUtf8(std::string_view s);

// The column (from 1) of byte `offset` of a line: columns count characters, the bytes before
// `offset` that start one.
std::size_t ColumnOf(std::string_view line, std::size_t offset);

// A cell or word as a message quotes it: without blanks around it, cut to kQuotedBytes at a
// character's start (and "..." then), every control character and every byte that is not part
// of valid UTF-8 written as \xNN, so that the message stays readable text.
std::string QuotedText(std::string_view cell);
constexpr std::size_t kQuotedBytes = 24;

}  // namespace velmora
