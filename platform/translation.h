#pragma once

#include <functional>
#include <string>

// Marks a text of a layer without Qt for the translation tools (lupdate reads it as
// QT_TRANSLATE_NOOP); the text itself is unchanged. Look it up with TranslateText.
#define VELMORA_TRANSLATE_NOOP(context, text) text

namespace velmora {

// `source` (UTF-8) in the language the user chose; `source` itself where that language has no
// translation of it, or while no translator is installed.
std::string TranslateText(const char* context, const char* source);

// Where TranslateText looks its texts up. The Qt layer installs the toolkit's translators; without
// one every text is its source.
using TranslationSink = std::function<std::string(const char* context, const char* source)>;
TranslationSink SetTranslationSink(TranslationSink sink);

}  // namespace velmora
