#include "app/derivatives_chart.h"

#include <QCoreApplication>

#include "taskcharts/user_chart_windows.h"
#include "editing/spline_derivatives.h"

namespace velmora {

namespace {

constexpr Colour kFirstColour = 0xC80000;   // blue, as the curve of Task 0
constexpr Colour kSecondColour = 0x008CFF;  // orange

QString Text(const char* text) {
    return QCoreApplication::translate("velmora::DerivativesChart", text);
}

}  // namespace

DerivativesChart::DerivativesChart(const std::vector<double>& X, const std::vector<double>& Y,
                                   const SplineFit& fit, const std::vector<double>& at)
    : EditableChart(kUserChartIndex),
      first_(Text("s\u2032(x)").toStdString()),
      second_(Text("s\u2033(x)").toStdString()),
      axis_(Text("s\u2032, s\u2033").toStdString()) {
    Compute(X, Y, fit, at);
    SetMode(1, 1);
    SetAxes(1.0, 1.0, "x", axis_.c_str());
    AddArray(&x_, &d1_, nullptr, kFirstColour, 1, first_.c_str(), 0, 0);
    AddArray(&x_, &d2_, nullptr, kSecondColour, 1, second_.c_str(), 0, 0);
}

DerivativesChart::~DerivativesChart() {
    if (onDestroyed) {
        onDestroyed();
    }
}

void DerivativesChart::Compute(const std::vector<double>& X, const std::vector<double>& Y,
                               const SplineFit& fit, const std::vector<double>& at) {
    x_ = at;
    SplineDerivatives(&X, Y, fit.B, fit.C, fit.D, x_, d1_, d2_);
}

void DerivativesChart::Update(const std::vector<double>& X, const std::vector<double>& Y,
                              const SplineFit& fit, const std::vector<double>& at) {
    Compute(X, Y, fit, at);
    ArraysChanged();
}

}  // namespace velmora
