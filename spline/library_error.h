#pragma once

#include <string>

namespace velmora {

// The text the library shows for error `code` of routine `routine`: the banner, the routine's
// text and the code's message.
std::string LibraryErrorText(int code, int routine);

// Shows LibraryErrorText(code, routine) in a modal box and returns when it is closed.
void ShowLibraryError(int code, int routine);

}  // namespace velmora
