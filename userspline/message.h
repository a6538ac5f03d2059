#pragma once

#include <string>
#include <vector>

// Marks a text for the translation tools without Qt: the program looks it up in its translations
// (context "UserSpline") where it shows it, and the command-line tools print it as it is. The
// definition is Qt's own, so either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace velmora {

// What the user-spline layer has to tell the user: either its own English text with the
// placeholders %1, %2 ... for its arguments, or a text of the spline library, which is shown as
// the library gives it.
struct Message {
    const char* text = nullptr;
    std::vector<std::string> args;
    std::string libraryText;

    static Message Library(std::string text);
    static Message Ours(const char* text, std::vector<std::string> args = {});

    bool FromLibrary() const { return !libraryText.empty(); }
    // The text with its arguments in place, or the library's text.
    std::string English() const;
};

// Replaces %1 ... %9 in `format` by the arguments; other characters stay as they are.
std::string FillPlaceholders(const char* format, const std::vector<std::string>& args);

}  // namespace velmora
