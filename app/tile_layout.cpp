#include "app/tile_layout.h"

#include <cmath>

namespace velmora {

std::vector<QRect> TileLayout::Rects(int n, const QRect& area, Direction direction) {
    std::vector<QRect> rects;
    if (n <= 0) {
        return rects;
    }
    // Lines are columns when tiling vertically and rows when tiling horizontally; each line holds
    // `per` windows except the last, which holds the rest.
    const int small = static_cast<int>(std::sqrt(static_cast<double>(n)));
    const int lines = n / small;
    const int per = small;
    const bool vertical = direction == Direction::Vertical;
    const int across = vertical ? area.width() : area.height();
    const int along = vertical ? area.height() : area.width();
    int placed = 0;
    for (int line = 0; line < lines; ++line) {
        const int count = line == lines - 1 ? n - placed : per;
        const int a0 = across * line / lines;
        const int a1 = across * (line + 1) / lines;
        for (int k = 0; k < count; ++k) {
            const int b0 = along * k / count;
            const int b1 = along * (k + 1) / count;
            if (vertical) {
                rects.emplace_back(area.left() + a0, area.top() + b0, a1 - a0, b1 - b0);
            } else {
                rects.emplace_back(area.left() + b0, area.top() + a0, b1 - b0, a1 - a0);
            }
        }
        placed += count;
    }
    return rects;
}

}  // namespace velmora
