#pragma once

#include <QUndoStack>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/node_edit_session.h"
#include "editing/live_plot.h"
#include "editing/node_list.h"
#include "taskcharts/user_chart_windows.h"
#include "userspline/user_spline_plot.h"

namespace velmora {

class DerivativesChart;
class EditableChart;

// Live editing of one user chart: the nodes being edited, their arrays recomputed at every move
// (LivePlot, which the chart draws), the session that turns the chart's picks and keys into
// edits, the chart's undo history, and what the spline is doing (a function's derivatives in a
// window of their own, a curve's curvature combs in the chart itself). The plot stays the
// chart's model: it is brought up to date once an edit is complete.
class UserChartEditing : public NodeList {
public:
    UserChartEditing(EditableChart& chart, UserSplinePlot& plot, const UserChartLegends& legends);
    ~UserChartEditing() override;
    UserChartEditing(const UserChartEditing&) = delete;
    UserChartEditing& operator=(const UserChartEditing&) = delete;

    // After the chart has been configured from the plot: the plot's spline becomes the nodes
    // being edited, and the combs and the derivatives shown follow it. At the first change of
    // the nodes the chart's arrays are pointed at the live arrays (the same values until then).
    void Reset();

    QUndoStack& Stack() { return stack_; }
    // The nodes as they are now.
    const UserSpline& Spline() const;
    // The live arrays, once the nodes have been changed (or combs or derivatives shown).
    const LivePlot& Live() const { return live_; }
    bool IsLive() const { return live_ready_; }

    // Curvature combs along every curve of a curve spline.
    bool ShowsCurvature() const { return curvature_; }
    void SetCurvature(bool on);
    // The derivatives window of a function spline, or null; the window is the frame's. Attaching
    // one fills it; it closes when this chart goes.
    DerivativesChart* Derivatives() const { return derivatives_; }
    void AttachDerivatives(DerivativesChart* window);
    void CloseDerivatives();
    // The combs named after `legends` in the language shown; whether a name changed.
    bool SetCombLegends(const UserChartLegends& legends);

    // NodeList over the nodes being edited.
    std::size_t Count() const override;
    Node At(std::size_t k) const override;
    void Set(std::size_t k, Node node) override;
    void Insert(std::size_t k, Node node) override;
    void Erase(std::size_t k) override;
    bool NodesChanged() override;
    void NodesSettled() override;

private:
    void GoLive();
    void PointArraysAtLive();
    void ComputeCombs();
    void AddCombs();
    void UpdateDerivatives();

    EditableChart& chart_;
    UserSplinePlot& plot_;
    const UserChartLegends& legends_;
    UserSpline spline_;
    LivePlot live_;
    bool live_ready_ = false;
    QUndoStack stack_;
    std::unique_ptr<NodeEditSession> session_;

    bool curvature_ = false;
    // The chart's arrays before the combs.
    int nPlotArrays_ = 0;
    std::array<std::vector<double>, kParameterCount> combX_;
    std::array<std::vector<double>, kParameterCount> combY_;
    std::array<std::string, kParameterCount> combLegends_;
    DerivativesChart* derivatives_ = nullptr;
};

}  // namespace velmora
