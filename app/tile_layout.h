#pragma once

#include <QRect>
#include <vector>

namespace velmora {

// Where the Window menu's two tile commands put n windows in an area: in columns (side by side,
// "vertically") or in rows (one above another, "horizontally"). n / floor(sqrt(n)) lines of
// floor(sqrt(n)) windows each, the last line taking the windows left over, so that every window
// gets a share and none overlaps.
class TileLayout {
public:
    enum class Direction { Horizontal, Vertical };
    static std::vector<QRect> Rects(int n, const QRect& area, Direction direction);
};

}  // namespace velmora
