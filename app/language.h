#pragma once

#include <optional>
#include <string_view>

namespace velmora {

// The languages of the program's texts. Russian is the program's own: its texts as the code holds
// them, byte for byte; the others come from the translations.
enum class Language { Russian, English };

// The codes the programs' --lang option accepts, for their messages.
constexpr const char* kLanguageCodes = "ru and en";

// The language of a code, "ru" or "en"; none for anything else.
std::optional<Language> ParseLanguage(std::string_view code);

// "ru" or "en".
const char* LanguageCode(Language language);

}  // namespace velmora
