#include "app/cascade_layout.h"

#include <algorithm>

namespace velmora {

namespace {

// The cascade is as deep as the steps that fit into 1 / kDepthShare of the area.
constexpr int kDepthShare = 3;

}  // namespace

std::vector<QRect> CascadeLayout::Rects(int n, const QRect& area, int step) {
    std::vector<QRect> rects;
    if (n <= 0) {
        return rects;
    }
    step = std::max(step, 1);
    const int width = std::max(area.width(), 0);
    const int height = std::max(area.height(), 0);
    const int depth = std::min(width, height) / kDepthShare / step;
    const int shrink = depth * step;
    for (int i = 0; i < n; ++i) {
        const int offset = (i % (depth + 1)) * step;
        rects.emplace_back(area.left() + offset, area.top() + offset, width - shrink,
                           height - shrink);
    }
    return rects;
}

}  // namespace velmora
