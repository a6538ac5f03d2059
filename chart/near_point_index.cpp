#include "chart/near_point_index.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "chart/array_points.h"
#include "chart/chart.h"

namespace velmora {

namespace {

// Cells of 16 x 16 pixels: a pointer's reach of 5 pixels spans at most 2 x 2 of them, and a
// full-screen picture has about 8000 cells to count.
constexpr int kCellSize = 16;
constexpr int kReach = NearPointIndex::kMarkerReach;
// Pointer positions beyond any picture are clamped to this before they are divided into cells.
constexpr long long kGridLimit = 1 << 30;

struct Placed {
    Point p;
    bool drawable;
};

// The pixels of an array's points, mapped a block at a time as the renderer maps a curve (the
// same pixels as one Pixel call per coordinate, at a fraction of the cost), for a walk that asks
// for the points in increasing order.
class BlockPlacer {
public:
    BlockPlacer(const ChartArray& a, const AxisMapping& xm, const AxisMapping& ym, int last)
        : a_(a), xm_(xm), ym_(ym), last_(last) {}

    Placed operator()(int j) {
        if (j < start_ || j >= start_ + count_) {
            Fill(j);
        }
        const auto k = static_cast<std::size_t>(j - start_);
        return Placed{pixels_[k], drawable_[k]};
    }

private:
    static constexpr int kBlock = 256;

    void Fill(int j) {
        start_ = j;
        count_ = static_cast<int>(std::min<long long>(kBlock, 1LL + last_ - j));
        const auto n = static_cast<std::size_t>(count_);
        const double* ys = a_.pY->data() + j;
        const double* xs = nullptr;
        if (a_.pX != nullptr) {
            xs = a_.pX->data() + j;
        } else {
            for (std::size_t k = 0; k < n; ++k) {
                indices_[k] = static_cast<double>(j) + static_cast<double>(k);
            }
            xs = indices_.data();
        }
        MapPoints(xm_, ym_, xs, ys, pixels_.data(), n);
        for (std::size_t k = 0; k < n; ++k) {
            drawable_[k] = std::isfinite(xs[k]) && std::isfinite(ys[k]);
        }
    }

    const ChartArray& a_;
    const AxisMapping& xm_;
    const AxisMapping& ym_;
    const int last_;
    int start_ = 0;
    int count_ = 0;
    std::array<double, kBlock> indices_;  // x of an array without x values
    std::array<Point, kBlock> pixels_;
    std::array<bool, kBlock> drawable_;
};

// Calls report(slot, j, pixel, marker) for the points of slot `s` that the renderer draws, in
// index order; returns false where the renderer stops the whole picture (a mask shorter than its
// array). A line array's points are the ends of the segments it draws and the circle at its start;
// a marker array's are its circles.
template <class Report>
bool DrawnPointsOf(const ChartArray& a, int s, const AxisMapping& xm, const AxisMapping& ym,
                   Report& report) {
    const int last = ReadableLast(a);
    if (last < a.first) {
        return true;
    }
    BlockPlacer place(a, xm, ym, last);
    const bool markers = a.bMarkers != 0;
    Placed previous = place(a.first);
    int reported = a.first - 1;
    const auto once = [&](int j, Point p) {
        if (j > reported) {
            report(s, j, p, markers);
            reported = j;
        }
    };
    if (markers && previous.drawable) {
        once(a.first, previous.p);
    }
    for (int j = a.first + 1; j <= last; ++j) {
        const Placed current = place(j);
        bool maskEnds = false;
        const bool drawPair = MaskDrawsPair(a, j, maskEnds);
        if (maskEnds) {
            return false;
        }
        if (drawPair) {
            if (a.pX != nullptr && j == a.first + 1) {
                const Placed start = place(a.first);
                if (start.drawable) {
                    once(a.first, start.p);
                }
            }
            if (!markers && previous.drawable && current.drawable) {
                once(j - 1, previous.p);
                once(j, current.p);
            } else if (markers && current.drawable) {
                once(j, current.p);
            }
        }
        previous = current;
    }
    return true;
}

}  // namespace

int NearPointIndex::CellOf(int x, int y) const {
    return ((y + kReach) / kCellSize) * columns_ + (x + kReach) / kCellSize;
}

void NearPointIndex::Build(const Chart& chart, const AxisMapping& x, const AxisMapping& y,
                           Size picture) {
    const int width = std::max(picture.cx, 0);
    const int height = std::max(picture.cy, 0);
    columns_ = (width + 2 * kReach + kCellSize - 1) / kCellSize;
    rows_ = (height + 2 * kReach + kCellSize - 1) / kCellSize;
    collected_.clear();
    collectedCell_.clear();
    cellStart_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);

