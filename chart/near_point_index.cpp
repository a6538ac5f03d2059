#include "chart/near_point_index.h"

#include <algorithm>
#include <span>

#include "chart/chart.h"
#include "chart/drawn_points.h"

namespace velmora {

namespace {

// Cells of 16 x 16 pixels: a pointer's reach of 5 pixels spans at most 2 x 2 of them, and a
// full-screen picture has about 8000 cells to count.
constexpr int kCellSize = 16;
constexpr int kReach = NearPointIndex::kMarkerReach;
// Pointer positions beyond any picture are clamped to this before they are divided into cells.
constexpr long long kGridLimit = 1 << 30;

// The points of slot `s` that the renderer draws, reported in index order as
// report(slot, j, pixel, marker): a line array's are the ends of the lines it draws and the circle
// at its start, a marker array's are its circles. Each index is reported once: a line's start is
// the previous line's end.
template <class Report>
class DrawnPointReporter {
public:
    DrawnPointReporter(const ChartArray& a, int s, Report& report)
        : slot_(s),
          marker_(a.bMarkers != 0),
          first_(a.first),
          reported_(a.first - 1),
          report_(report) {}

    void Marker(int j, Point p) { Once(j, p); }
    void Line(int j, Point from, Point to) {
        Once(j - 1, from);
        Once(j, to);
    }
    void Gap() {}
    void Lines(int j, std::span<const Point> points) {
        for (std::size_t k = 0; k < points.size(); ++k) {
            Once(j - 1 + static_cast<int>(k), points[k]);
        }
    }
    void StartCircle(Point p) { Once(first_, p); }

private:
    void Once(int j, Point p) {
        if (j > reported_) {
            report_(slot_, j, p, marker_);
            reported_ = j;
        }
    }

    int slot_;
    bool marker_;
    int first_;
    int reported_;
    Report& report_;
};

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
        DrawnPointBlock block;
        for (int s = 0; s < chart.nArrays; ++s) {
            const ChartArray& a = chart.arrays[static_cast<std::size_t>(s)];
            DrawnPointReporter reporter(a, s, report);
            if (!WalkDrawnPoints(a, x, y, block, reporter)) {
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
