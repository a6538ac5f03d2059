#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/language.h"
#include "platform/message_box.h"

namespace velmora {

// While it lives, a library error on its way to the message box is shown in the current language:
// the box's text, when it is one of the library's own (LibraryErrorText of some routine and
// code), becomes LibraryErrorMessage of that routine and code. Every other text passes unchanged.
// It sits in front of the message box installed when it is made and puts that one back when it
// goes.
class LibraryErrorTranslation {
public:
    explicit LibraryErrorTranslation(std::function<Language()> current);
    ~LibraryErrorTranslation();
    LibraryErrorTranslation(const LibraryErrorTranslation&) = delete;
    LibraryErrorTranslation& operator=(const LibraryErrorTranslation&) = delete;

    // `shown` in `language`, as the box would show it.
    std::string Translate(const std::string& shown, Language language) const;

private:
    struct Error {
        int code;
        int routine;
    };

    std::function<Language()> current_;
    // Every text the library can show, with one routine and code that show it.
    std::map<std::string, Error> errors_;
    MessageBoxSink previous_;
};

}  // namespace velmora
