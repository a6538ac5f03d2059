/*
 * Collects message texts through a sink installed on construction; nested instances must end in
 * reverse order.
 */
#include "platform/recording_message_box.h"

#include <utility>

namespace velmora {

RecordingMessageBox::RecordingMessageBox()
    : previous_(SetMessageBoxSink([this](const std::string& text) { texts_.push_back(text); })) {}

RecordingMessageBox::~RecordingMessageBox() { SetMessageBoxSink(std::move(previous_)); }

}  // namespace velmora
