#include "app/user_chart.h"

#include <utility>

namespace velmora {

UserChart::UserChart(UserSplinePlot computed, UserChartLegends texts, std::string windowTitle)
    : UserChartDocument{std::move(computed), std::move(texts), std::move(windowTitle), {}},
      Chart(kUserChartIndex) {
    ConfigureUserChart(*this, plot, legends);
}

std::optional<Message> UserChart::SetSpline(const UserSpline& spline) {
    UserSplinePlot next;
    if (std::optional<Message> refused = next.Compute(spline)) {
        return refused;
    }
    Show(std::move(next));
    return std::nullopt;
}

void UserChart::Show(UserSplinePlot&& computed) {
    // Member by member: the vectors the chart refers to stay where they are.
    plot = std::move(computed);
    ConfigureUserChart(*this, plot, legends);
    if (Host() != nullptr) {
        FitAll();
    }
}

void UserChart::SetPath(const std::string& bytes, const std::string& utf8Title) {
    path = bytes;
    title = utf8Title;
}

}  // namespace velmora
