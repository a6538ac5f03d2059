#include "chart/pointer_readout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "chart/array_points.h"
#include "chart/chart.h"
#include "chart/chart_frame.h"

namespace velmora {

namespace {

// Beyond these the fixed form grows unreadable and the exponent form takes over.
constexpr int kMostFixedDecimals = 10;
constexpr double kFixedMagnitude = 1e15;
// The exponent form never shows more mantissa digits than a double holds.
constexpr int kMostMantissaDecimals = 16;
// A computed coordinate shows 15 significant digits: every decimal text of that many reads back
// to a double that prints as it, so the rounding noise of its last bits does not show.
constexpr int kSampleDigits = 15;
// log10 of an exact power of ten may come out a few units in the last place off.
constexpr double kLogTolerance = 1e-12;

int RawDecimals(double step) {
    return static_cast<int>(std::ceil(-std::log10(step) - kLogTolerance));
}

// A value that rounds to zero at the decimals shown reads "0.00", not "-0.00".
void DropNegativeZero(std::string* text) {
    if (!text->empty() && (*text)[0] == '-' &&
        text->find_first_not_of("0.", 1) == std::string::npos) {
        text->erase(0, 1);
    }
}

bool OverPlot(const Rect& rc, Point pt) {
    return pt.x >= rc.left && pt.x <= rc.right && pt.y >= rc.top && pt.y <= rc.bottom;
}

}  // namespace

int ResolvingDecimals(double step) {
    if (!(step > 0) || !std::isfinite(step)) {
        return 0;
    }
    return std::max(RawDecimals(step), 0);
}

std::string FormatResolved(double value, double step) {
    step = std::abs(step);
    if (!std::isfinite(value) || !(step > 0) || !std::isfinite(step)) {
        return FormatExact(value);
    }
    char text[64];
    const int decimals = ResolvingDecimals(step);
    if (decimals <= kMostFixedDecimals && std::abs(value) < kFixedMagnitude) {
        const auto result =
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
        std::string s(text, result.ptr);
        DropNegativeZero(&s);
        return s;
    }
    // Mantissa decimals that resolve the step at the value's own power of ten.
    const int exponent = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    const int mantissa = std::clamp(exponent + RawDecimals(step), 0, kMostMantissaDecimals);
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, mantissa);
    return std::string(text, result.ptr);
}

std::string FormatSample(double value) {
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, kSampleDigits);
    return std::string(text, result.ptr);
}

std::string FormatExact(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

PointerReadout::~PointerReadout() {
    if (shownIn_ != nullptr) {
        shownIn_->ShowPointerReadout(std::string());
    }
}

void PointerReadout::Rendered(const Chart& chart) {
    x_ = chart.XMapping();
    y_ = chart.YMapping();
    picture_ = Size{chart.cxClient, chart.cyClient};
    rendered_ = true;
    built_ = false;
}

std::optional<NearPointIndex::Hit> PointerReadout::PointNear(const Chart& chart, Point inPicture) {
    if (!rendered_) {
        return std::nullopt;
    }
    if (!built_) {
        index_.Build(chart, x_, y_, picture_);
        built_ = true;
    }
    return index_.Find(inPicture);
}

// The hit and every other point of its array drawn at the very same place, in index order: the
// index holds a run of points on one pixel under its first index, so each entry at the pixel is
// followed through its run. Points on that pixel at other coordinates are not named.
const std::vector<int>& PointerReadout::PointsAtPlaceOf(const ChartArray& a,
                                                        const NearPointIndex::Hit& hit) {
    const double x = PointX(a, hit.index);
    const double y = PointY(a, hit.index);
    const Point pixel{x_.Pixel(x), y_.Pixel(y)};
    index_.IndicesAt(hit.slot, pixel, &runStarts_);
    samePlace_.clear();
    const int last = ReadableLast(a);
    for (const int start : runStarts_) {
        for (int j = start; j <= last; ++j) {
            const double xj = PointX(a, j);
            const double yj = PointY(a, j);
            if (j > start) {
                if (!(Point{x_.Pixel(xj), y_.Pixel(yj)} == pixel)) {
                    break;
                }
                bool maskEnds = false;
                if (!MaskDrawsPair(a, j, maskEnds)) {
                    if (maskEnds) {
                        break;
                    }
                    continue;
                }
            }
            if (xj == x && yj == y) {
                samePlace_.push_back(j);
            }
        }
    }
    if (samePlace_.empty()) {
        samePlace_.push_back(hit.index);
    }
    std::sort(samePlace_.begin(), samePlace_.end());
    samePlace_.erase(std::unique(samePlace_.begin(), samePlace_.end()), samePlace_.end());
    return samePlace_;
}

// The point search looks at the picture as the window shows it: during a pan it lies shifted by
// (xBlit, yBlit). The coordinates come from the current view, which the pan has already moved.
std::string PointerReadout::TextAt(const Chart& chart, Point pt) {
    if (!OverPlot(chart.rcPlot, pt)) {
        return std::string();
    }
    const Point inPicture{pt.x - chart.xBlit, pt.y - chart.yBlit};
    if (const auto hit = PointNear(chart, inPicture)) {
        const ChartArray& a = chart.arrays[static_cast<std::size_t>(hit->slot)];
        // The arrays belong to their owner and may have shrunk since the picture was drawn.
        if (hit->index <= ReadableLast(a)) {
            // A node is given data, shown exactly; a curve's sample is computed, shown to the
            // digits that identify it without the noise of its last bits.
            const auto format = a.bMarkers != 0 ? FormatExact : FormatSample;
            std::string text;
            if (a.legend != nullptr) {
                text.append(a.legend).append("  ");
            }
            const std::vector<int>& numbers = PointsAtPlaceOf(a, *hit);
            for (std::size_t k = 0; k < numbers.size(); ++k) {
                text.append(k == 0 ? "#" : ", #").append(std::to_string(numbers[k]));
            }
            text.append(": x = ").append(format(PointX(a, hit->index) / chart.xUnit));
            text.append("  y = ").append(format(PointY(a, hit->index) / chart.yUnit));
            return text;
        }
    }
    return CoordinatesAt(chart, pt);
}

std::string PointerReadout::CoordinatesAt(const Chart& chart, Point pt) const {
    if (!OverPlot(chart.rcPlot, pt)) {
        return std::string();
    }
    const AxisMapping x = chart.XMapping();
    const AxisMapping y = chart.YMapping();
    std::string text = "x = ";
    text.append(FormatResolved(x.World(pt.x) / chart.xUnit, 1 / x.PixelsPerLabel()));
    text.append("  y = ").append(
        FormatResolved(y.World(pt.y) / chart.yUnit, 1 / y.PixelsPerLabel()));
    return text;
}

void PointerReadout::Show(ChartFrame* frame, const std::string& text,
                          std::optional<Point> pointer) {
    pointer_ = pointer;
    if (text == shown_) {
        return;
    }
    shown_ = text;
    if (frame != nullptr) {
        frame->ShowPointerReadout(text);
    }
    shownIn_ = text.empty() ? nullptr : frame;
}

}  // namespace velmora
