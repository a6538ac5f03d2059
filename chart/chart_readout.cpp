// The chart's side of the pointer readout: a move over the window tells the frame what lies under
// the pointer, leaving the window clears it. Neither touches the view, the picture or the screen.
#include <optional>
#include <string>

#include "chart/chart.h"
#include "chart/chart_frame.h"

namespace velmora {

void Chart::ShowReadout(Point pt) {
    readout.Show(pFrame, readout.TextAt(*this, pt), pt);
}

// Collecting the points of a new picture costs about 40 % of its rendering at 10^6 points; a
// wheel or key step that paid it at once would no longer cost about one rendering.
void Chart::RefreshReadout() {
    if (const auto pointer = readout.Pointer()) {
        readout.Show(pFrame, readout.CoordinatesAt(*this, *pointer), pointer);
    }
}

// A partial wheel notch belongs to the gesture that has ended.
void Chart::OnMouseLeave() {
    wheelDelta = 0;
    readout.Show(pFrame, std::string(), std::nullopt);
}

}  // namespace velmora
