#pragma once

#include <algorithm>
#include <cstddef>

#include "chart/chart.h"

namespace velmora {

// The last point index of `a` that both of its vectors still hold. AddArray limits `last` to the
// sizes of the vectors, but they belong to the caller and are read again at every drawing, so a
// vector shrunk since then must not be read past its end.
inline int ReadableLast(const ChartArray& a) {
    if (a.pY == nullptr) {
        return a.first - 1;
    }
    std::ptrdiff_t last = std::min<std::ptrdiff_t>(a.last, std::ssize(*a.pY) - 1);
    if (a.pX != nullptr) {
        last = std::min<std::ptrdiff_t>(last, std::ssize(*a.pX) - 1);
    }
    return static_cast<int>(last);
}

// x of point j: element j of the x vector, or j itself without one.
inline double PointX(const ChartArray& a, int j) {
    return a.pX != nullptr ? (*a.pX)[static_cast<std::size_t>(j)] : static_cast<double>(j);
}

inline double PointY(const ChartArray& a, int j) {
    return (*a.pY)[static_cast<std::size_t>(j)];
}

// Whether the mask lets the pair of points j - 1 and j (j > first) be drawn: both of its elements
// non-zero, or no mask. False, with `maskEnds` set, where the mask ends before j: the picture
// stops there.
inline bool MaskDrawsPair(const ChartArray& a, int j, bool& maskEnds) {
    maskEnds = false;
    if (a.pMask == nullptr) {
        return true;
    }
    const auto k = static_cast<std::size_t>(j);
    if (k >= a.pMask->size()) {
        maskEnds = true;
        return false;
    }
    return (*a.pMask)[k] != 0 && (*a.pMask)[k - 1] != 0;
}

}  // namespace velmora
