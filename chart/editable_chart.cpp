// Node editing on a chart: picking a node within a marker's radius, dragging it with the left
// button, Escape, Insert and Delete. Everything else goes to the chart's own gestures.
#include "chart/editable_chart.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "chart/axis_mapping.h"
#include "chart/near_point_index.h"
#include "chart/node_edit_sink.h"
#include "chart/pointer_readout.h"

namespace velmora {

namespace {

// A node counts as under the pointer within the radius of its marker's circle.
constexpr long long kPickRadius = NearPointIndex::kMarkerReach;

// Beyond these a fixed-point form of the value would be longer than the value's shortest text.
constexpr int kMostRoundedDecimals = 10;
constexpr double kMostRoundedMagnitude = 1e15;

// All four edges count as inside, so a pointer exactly on the right or bottom border still passes.
bool OverPlot(const Rect& rc, Point pt) {
    return pt.x >= rc.left && pt.x <= rc.right && pt.y >= rc.top && pt.y <= rc.bottom;
}

// The value of `m` at `pixel` rounded to the decimals that resolve one pixel, where that value
// still lands on `pixel`; otherwise the exact middle of the pixel.
double RoundedWorld(const AxisMapping& m, int pixel) {
    const double exact = m.World(pixel);
    const double label = exact / m.unit;
    // One pixel spans 1 / PixelsPerLabel() in label units. At 40 pixels per label that is 0.025,
    // which gives 2 decimals: rounding then moves the label by at most 0.005, a fifth of a pixel.
    const int decimals = ResolvingDecimals(1 / m.PixelsPerLabel());
    if (!std::isfinite(label) || std::abs(label) >= kMostRoundedMagnitude ||
        decimals > kMostRoundedDecimals) {
        return exact;
    }
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, label, std::chars_format::fixed, decimals);
    // Parsing the text back gives the double nearest to that decimal, so its shortest form has no
    // more decimals than were asked for.
    double rounded = 0;
    if (written.ec != std::errc() ||
        std::from_chars(text, written.ptr, rounded).ec != std::errc()) {
        return exact;
    }
    const double world = rounded * m.unit;
    // The round trip through Pixel decides: a rounded value that would land on a neighbouring
    // pixel is dropped for the exact one.
    return m.Pixel(world) == pixel ? world : exact;
}

}  // namespace

// Expects coordinates already divided by the axis units. For example, "Nodes", 3, 0.25 and 4 give
// "Nodes  #3: x = 0.25  y = 4".
std::string NodeReadout(const char* legend, int k, double x, double y) {
    std::string text;
    if (legend != nullptr) {
        text.append(legend).append("  ");
    }
    text.append("#").append(std::to_string(k));
    text.append(": x = ").append(FormatExact(x));
    text.append("  y = ").append(FormatExact(y));
    return text;
}

EditableChart::EditableChart(int nIndex) : Chart(nIndex) {}

// Only the pointers are stored, so the sink, both vectors and the legend text must outlive their
// use here. A null sink or vector leaves the chart with no nodes to pick.
void EditableChart::SetNodeEditing(NodeEditSink* sink, const std::vector<double>* pX,
                                   const std::vector<double>* pY, const char* legend) {
    pEditSink = sink;
    pNodeX = pX;
    pNodeY = pY;
    nodeLegend = legend;
}

void EditableChart::SetEditing(int bOn) {
    if (bOn == 0) {
        // Runs before the flag drops, so the sink hears that the node goes back. nDragNode stays
        // set until the button is released, which keeps the remaining moves away from the chart's
        // zoom band.
        CancelDrag();
    }
    bEditing = bOn != 0 ? 1 : 0;
}

void EditableChart::CancelDrag() {
    if (DraggedNode()) {
        EndDrag(false);
    }
}

// A cancelled drag still has nDragNode >= 0 but reports none here. Code that must also wait for
// the button's release tests nDragNode directly.
std::optional<int> EditableChart::DraggedNode() const {
    if (nDragNode < 0 || bDragCancelled) {
        return std::nullopt;
    }
    return nDragNode;
}

