// Axis ticks and their labels: the decimal split of a number, the label text of one tick and the
// plan of one axis.
#include "chart/tick_plan.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "chart/chart.h"
#include "platform/trunc.h"

namespace velmora {

namespace {

constexpr std::array<double, 4> kFactors = {1.0, 0.5, 0.2, 0.1};
constexpr int kFixedSpacing = 50;
constexpr int kPixelsPerChar = 8;
constexpr int kLabelPadding = 20;
constexpr double kExponentFormBelow = -5;
constexpr double kExponentFormAbove = 5;

constexpr std::array<const char*, 10> kExponentFormats = {"%.0e", "%.1e", "%.2e", "%.3e", "%.4e",
                                                          "%.5e", "%.6e", "%.7e", "%.8e", "%.9e"};
constexpr const char* kExponentFallback = "%.10e";
constexpr std::array<const char*, 11> kFixedFormats = {
    "%.0f", "%.1f", "%.2f", "%.3f", "%.4f", "%.5f", "%.6f", "%.7f", "%.8f", "%.9f", "%.10f"};
constexpr const char* kFixedFallback = "%g";

double IntPart(double v) {
    double ip;
    std::modf(v, &ip);
    return ip;
}

double Pow10(double k) {
    return std::pow(10.0, k);
}

// Whether trunc(v) is an int without saturating.
bool TruncatesInRange(double v) {
    return v > -2147483649.0 && v < 2147483648.0;
}

// The printf format of a label, or nullptr for a form letter that leaves the label unchanged.
const char* LabelFormat(char form, int decimals) {
    if (form == 'e') {
        return decimals >= 0 && decimals < static_cast<int>(kExponentFormats.size())
                   ? kExponentFormats[static_cast<std::size_t>(decimals)]
                   : kExponentFallback;
    }
    if (form == 'f') {
        return decimals >= 0 && decimals < static_cast<int>(kFixedFormats.size())
                   ? kFixedFormats[static_cast<std::size_t>(decimals)]
                   : kFixedFallback;
    }
    return nullptr;
}

// Length in characters of the label of `value`, formatted without allocating; -1 when the form
// letter leaves a label unchanged.
int LabelLength(double value, char form, int decimals) {
    if (value == 0) {
        return 1;
    }
    const char* format = LabelFormat(form, decimals);
    if (format == nullptr) {
        return -1;
    }
    char scratch[64];
    return std::snprintf(scratch, sizeof scratch, format, value);
}

}  // namespace

// x = m 10^e with 1 <= |m| < 10. The truncated logarithm is one too large for 0 < |x| < 1, which
// the last step corrects; exact powers of ten follow the rounding of log10.
void Chart::SplitDecimal(double x, double* mantissa, double* exponent) {
    double m = 0.0;
    double e = 0.0;
    if (x != 0) {
        e = IntPart(std::log10(std::abs(x)));
        m = x / Pow10(e);
    }
    if (std::abs(m) < 1 && m != 0) {
        m = m * 10;
        e = e - 1;
    }
    *mantissa = m;
    *exponent = e;
}

void Chart::FormatLabel(std::string* out, double value, char form, int decimals) {
    if (value == 0) {
        out->assign(1, '0');
        return;
    }
    const char* format = LabelFormat(form, decimals);
    if (format == nullptr) {
        return;
    }
    char text[64];
    const int n = std::snprintf(text, sizeof text, format, value);
    if (n < 0) {
        out->clear();
    } else if (static_cast<std::size_t>(n) < sizeof text) {
        out->assign(text, static_cast<std::size_t>(n));
    } else {
        out->resize(static_cast<std::size_t>(n) + 1);
        std::snprintf(out->data(), out->size(), format, value);
        out->resize(static_cast<std::size_t>(n));
    }
}

TickPlan PlanTicks(double lo, double hi, double P, TickSpacing spacing) {
    TickPlan plan;
    const double span = std::abs(hi - lo);
    // Ends that round to the same double are planned like any other view: the span of 0 splits
    // to exponent 0, so the step is 0.1 and one tick sits at the common end.
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(P) || !std::isfinite(span)) {
        return plan;
    }
    double ms, es, mh, eh, ml, el;
    Chart::SplitDecimal(span, &ms, &es);
    Chart::SplitDecimal(hi, &mh, &eh);
    Chart::SplitDecimal(lo, &ml, &el);