    int lastSlot = -1;
    Point lastPixel;
    auto report = [&](int slot, int j, Point p, bool marker) {
        if (slot == lastSlot && p == lastPixel) {
            return;
        }
        lastSlot = slot;
        lastPixel = p;
        if (p.x < -kReach || p.x >= width + kReach || p.y < -kReach || p.y >= height + kReach) {
            return;
        }
        const int cell = CellOf(p.x, p.y);
        collected_.push_back(Entry{p.x, p.y, j, static_cast<std::int16_t>(slot), marker});
        collectedCell_.push_back(cell);
        ++cellStart_[static_cast<std::size_t>(cell) + 1];
    };
    if (chart.nArrays >= 1 && chart.nArrays <= Chart::kMaxArrays) {
        for (int s = 0; s < chart.nArrays; ++s) {
            if (!DrawnPointsOf(chart.arrays[static_cast<std::size_t>(s)], s, x, y, report)) {
                break;
            }
        }
    }

    // Counting sort by cell: the counts become the start of each cell's run.
    for (std::size_t c = 1; c < cellStart_.size(); ++c) {
        cellStart_[c] += cellStart_[c - 1];
    }
    entries_.resize(collected_.size());
    next_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < collected_.size(); ++i) {
        const auto cell = static_cast<std::size_t>(collectedCell_[i]);
        entries_[next_[cell]++] = collected_[i];
    }
}

std::optional<NearPointIndex::Hit> NearPointIndex::Find(Point pt) const {
    if (entries_.empty()) {
        return std::nullopt;
    }
    // Cells that the square of the reach around the pointer touches, clipped to the grid.
    const auto column = [&](int x) {
        return std::clamp((x + kReach) / kCellSize, 0, columns_ - 1);
    };
    const auto row = [&](int y) { return std::clamp((y + kReach) / kCellSize, 0, rows_ - 1); };
    const long long x = pt.x;
    const long long y = pt.y;
    if (x + kReach < -kReach || y + kReach < -kReach) {
        return std::nullopt;
    }
    const auto inGrid = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, -kReach, kGridLimit));
    };
    const int left = inGrid(x - kReach);
    const int top = inGrid(y - kReach);
    const int right = inGrid(x + kReach);
    const int bottom = inGrid(y + kReach);

    const Entry* best = nullptr;
    long long bestDistance = 0;
    for (int r = row(top); r <= row(bottom); ++r) {
        for (int c = column(left); c <= column(right); ++c) {
            const auto cell = static_cast<std::size_t>(r) * columns_ + c;
            for (std::uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
                const Entry& e = entries_[i];
                const long long dx = e.x - x;
                const long long dy = e.y - y;
                const long long d = dx * dx + dy * dy;
                const int reach = e.marker ? kMarkerReach : kCurveReach;
                if (d > reach * reach) {
                    continue;
                }
                const bool better =
                    best == nullptr || (e.marker && !best->marker) ||
                    (e.marker == best->marker &&
                     (d < bestDistance ||
                      (d == bestDistance &&
                       (e.slot > best->slot || (e.slot == best->slot && e.index < best->index)))));
                if (better) {
                    best = &e;
                    bestDistance = d;
                }
            }
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    return Hit{best->slot, best->index};
}

void NearPointIndex::IndicesAt(int slot, Point p, std::vector<int>* indices) const {
    indices->clear();
    if (entries_.empty() || p.x < -kReach || p.y < -kReach) {
        return;
    }
    const auto column = (p.x + kReach) / kCellSize;
    const auto row = (p.y + kReach) / kCellSize;
    if (column >= columns_ || row >= rows_) {
        return;
    }
    const auto cell = static_cast<std::size_t>(row) * columns_ + column;
    for (std::uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
        const Entry& e = entries_[i];
        if (e.slot == slot && e.x == p.x && e.y == p.y) {
            indices->push_back(e.index);
        }
    }
    std::sort(indices->begin(), indices->end());
}

}  // namespace velmora
