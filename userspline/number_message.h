#pragma once

#include <optional>
#include <string_view>

#include "userspline/message.h"
#include "userspline/number_text.h"

namespace velmora {

// What is wrong with a cell whose number did not read (`status` from ParseNumber), quoting the
// cell; none for a number that read.
std::optional<Message> NumberProblem(NumberStatus status, std::string_view cell);

}  // namespace velmora