    if (lo * hi > 0 && eh == el && IntPart(mh) == IntPart(ml)) {
        const double scaled = lo * Pow10(-es - 1);
        if (!TruncatesInRange(scaled)) {
            return plan;
        }
        plan.base = Trunc(scaled) * Pow10(es + 1);
    }
    double mb, eb;
    Chart::SplitDecimal(plan.base, &mb, &eb);

    double mh2, eh2, ml2, el2;
    Chart::SplitDecimal(hi - plan.base, &mh2, &eh2);
    Chart::SplitDecimal(lo - plan.base, &ml2, &el2);
    plan.topExponent = eh2 > el2 ? eh2 : el2;
    plan.leadDigit = el2 < eh2 ? 0.0 : IntPart(ml2);
    plan.lead = plan.leadDigit * Pow10(plan.topExponent);

    const double step0 = Pow10(es) * IntPart(ms);
    double mst;
    Chart::SplitDecimal(step0, &mst, &plan.stepExponent);
    plan.stepPower = Pow10(plan.stepExponent);
    const int n = Trunc(mst);

    plan.labelExponent = plan.topExponent > eb ? plan.topExponent : eb;
    if (plan.stepExponent > plan.labelExponent) {
        plan.labelExponent = plan.stepExponent;
    }

    // Each pass takes its form and decimals from the factor accepted so far; the pass that ends
    // the loop leaves the factor alone, so the plan's form and decimals belong to its factor.
    const std::size_t j0 = n == 1 ? 1 : 0;
    double f = kFactors[j0];
    const int stepDecimals = -Trunc(plan.stepExponent);
    for (std::size_t j = j0; j < kFactors.size(); ++j) {
        int decimals = stepDecimals + (f < 1 ? 1 : 0);
        char form = 'f';
        if (plan.labelExponent < kExponentFormBelow || plan.labelExponent > kExponentFormAbove) {
            form = 'e';
            decimals = decimals + Trunc(plan.labelExponent);
        }
        if (plan.stepExponent >= 1 || (f == 1 && plan.stepExponent == 0)) {
            decimals = 0;
        }
        plan.form = form;
        plan.decimals = decimals;

        int w = kFixedSpacing;
        if (spacing == TickSpacing::SampleLabel) {
            const double sample = plan.stepPower * kFactors[j] + plan.lead + plan.base;
            const int L = LabelLength(sample, form, decimals);
            w = kPixelsPerChar * L + kLabelPadding;
            if (w < kFixedSpacing) {
                w = kFixedSpacing;
            }
        }
        const int px = Trunc(plan.stepPower * P * kFactors[j]);
        if (px < w) {
            break;
        }
        f = kFactors[j];
    }
    plan.factor = f;
    plan.step = f * plan.stepPower;

    const double r1 = (lo - plan.base - plan.lead) / plan.step;
    const double r2 = (hi - plan.base - plan.lead) / plan.step;
    constexpr double kIndexLimit = 2147483647.0 - kTickIndexMargin;
    if (!(std::abs(r1) < kIndexLimit) || !(std::abs(r2) < kIndexLimit)) {
        return TickPlan{};
    }
    const int i1 = Trunc(r1);
    const int i2 = Trunc(r2);
    plan.first = (i1 < i2 ? i1 : i2) - kTickIndexMargin;
    plan.last = (i1 > i2 ? i1 : i2) + kTickIndexMargin;
    return plan;
}

}  // namespace velmora
