#pragma once

#include <bit>
#include <cstring>

#include <emmintrin.h>

namespace velmora::spline_detail {

// Two doubles in one register (an SSE2 register on x86-64, without CPU-specific flags). Each
// lane is rounded on its own exactly as the same scalar operation would be: a division of two
// independent quotients issued as one divpd keeps every bit while taking one slot of the divider.
using DoublePair = double __attribute__((vector_size(2 * sizeof(double))));
// All ones in a lane where a comparison holds, zero elsewhere.
using LaneMask = long long __attribute__((vector_size(2 * sizeof(long long))));

inline DoublePair LoadPair(const double* p) {
    DoublePair v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void StorePair(double* p, DoublePair v) {
    std::memcpy(p, &v, sizeof v);
}

inline DoublePair Abs(DoublePair v) {
    const DoublePair signs = {-0.0, -0.0};
    return std::bit_cast<DoublePair>(std::bit_cast<LaneMask>(v) & ~std::bit_cast<LaneMask>(signs));
}

// a < b lane by lane (cmpltpd; false where either is not a number). The vector extension's own
// comparison would do, but the compiler treats its result as a vector of truth values and
// normalises every combination of two of them lane by lane through integer registers.
inline LaneMask Less(DoublePair a, DoublePair b) {
    return std::bit_cast<LaneMask>(_mm_cmplt_pd(a, b));
}

// a >= b lane by lane (cmpgepd; false where either is not a number).
inline LaneMask NotLess(DoublePair a, DoublePair b) {
    return std::bit_cast<LaneMask>(_mm_cmpge_pd(a, b));
}

// The mask as two bits, lane 0 lowest: one movmskpd, where testing the lanes one by one would move
// each to an integer register.
inline unsigned LaneBits(LaneMask mask) {
    return static_cast<unsigned>(_mm_movemask_pd(std::bit_cast<__m128d>(mask)));
}

// {a[1], b[0]}: the pair that straddles two neighbouring pairs (one shufpd).
inline DoublePair Straddle(DoublePair a, DoublePair b) {
    return _mm_shuffle_pd(a, b, 1);
}

// v where the mask holds, +0.0 elsewhere.
inline DoublePair Keep(LaneMask mask, DoublePair v) {
    return std::bit_cast<DoublePair>(mask & std::bit_cast<LaneMask>(v));
}

}  // namespace velmora::spline_detail