bool EditableChart::HasNodes() const {
    return pEditSink != nullptr && pNodeX != nullptr && pNodeY != nullptr;
}

int EditableChart::NodeCount() const {
    // With vectors of unequal length only complete pairs count as nodes.
    return HasNodes() ? static_cast<int>(std::min(pNodeX->size(), pNodeY->size())) : 0;
}

void EditableChart::ArraysChanged() {
    const int count = std::min(nArrays, kMaxArrays);
    for (int s = 0; s < count; ++s) {
        ChartArray& a = arrays[static_cast<std::size_t>(s)];
        if (a.pY == nullptr) {
            continue;
        }
        // An empty vector gives -1. With 12 y values and 10 x values, last becomes 11 and is then
        // lowered to 9.
        a.last = static_cast<int>(a.pY->size()) - 1;
        if (a.pX != nullptr && static_cast<int>(a.pX->size()) - 1 < a.last) {
            a.last = static_cast<int>(a.pX->size()) - 1;
        }
    }
    Draw();
}

// Never raises nArrays, and treats a negative count as 0. The dropped slots are reset while
// nArrays still has its old value, so none keeps a pointer to the owner's vectors.
void EditableChart::KeepArrays(int count) {
    count = std::max(count, 0);
    for (int s = count; s < std::min(nArrays, kMaxArrays); ++s) {
        arrays[static_cast<std::size_t>(s)] = ChartArray{};
    }
    nArrays = std::min(nArrays, count);
}

std::optional<int> EditableChart::NodeAt(Point pt) const {
    if (!HasNodes()) {
        return std::nullopt;
    }
    const AxisMapping x = XMapping();
    const AxisMapping y = YMapping();
    std::optional<int> best;
    long long bestDistance = kPickRadius * kPickRadius;
    const int count = NodeCount();
    for (int k = 0; k < count; ++k) {
        const double wx = (*pNodeX)[static_cast<std::size_t>(k)];
        const double wy = (*pNodeY)[static_cast<std::size_t>(k)];
        if (!std::isfinite(wx) || !std::isfinite(wy)) {
            continue;
        }
        // Widened before the subtraction, so that a node far outside the view cannot overflow int.
        const long long dx = static_cast<long long>(x.Pixel(wx)) - pt.x;
        const long long dy = static_cast<long long>(y.Pixel(wy)) - pt.y;
        const long long d = dx * dx + dy * dy;
        // The first match may lie exactly on the radius, later ones must be strictly nearer, so
        // the lower index wins a tie. With a radius of 5, offsets (3, 4) give 25 and match, while
        // (4, 4) give 32 and do not.
        if (d <= bestDistance && (!best || d < bestDistance)) {
            best = k;
            bestDistance = d;
        }
    }
    return best;
}

double EditableChart::EditX(int px) const {
    return RoundedWorld(XMapping(), px);
}

double EditableChart::EditY(int py) const {
    return RoundedWorld(YMapping(), py);
}

void EditableChart::OnLButtonDown(unsigned flags, Point pt) {
    // The exact comparison leaves a press with Ctrl or Shift to the chart, so Ctrl still zooms out
    // on top of a node.
    if (bEditing && flags == MK_LBUTTON && nDragNode < 0) {
        if (const auto k = NodeAt(pt)) {
            const auto i = static_cast<std::size_t>(*k);
            nDragNode = *k;
            bDragCancelled = 0;
            xPicked = (*pNodeX)[i];
            yPicked = (*pNodeY)[i];
            ptPicked = Point{MapX(xPicked), MapY(yPicked)};
            // Keeps the node from jumping to the pointer. A node at (203, 150) pressed at (200,
            // 152) gives (3, -2), so moving the pointer to (210, 152) asks for (213, 150).
            szGrab = Size{ptPicked.x - pt.x, ptPicked.y - pt.y};
            SetCursor(Cursor::SizeAll);
            pEditSink->NodePicked(*k);
            ShowDragReadout(pt);
            return;
        }
    }
    Chart::OnLButtonDown(flags, pt);
}

