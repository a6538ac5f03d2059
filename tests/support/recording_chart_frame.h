#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chart/chart_frame.h"
#include "platform/recording_window_host.h"

namespace velmora {

// A main frame for tests: every child window it creates is hosted by one recording host of a
// given client size (or by a host of the test's own that derives from it), and the frame owns the
// window afterwards, as the program's main frame does. It can be told to refuse creation.
class RecordingChartFrame : public ChartFrame {
public:
    RecordingChartFrame(int cx, int cy);
    RecordingChartFrame(std::unique_ptr<RecordingWindowHost> host, int cx, int cy);
    ~RecordingChartFrame() override;
    RecordingChartFrame(const RecordingChartFrame&) = delete;
    RecordingChartFrame& operator=(const RecordingChartFrame&) = delete;

    bool CreateChild(ChildWindow* window, const std::string& utf8Title, std::uint32_t style,
                     const Rect& rect) override;

    // Destroys the window, as closing it would.
    void Destroy(ChildWindow* window);

    void FailCreate(bool fail) { failCreate_ = fail; }
    RecordingWindowHost& Host() { return *host_; }

private:
    std::unique_ptr<RecordingWindowHost> host_;
    bool failCreate_ = false;
    // Declared after the host, so the windows go first.
    std::vector<std::unique_ptr<ChildWindow>> windows_;
};

}  // namespace velmora
