#pragma once

#include <string>
#include <string_view>

namespace velmora {

enum class NumberStatus { Ok, Empty, NotANumber, OutOfRange, NotFinite };

// A finite double from the whole of `text` (blanks around it allowed), never by the locale:
// std::from_chars in its general form, with a leading '+' accepted as spreadsheets may write it.
// "inf" and "nan" are numbers that are not finite; 1e400 and 1e-400 lie out of the doubles' range.
NumberStatus ParseNumber(std::string_view text, double* value);

// Appends the shortest text that reads back as exactly `value` (std::to_chars).
void AppendNumber(std::string& out, double value);
std::string NumberText(double value);

// The text without blanks (spaces, tabs, carriage returns) at either end.
std::string_view TrimBlanks(std::string_view text);

}  // namespace velmora
