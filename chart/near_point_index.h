#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "chart/axis_mapping.h"
#include "platform/geometry.h"

namespace velmora {

class Chart;

// The points a chart's picture shows, bucketed by cells of a few pixels, so that the point under
// the pointer is found by looking at the cells around it instead of at every point of every
// array. Built from the arrays as the renderer draws them: the same pixels, the same points left
// out (a masked pair, a coordinate that is not finite, everything after a mask that ends early).
class NearPointIndex {
public:
    // How far from the pointer a point still counts: the radius of a marker's circle for arrays
    // drawn with markers, a few pixels for the samples of a curve.
    static constexpr int kMarkerReach = 5;
    static constexpr int kCurveReach = 4;

    struct Hit {
        int slot = 0;
        int index = 0;
        friend bool operator==(const Hit&, const Hit&) = default;
    };

    // Collects the points of `chart` placed by `x` and `y` that lie on a picture of `picture`
    // pixels or within reach of it. Points of one array that land on the pixel of the array's
    // previous point are kept once, under the lower index, so that a dense curve costs a lookup
    // no more than its pixels do.
    void Build(const Chart& chart, const AxisMapping& x, const AxisMapping& y, Size picture);

    // The point nearest to `pt` (picture pixels) that lies within its reach: a marker before a
    // curve sample, then the shorter distance, then the array drawn later (it lies on top), then
    // the lower index.
    std::optional<Hit> Find(Point pt) const;

    // The indices, in increasing order, of the points of array `slot` held at pixel `p` (picture
    // pixels): the points drawn at that place, each run of consecutive ones by its first index.
    void IndicesAt(int slot, Point p, std::vector<int>* indices) const;

    // Points held.
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        int x;
        int y;
        int index;
        std::int16_t slot;
        bool marker;
    };

    int CellOf(int x, int y) const;

    int columns_ = 0;
    int rows_ = 0;
    // Entries grouped by cell: those of cell c are entries_[cellStart_[c] .. cellStart_[c + 1]).
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> cellStart_;
    // Scratch of the build, kept so that rebuilding reuses its memory.
    std::vector<Entry> collected_;
    std::vector<int> collectedCell_;
    std::vector<std::uint32_t> next_;
};

}  // namespace velmora