void EditableChart::OnMouseMove(unsigned flags, Point pt) {
    // Recorded ahead of every early return, so the keys know the pointer's place even after a
    // drag.
    ptPointer = pt;
    if (nDragNode < 0) {
        if (bEditing && flags == 0 && NodeAt(pt)) {
            SetCursor(Cursor::SizeAll);
        }
        Chart::OnMouseMove(flags, pt);
        return;
    }
    // Nothing is passed on here: Chart never saw this press, and its move handler would draw a
    // band from an old anchor. The bit test lets a drag continue when Ctrl or Shift goes down
    // midway.
    if (bDragCancelled || (flags & MK_LBUTTON) == 0) {
        return;
    }
    SetCursor(Cursor::SizeAll);
    const Point target{AddPixels(pt.x, szGrab.cx), AddPixels(pt.y, szGrab.cy)};
    // Each axis is compared with the pixel at the press, not with the previous move. A purely
    // horizontal drag thus leaves y untouched, and returning to the starting column restores the
    // exact x.
    pEditSink->NodeDragged(nDragNode, target.x == ptPicked.x ? xPicked : EditX(target.x),
                           target.y == ptPicked.y ? yPicked : EditY(target.y));
    ShowDragReadout(pt);
}

void EditableChart::OnLButtonUp(unsigned flags, Point pt) {
    if (nDragNode < 0) {
        Chart::OnLButtonUp(flags, pt);
        return;
    }
    // The sink was already told when the drag was cancelled, so the release only clears the state.
    if (bDragCancelled) {
        nDragNode = -1;
        bDragCancelled = 0;
    } else {
        EndDrag(true);
    }
    ShowReadout(pt);
}

// The state changes before the sink is called, so a sink that asks for DraggedNode from
// NodeDropped gets none. The index is copied first because keeping the node resets nDragNode.
void EditableChart::EndDrag(bool keep) {
    const int k = nDragNode;
    if (keep) {
        nDragNode = -1;
    } else {
        // The button is still down: the rest of the gesture is swallowed until it is released.
        bDragCancelled = 1;
    }
    pEditSink->NodeDropped(k, keep);
}

bool EditableChart::OnKeyDown(unsigned nChar, unsigned flags) {
    if (!bEditing || !HasNodes() || flags != 0) {
        return Chart::OnKeyDown(nChar, flags);
    }
    switch (nChar) {
        case VK_ESCAPE:
            if (!DraggedNode()) {
                return false;
            }
            EndDrag(false);
            if (ptPointer) {
                ShowReadout(*ptPointer);
            }
            return true;
        case VK_INSERT:
            // Testing nDragNode also refuses Insert between Escape and the release of the button.
            if (nDragNode >= 0 || !ptPointer || !OverPlot(rcPlot, *ptPointer)) {
                return false;
            }
            pEditSink->NodeInsertAt(EditX(ptPointer->x), EditY(ptPointer->y));
            ShowReadout(*ptPointer);
            return true;
        case VK_DELETE: {
            const auto k = nDragNode < 0 && ptPointer ? NodeAt(*ptPointer) : std::nullopt;
            if (!k) {
                return false;
            }
            pEditSink->NodeDelete(*k);
            // The pointer has not moved, so no mouse event would replace a readout that still
            // names the deleted node.
            ShowReadout(*ptPointer);
            return true;
        }
        default:
            return Chart::OnKeyDown(nChar, flags);
    }
}

void EditableChart::OnMouseLeave() {
    // Without this, Insert and Delete would act at the last place the pointer was seen.
    ptPointer.reset();
    Chart::OnMouseLeave();
}

void EditableChart::ShowDragReadout(Point pt) {
    // The sink may have shortened the vectors during its callback, so the index is checked again
    // before they are read.
    if (nDragNode >= NodeCount()) {
        return;
    }
    const auto k = static_cast<std::size_t>(nDragNode);
    readout.Show(
        pFrame, NodeReadout(nodeLegend, nDragNode, (*pNodeX)[k] / xUnit, (*pNodeY)[k] / yUnit), pt);
}

}  // namespace velmora
