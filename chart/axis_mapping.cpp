#include "chart/axis_mapping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/trunc.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velmora {

namespace {

constexpr double kHalfPixel = 0.5;
// Enough halvings or doublings to cross the whole range of doubles.
constexpr int kSearchSteps = 2200;

}  // namespace

#if defined(__SSE2__)
namespace {

// Two values of one axis mapped as AxisMapping::Pixel maps each: NaN to 0, then saturated at the
// int range (Trunc), then the edge and direction applied and saturated again.
class PixelPairs {
public:
    explicit PixelPairs(const AxisMapping& m)
        : origin_(_mm_set1_pd(m.origin)),
          scale_(_mm_set1_pd(m.scale)),
          shift_(_mm_set1_pd(m.shift)),
          edge_(_mm_set1_pd(m.nearEdge)),
          sign_(_mm_set1_pd(m.direction)),
          lo_(_mm_set1_pd(std::numeric_limits<int>::min())),
          hi_(_mm_set1_pd(std::numeric_limits<int>::max())) {}

    __m128i Map(const double* world) const {
        __m128d v =
            _mm_add_pd(_mm_mul_pd(_mm_sub_pd(_mm_loadu_pd(world), origin_), scale_), shift_);
        v = _mm_and_pd(v, _mm_cmpord_pd(v, v));
        v = _mm_min_pd(_mm_max_pd(v, lo_), hi_);
        __m128d p = _mm_add_pd(edge_, _mm_mul_pd(sign_, _mm_cvtepi32_pd(_mm_cvttpd_epi32(v))));
        p = _mm_min_pd(_mm_max_pd(p, lo_), hi_);
        return _mm_cvttpd_epi32(p);
    }

private:
    __m128d origin_;
    __m128d scale_;
    __m128d shift_;
    __m128d edge_;
    __m128d sign_;
    __m128d lo_;
    __m128d hi_;
};

}  // namespace
#endif

void MapPoints(const AxisMapping& x, const AxisMapping& y, const double* xs, const double* ys,
               Point* out, std::size_t n) {
    std::size_t k = 0;
#if defined(__SSE2__)
    static_assert(sizeof(Point) == 2 * sizeof(int));
    const PixelPairs px(x);
    const PixelPairs py(y);
    for (; k + 2 <= n; k += 2) {
        // (x0, x1) and (y0, y1) interleaved to the points (x0, y0), (x1, y1).
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k),
                         _mm_unpacklo_epi32(px.Map(xs + k), py.Map(ys + k)));
    }
#endif
    for (; k < n; ++k) {
        out[k] = Point{x.Pixel(xs[k]), y.Pixel(ys[k])};
    }
}

AxisMapping AxisMapping::Horizontal(const Rect& rcPlot, double xMin, double sx, double offX,
                                    double xUnit) {
    return AxisMapping{rcPlot.left, rcPlot.right, 1, xMin, sx, offX, xUnit};
}

AxisMapping AxisMapping::Vertical(const Rect& rcPlot, double yMin, double sy, double offY,
                                  double yUnit) {
    return AxisMapping{rcPlot.bottom, rcPlot.top, -1, yMin, sy, -offY, yUnit};
}

double AxisMapping::ArgumentAt(int pixel) const {
    const double t = static_cast<double>(direction * (static_cast<std::int64_t>(pixel) - nearEdge));
    if (t > 0) {
        return t + kHalfPixel;
    }
    if (t < 0) {
        return t - kHalfPixel;
    }
    return 0.0;
}

// The middle of the pixel solved for the world value is exact up to the rounding of one
// subtraction and one division, which moves the argument far less than the half pixel to either
// side, so the first guess lands on the pixel wherever the doubles resolve it. Where they do not
// (an argument of 2^52 and more), a search over the monotone mapping finds the value that does,
// or the nearest one.
double AxisMapping::World(int pixel) const {
    const double guess = origin + (ArgumentAt(pixel) - shift) / scale;
    if (!std::isfinite(guess) || Pixel(guess) == pixel) {
        return guess;
    }
    // Pixels counted from the near edge grow with the world value.
    const auto order = [&](double w) {
        return static_cast<std::int64_t>(direction) * (static_cast<std::int64_t>(Pixel(w)) - pixel);
    };
    const bool guessBelow = order(guess) < 0;
    // Widen a bracket [below, above] from the guess until it holds the pixel.
    double below = guess;
    double above = guess;
    double step = std::max(std::abs(guess), std::numeric_limits<double>::min()) *
                  std::numeric_limits<double>::epsilon();
    for (int i = 0; i < kSearchSteps; ++i) {
        const double probe = guessBelow ? guess + step : guess - step;
        if (!std::isfinite(probe)) {
            break;
        }
        if ((order(probe) < 0) == guessBelow) {
            (guessBelow ? below : above) = probe;
            step *= 2;
            continue;
        }
        (guessBelow ? above : below) = probe;
        break;
    }
    // Halve it: `below` maps before the pixel or is the guess, `above` at or after it.
    for (int i = 0; i < kSearchSteps; ++i) {
        const double mid = below / 2 + above / 2;
        if (mid <= below || mid >= above) {
            break;
        }
        if (order(mid) < 0) {
            below = mid;
        } else {
            above = mid;
        }
    }
    const auto miss = [&](double w) { return std::abs(order(w)); };
    return miss(above) <= miss(below) ? above : below;
}

bool AxisMapping::Usable() const {
    return std::isnormal(scale) && std::isfinite(shift) && std::isnormal(PixelsPerLabel()) &&
           std::isfinite(LabelAtNearEdge()) && std::isfinite(LabelAtFarEdge());
}

double AxisMapping::Extent() const {
    return static_cast<double>(direction * (static_cast<std::int64_t>(farEdge) - nearEdge));
}

bool AxisMapping::BeyondFarEdge(int pixel) const {
    return direction > 0 ? pixel > farEdge : pixel < farEdge;
}

bool AxisMapping::Inside(int pixel) const {
    return direction > 0 ? pixel >= nearEdge : pixel <= nearEdge;
}

int AddPixels(int a, int b) {
    return SaturatePixel(static_cast<std::int64_t>(a) + b);
}

}  // namespace velmora
