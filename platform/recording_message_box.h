#pragma once

#include <string>
#include <vector>

#include "platform/message_box.h"

namespace velmora {

// Test replacement for the modal box: while it lives, every message is recorded instead of shown.
class RecordingMessageBox {
public:
    RecordingMessageBox();
    ~RecordingMessageBox();
    RecordingMessageBox(const RecordingMessageBox&) = delete;
    RecordingMessageBox& operator=(const RecordingMessageBox&) = delete;

    const std::vector<std::string>& Texts() const { return texts_; }
    void Clear() { texts_.clear(); }

private:
    std::vector<std::string> texts_;
    MessageBoxSink previous_;
};

}  // namespace velmora
