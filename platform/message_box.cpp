/*
 * Passes each message to one process-wide sink, or to standard error while it is empty.
 */
#include "platform/message_box.h"

#include <cstdio>
#include <utility>

namespace velmora {

namespace {

MessageBoxSink& Sink() {
    static MessageBoxSink sink;
    return sink;
}

}  // namespace

void AfxMessageBox(const std::string& utf8Text) {
    if (Sink()) {
        Sink()(utf8Text);
        return;
    }
    WriteMessageToStandardError(utf8Text);
}

void WriteMessageToStandardError(const std::string& utf8Text) {
    std::fprintf(stderr, "Velmora: %s\n", utf8Text.c_str());
}

MessageBoxSink SetMessageBoxSink(MessageBoxSink sink) {
    // Returns the previous sink, so that a caller can put it back afterwards.
    return std::exchange(Sink(), std::move(sink));
}

}  // namespace velmora
