#pragma once

#include <functional>
#include <string>
#include <vector>

#include "chart/editable_chart.h"
#include "userspline/user_spline_plot.h"

namespace velmora {

// The window "Derivatives" beside a user chart of a function spline: s'(x) and s''(x) at the
// points the spline is drawn at, with their own legend entries and their own y axis, in a chart
// of the task windows' kind. It keeps its own copies of what it draws, so that it may outlive the
// chart it was opened from by the moments a window takes to go. Its nodes are not edited here:
// it is an EditableChart only to follow the sizes of its arrays when the spline's change.
class DerivativesChart : public EditableChart {
public:
    // The derivatives of the function spline through X, Y with coefficients `fit`, at `at`.
    DerivativesChart(const std::vector<double>& X, const std::vector<double>& Y,
                     const SplineFit& fit, const std::vector<double>& at);
    ~DerivativesChart() override;

    // The same for the spline as it is now; redraws.
    void Update(const std::vector<double>& X, const std::vector<double>& Y, const SplineFit& fit,
                const std::vector<double>& at);

    const std::vector<double>& At() const { return x_; }
    const std::vector<double>& First() const { return d1_; }
    const std::vector<double>& Second() const { return d2_; }

    // Told when the window goes.
    std::function<void()> onDestroyed;

private:
    void Compute(const std::vector<double>& X, const std::vector<double>& Y, const SplineFit& fit,
                 const std::vector<double>& at);

    std::vector<double> x_, d1_, d2_;
    std::string first_, second_, axis_;
};

}  // namespace velmora
