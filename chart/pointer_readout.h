#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "chart/axis_mapping.h"
#include "chart/near_point_index.h"
#include "platform/geometry.h"

namespace velmora {

class Chart;
class ChartFrame;
struct ChartArray;

// What a chart says about the place under the pointer, for the frame's status bar: the data
// coordinates there in the units of the axis labels, or the drawn point within reach of it.
//
// The points are looked up in the picture that is on the surface: a rendering records the
// mappings it placed them with, and the first lookup after it collects them into an index, so
// that a move does not read every point of every array and a rendering costs nothing more.
class PointerReadout {
public:
    PointerReadout() = default;
    ~PointerReadout();
    PointerReadout(const PointerReadout&) = delete;
    PointerReadout& operator=(const PointerReadout&) = delete;

    // The surface now holds a picture of `chart` at its current view; its arrays are read again
    // at the next lookup.
    void Rendered(const Chart& chart);

    // The text for the pointer at `pt` (client pixels): empty outside the plot area,
    //   "x = 1.250  y = 2.66" with as many decimals as resolve one pixel, or
    //   "<legend>  #3: x = 3  y = 5" for a drawn point within reach: a node's exact coordinates,
    //   a curve sample's to 15 digits, and every point of its array drawn at that very place
    //   ("#7, #8").
    std::string TextAt(const Chart& chart, Point pt);
    // The coordinates part alone: what the pointer's place reads without a point search.
    std::string CoordinatesAt(const Chart& chart, Point pt) const;

    // Hands `text` to `frame` when it differs from what the frame shows of this chart, and keeps
    // the pointer position it belongs to (none for an empty text).
    void Show(ChartFrame* frame, const std::string& text, std::optional<Point> pointer);

    const std::string& Shown() const { return shown_; }
    // Where the pointer was when the shown text was made; none once it left.
    std::optional<Point> Pointer() const { return pointer_; }
    // Whether the index of the current picture has been built; for tests and benchmarks.
    bool IndexBuilt() const { return built_; }
    std::size_t IndexedPoints() const { return index_.Count(); }

private:
    std::optional<NearPointIndex::Hit> PointNear(const Chart& chart, Point inPicture);
    const std::vector<int>& PointsAtPlaceOf(const ChartArray& a, const NearPointIndex::Hit& hit);

    bool rendered_ = false;
    bool built_ = false;
    AxisMapping x_;
    AxisMapping y_;
    Size picture_;
    NearPointIndex index_;
    // Scratch of PointsAtPlaceOf, kept so that a move allocates nothing.
    std::vector<int> runStarts_;
    std::vector<int> samePlace_;

    std::string shown_;
    ChartFrame* shownIn_ = nullptr;
    std::optional<Point> pointer_;
};

// The number of decimals that resolve `step` (a pixel in label units) and no more: the least d
// with 10^-d <= step, 0 for steps of 1 and more.
int ResolvingDecimals(double step);

// `value` with the decimals that resolve `step`; an exponent form where the fixed one would need
// more than ten decimals or more than fifteen digits before the point.
std::string FormatResolved(double value, double step);

// A computed value to 15 significant digits (printf's %.15g), whatever the locale.
std::string FormatSample(double value);

// The shortest text that reads back as exactly `value`.
std::string FormatExact(double value);

}  // namespace velmora
