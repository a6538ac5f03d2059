#pragma once

#include <optional>

#include "app/language.h"

namespace velmora {

// The language chosen in the menu, kept for the next start in the program's settings under a key
// of its own beside the framework's.
constexpr const char* kLanguageKey = "Settings/Language";

// The choice kept, or none: nothing kept, or a value that names no language (noted on standard
// error with the settings file's name).
std::optional<Language> StoredLanguage();

// Keeps `language` as the choice. A settings file that cannot be written loses the choice, and
// only that, without a message.
void StoreLanguage(Language language);

}  // namespace velmora
