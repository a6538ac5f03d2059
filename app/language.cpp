#include "app/language.h"

namespace velmora {

std::optional<Language> ParseLanguage(std::string_view code) {
    if (code == "ru") {
        return Language::Russian;
    }
    if (code == "en") {
        return Language::English;
    }
    return std::nullopt;
}

const char* LanguageCode(Language language) {
    return language == Language::English ? "en" : "ru";
}

}  // namespace velmora
