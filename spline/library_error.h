#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// One report of a library routine: its number, the error code, and the text that
// LibraryErrorText(code, routine) gives for them. The text lives only during the handler's call.
struct LibraryError {
    int routine;
    int code;
    std::string_view text;
};

// What receives the library's reports. A program installs one to show them its own way (the
// Velmora program shows them in its message box); the default writes the text, exactly as it is,
// to standard error.
using LibraryErrorHandler = std::function<void(const LibraryError&)>;

// Installs `handler` for every report that follows and returns the one it replaces (empty when
// that was the default); an empty handler restores the default. The handler is process-wide:
// install it before any thread may be inside a routine of the library.
LibraryErrorHandler SetLibraryErrorHandler(LibraryErrorHandler handler);

// The text the library shows for error `code` of routine `routine`: the banner, the routine's
// text and the code's message.
std::string LibraryErrorText(int code, int routine);

// Hands LibraryErrorText(code, routine), with the routine number and the code, to the installed
// handler and returns when the handler returns. Composes the text without allocating.
void ShowLibraryError(int code, int routine);

}  // namespace velmora
