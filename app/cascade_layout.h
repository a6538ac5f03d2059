#pragma once

#include <QRect>
#include <vector>

namespace velmora {

// Where the Window menu's cascade puts n windows in an area, the first given the back window: each
// window one step right of and below the one before, so that the captions of all of them stay
// visible and the last (the front one) lies lowest and furthest right. The steps that fit into a
// third of the area's height (and width) are the depth of the cascade;
// every window is that many steps smaller than the area each way, and after the deepest position
// the cascade starts again at the top-left corner.
class CascadeLayout {
public:
    static std::vector<QRect> Rects(int n, const QRect& area, int step);
};

}  // namespace velmora
