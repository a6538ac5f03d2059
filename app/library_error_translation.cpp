#include "app/library_error_translation.h"

#include <utility>

#include "app/library_error_texts.h"
#include "spline/library_error.h"

namespace velmora {

namespace {

// Routine numbers and codes the library's texts depend on: the routines 1 to 28 with one number
// beyond each end, and the codes of its messages (1, 2, 65 to 70) with one that none lists (0).
constexpr int kFirstRoutine = 0;
constexpr int kLastRoutine = 29;
constexpr int kCodes[] = {0, 1, 2, 65, 66, 67, 68, 69, 70};

}  // namespace

LibraryErrorTranslation::LibraryErrorTranslation(std::function<Language()> current)
    : current_(std::move(current)) {
    for (int routine = kFirstRoutine; routine <= kLastRoutine; ++routine) {
        for (const int code : kCodes) {
            errors_.emplace(LibraryErrorText(code, routine), Error{code, routine});
        }
    }
    previous_ = SetMessageBoxSink([this](const std::string& text) {
        const std::string shown = Translate(text, current_());
        if (previous_) {
            previous_(shown);
        } else {
            WriteMessageToStandardError(shown);
        }
    });
}

LibraryErrorTranslation::~LibraryErrorTranslation() {
    SetMessageBoxSink(std::move(previous_));
}

std::string LibraryErrorTranslation::Translate(const std::string& shown, Language language) const {
    if (language == Language::Russian) {
        return shown;
    }
    const auto it = errors_.find(shown);
    return it == errors_.end() ? shown
                               : LibraryErrorMessage(it->second.code, it->second.routine, language);
}

}  // namespace velmora
