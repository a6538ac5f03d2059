/*
 * Plays the main frame for tests by attaching child windows to one shared recording host. A window
 * is attached, then asked to create its client, and only then owned by the frame.
 */
#include "tests/support/recording_chart_frame.h"

#include <algorithm>
#include <utility>

namespace velmora {

RecordingChartFrame::RecordingChartFrame(int cx, int cy)
    : RecordingChartFrame(std::make_unique<RecordingWindowHost>(), cx, cy) {}

RecordingChartFrame::RecordingChartFrame(std::unique_ptr<RecordingWindowHost> host, int cx, int cy)
    : host_(std::move(host)) {
    host_->SetClientSize(cx, cy);
}

RecordingChartFrame::~RecordingChartFrame() {
    // Closing order of the platform: children first, while the frame is still whole.
    windows_.clear();
}

bool RecordingChartFrame::CreateChild(ChildWindow* window, const std::string&, std::uint32_t,
                                      const Rect&) {
    // A refusal leaves the window untouched and still the caller's.
    if (failCreate_) {
        return false;
    }
    window->AttachHost(host_.get());
    if (!window->OnCreateClient()) {
        // The window is not owned yet, so it is only detached from the host.
        window->AttachHost(nullptr);
        return false;
    }
    windows_.emplace_back(window);
    return true;
}

void RecordingChartFrame::Destroy(ChildWindow* window) {
    // Erasing the owner deletes the window; a pointer the frame does not own matches nothing.
    std::erase_if(windows_, [window](const auto& owned) { return owned.get() == window; });
}

}  // namespace velmora
