// The data side of a chart: its arrays, the data range they span, the axis settings and modes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "chart/array_points.h"
#include "chart/chart.h"
#include "platform/message_box.h"

namespace velmora {

double zoomFactor = 2.0;

namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kGrey = 0x808080;
constexpr Colour kLight = 0xDCDCDC;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBackground = 0xD9FFFF;

// Bounds the range search starts from; any counted value replaces them.
constexpr double kRangeStart = 1e308;

// Half the width given to a range whose values are all equal: half a unit, or a millionth of the
// value's magnitude where half a unit would vanish in rounding.
constexpr double kFlatHalfWidth = 0.5;
constexpr double kFlatRelativeHalfWidth = 1e-6;

// Narrower ranges count as flat: a plot area divided by them overflows the scale (values that
// differ only in subnormal digits), which would leave no finite mapping to draw or zoom from.
constexpr double kMinFittableWidth = 1e-290;

// The fit divides by the width of the range, so an axis without a counted value becomes 0 ... 1
// and one whose values are all equal (or all but equal) is widened symmetrically about them.
void MakeFittable(double* lo, double* hi) {
    if (*lo > *hi) {
        *lo = 0.0;
        *hi = 1.0;
        return;
    }
    if (*hi - *lo >= kMinFittableWidth) {
        return;
    }
    const double v = *lo;
    const double half = std::max(kFlatHalfWidth, std::abs(v) * kFlatRelativeHalfWidth);
    constexpr double kLargest = std::numeric_limits<double>::max();
    *lo = std::max(v - half, -kLargest);
    *hi = std::min(v + half, kLargest);
}

// Strict comparisons: an equal value never replaces a bound. Values that are not finite take no
// part, so one NaN or infinity cannot stretch the fit beyond any usable scale.
void Include(double v, double* lo, double* hi) {
    if (!std::isfinite(v)) {
        return;
    }
    if (v < *lo) {
        *lo = v;
    }
    if (v > *hi) {
        *hi = v;
    }
}

}  // namespace

Chart::Chart(int nIndex)
    : nIndex(nIndex),
      penBlack(std::make_unique<Pen>(Pen{1, kBlack})),
      penGrey(std::make_unique<Pen>(Pen{1, kGrey})),
      penLight(std::make_unique<Pen>(Pen{1, kLight})),
      brushWhite(std::make_unique<Brush>(Brush{kWhite})),
      brushBack(std::make_unique<Brush>(Brush{kBackground})) {}

void Chart::ClearArrays() {
    for (ChartArray& a : arrays) {
        a = ChartArray{};
    }
    nArrays = 0;
    bRangesValid = 0;
}

void Chart::SetMode(int bZoomXY, int bFreeAspect) {
    this->bZoomXY = bZoomXY;
    this->bFreeAspect = bFreeAspect;
}

void Chart::SetAxes(double xUnit, double yUnit, const char* xName, const char* yName) {
    this->xUnit = xUnit;
    this->yUnit = yUnit;
    this->xName = xName;
    this->yName = yName;
}

void Chart::AddArray(const std::vector<double>* pX, const std::vector<double>* pY,
                     const std::vector<int>* pMask, Colour colour, int width, const char* legend,
                     int bNoRange, int bMarkers) {
    if (pY == nullptr || pY->empty()) {
        return;
    }
    ++nArrays;
    if (nArrays > kMaxArrays) {
        char text[256];
        std::snprintf(
            text, sizeof text,
            "Chart::AddArray()\nКоличество массивов не должно быть больше %i\nСейчас nArrays=%i",
            kMaxArrays, nArrays);
        AfxMessageBox(text);
        return;
    }
    ChartArray& a = arrays[static_cast<std::size_t>(nArrays - 1)];
    a.pX = pX;
    a.pY = pY;
    a.pMask = pMask;
    a.bNoRange = bNoRange;
    a.bMarkers = bMarkers;
    a.legend = legend;
    a.first = 0;
    a.last = static_cast<int>(pY->size()) - 1;
    if (pX != nullptr && static_cast<int>(pX->size()) - 1 < a.last) {
        a.last = static_cast<int>(pX->size()) - 1;
    }
    a.pen = std::make_unique<Pen>(Pen{width, colour});
    if (bNoRange == 0) {
        ComputeRanges();
    }
}

void Chart::ComputeRanges() {
    if (nArrays <= 0) {
        bRangesValid = 0;
        return;
    }
    xMin = yMin = kRangeStart;
    xMax = yMax = -kRangeStart;
    const int count = std::min(nArrays, kMaxArrays);
    for (int s = 0; s < count; ++s) {
        const ChartArray& a = arrays[static_cast<std::size_t>(s)];
        if (a.bNoRange != 0) {
            continue;
        }
        const int last = ReadableLast(a);
        if (a.pX == nullptr) {
            if (a.first < xMin) {
                xMin = a.first;
            }
            if (last > xMax) {
                xMax = last;
            }
        } else {
            for (int j = a.first; j <= last; ++j) {
                Include((*a.pX)[static_cast<std::size_t>(j)], &xMin, &xMax);
            }
        }
        for (int j = a.first; j <= last; ++j) {
            Include((*a.pY)[static_cast<std::size_t>(j)], &yMin, &yMax);
        }
    }
    MakeFittable(&xMin, &xMax);
    MakeFittable(&yMin, &yMax);
    bRangesValid = 1;
}

}  // namespace velmora
