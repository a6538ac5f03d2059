#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <fuzzer/FuzzedDataProvider.h>

namespace velmora::fuzz {

// A broken property is a crash for libFuzzer: it keeps the input and stops.
inline void Require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

// Values that sit on the edges the numerical code guards against, beside the general ones.
inline constexpr double kEdgeValues[] = {
    0.0,
    -0.0,
    1.0,
    -1.0,
    0.5,
    1e-10,
    -1e-10,
    1.0000000001e-10,
    1e308,
    -1e308,
    std::numeric_limits<double>::max(),
    std::numeric_limits<double>::lowest(),
    std::numeric_limits<double>::min(),
    std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
    2147483647.0,
    2147483648.0,
    -2147483649.0,
};

// Any double: arbitrary bit patterns (NaN, infinities and subnormals included), edge values, and
// moderate values that keep the arithmetic in its ordinary range.
inline double ConsumeAnyDouble(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            return std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
        case 1:
            return in.PickValueInArray(kEdgeValues);
        default:
            return in.ConsumeFloatingPointInRange<double>(-1e3, 1e3);
    }
}

// Bitwise equality, so that two NaNs of the same pattern compare equal.
inline bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace velmora::fuzz
