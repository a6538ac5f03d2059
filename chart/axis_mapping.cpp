#include "chart/axis_mapping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/trunc.h"

namespace velmora {

namespace {

constexpr double kHalfPixel = 0.5;
// Enough halvings or doublings to cross the whole range of doubles.
constexpr int kSearchSteps = 2200;

int Saturate(std::int64_t v) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(v, kMin, kMax));
}

}  // namespace

AxisMapping AxisMapping::Horizontal(const Rect& rcPlot, double xMin, double sx, double offX,
                                    double xUnit) {
    return AxisMapping{rcPlot.left, rcPlot.right, 1, xMin, sx, offX, xUnit};
}

AxisMapping AxisMapping::Vertical(const Rect& rcPlot, double yMin, double sy, double offY,
                                  double yUnit) {
    return AxisMapping{rcPlot.bottom, rcPlot.top, -1, yMin, sy, -offY, yUnit};
}

int AxisMapping::Pixel(double world) const {
    const std::int64_t t = Trunc((world - origin) * scale + shift);
    return Saturate(nearEdge + direction * t);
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
    return Saturate(static_cast<std::int64_t>(a) + b);
}

}  // namespace velmora
