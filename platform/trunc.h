#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace velmora {

// A double to a 32-bit int toward zero. Values beyond the int range saturate and NaN gives 0,
// where a plain conversion would be undefined.
constexpr int Trunc(double v) {
    constexpr double kMax = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    constexpr double kMin = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    if (!(v == v)) {
        return 0;
    }
    if (v >= kMax) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (v <= kMin) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<int>(v);
}

}  // namespace velmora
