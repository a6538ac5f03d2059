#pragma once

#include <string>

namespace velmora {

// The version record as the text `velmora --version` prints: one "Key: value" line per entry.
std::string VersionText();

// The short usage text of `velmora --help`.
std::string UsageText();

}  // namespace velmora
