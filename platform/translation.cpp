/*
 * Looks texts up through one replaceable sink shared by the whole process.
 */
#include "platform/translation.h"

#include <utility>

namespace velmora {

namespace {

TranslationSink& Sink() {
    static TranslationSink sink;
    return sink;
}

}  // namespace

std::string TranslateText(const char* context, const char* source) {
    if (source == nullptr) {
        return std::string();
    }
    return Sink() ? Sink()(context, source) : std::string(source);
}

TranslationSink SetTranslationSink(TranslationSink sink) {
    // Hands back the old sink, so a caller can reinstall it later.
    return std::exchange(Sink(), std::move(sink));
}

}  // namespace velmora
