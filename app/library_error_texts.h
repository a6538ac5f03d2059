#pragma once

#include <string>

#include "app/language.h"

namespace velmora {

// The library's error texts beyond its own Russian ones (LibraryErrorText): the same banner,
// routine texts and messages, keyed by routine number and code, written in English and looked up
// with TranslateText, so that a further language takes them from the translations. The structure
// is the library's: the routine's name as the code writes it, then the sentence.
std::string TranslatedLibraryErrorText(int code, int routine);

// The text the library shows for error `code` of routine `routine` in `language`: the library's
// own for Russian, TranslatedLibraryErrorText for any other.
std::string LibraryErrorMessage(int code, int routine, Language language);

}  // namespace velmora
