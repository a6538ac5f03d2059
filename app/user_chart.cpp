/*
 * Turns a computed spline into what a user chart draws and keeps the two in step. A change of
 * nodes is computed aside first; then it is moved into the plot, the chart is configured from it
 * and the editing is reset, in that order. Show adds an undo step, while the history's own steps
 * go through Apply, which adds none.
 */
#include "app/user_chart.h"

#include <utility>

#include "app/replace_spline_command.h"

namespace velmora {

UserChart::UserChart(UserSplinePlot computed, UserChartLegends texts, std::string windowTitle)
    : UserChartDocument{std::move(computed), std::move(texts), std::move(windowTitle), {}},
      EditableChart(kUserChartIndex),
      editing(*this, plot, legends) {
    ConfigureUserChart(*this, plot, legends);
    editing.Reset();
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
    const auto apply = [this](const UserSpline& spline) {
        // Each side of the step is a spline this chart has shown.
        UserSplinePlot again;
        // Compute answers with a message only on a refusal, so an empty answer means the arrays
        // are ready.
        if (!again.Compute(spline)) {
            Apply(std::move(again));
        }
    };
    // Copied before Apply moves the new plot over the old one, after which the earlier nodes are
    // gone.
    const UserSpline before = plot.Spline();
    const UserSpline after = computed.Spline();
    Apply(std::move(computed));
    editing.Stack().push(new ReplaceSplineCommand(apply, before, after));
}

void UserChart::Apply(UserSplinePlot&& computed) {
    // Member by member: the vectors the chart refers to stay where they are.
    plot = std::move(computed);
    ConfigureUserChart(*this, plot, legends);
    editing.Reset();
    if (Host() != nullptr) {
        FitAll();
    }
}

void UserChart::SetPath(const std::string& bytes, const std::string& utf8Title) {
    path = bytes;
    title = utf8Title;
    untitled = 0;
}

void UserChart::SetUntitled(int k, const std::string& utf8Title) {
    untitled = k;
    title = utf8Title;
}

bool UserChart::SetLegends(UserChartLegends texts) {
    // Asked before the renames, while legends.nodes still holds the text the chart was given.
    const bool nodesNamed = nodeLegend == legends.nodes.c_str();
    bool changed = RenameLegend(*this, legends.function, std::move(texts.function));
    // The rename stands left of ||, so it runs even when an earlier legend has changed.
    changed = RenameLegend(*this, legends.nodes, std::move(texts.nodes)) || changed;
    for (std::size_t i = 0; i < legends.parameters.size(); ++i) {
        changed =
            RenameLegend(*this, legends.parameters[i], std::move(texts.parameters[i])) || changed;
    }
    if (nodesNamed) {
        nodeLegend = legends.nodes.c_str();
    }
    return editing.SetCombLegends(legends) || changed;
}

}  // namespace velmora
