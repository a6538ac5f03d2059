/*
 * Orders opposite edges so that left <= right and top <= bottom.
 */
#include "platform/geometry.h"

#include <utility>

namespace velmora {

void Rect::Normalize() {
    if (left > right) {
        std::swap(left, right);
    }
    if (top > bottom) {
        std::swap(top, bottom);
    }
}

}  // namespace velmora
