#pragma once

#include <optional>
#include <string>

#include "app/user_chart_editing.h"
#include "chart/editable_chart.h"
#include "taskcharts/user_chart_windows.h"
#include "userspline/message.h"
#include "userspline/user_spline_plot.h"

namespace velmora {

// What a user chart draws: its spline's arrays and the legends. A base of UserChart ahead of
// Chart, so that it is built before the chart refers to it and goes only after the chart.
struct UserChartDocument {
    UserSplinePlot plot;
    UserChartLegends legends;
    std::string title;
    std::string path;  // the node file's name as the file system's bytes; empty when unsaved
    int untitled = 0;  // k of an "Untitled k" not yet saved; 0 for a chart with a name of its own
};

// A chart window of the user's own spline, of the same kind as the task windows (rendering,
// gestures, readout, wheel, keys, export are Chart's), with the model behind it:
// nodes -> arrays -> chart. SetSpline is the whole of a change to the nodes; the nodes can also
// be edited in the chart itself (EditableChart, while editing is on), and every change is a step
// of the chart's undo history.
class UserChart : private UserChartDocument, public EditableChart {
public:
    // `plot` must have been computed.
    UserChart(UserSplinePlot plot, UserChartLegends legends, std::string title);

    // Computes the arrays of `spline`, gives them to the chart and, with a window, fits and
    // draws it, as one step of the undo history. On a refusal nothing changes and the message
    // says why.
    std::optional<Message> SetSpline(const UserSpline& spline);
    // The same for a spline already computed (by the node editor).
    void Show(UserSplinePlot&& computed);

    // Live editing: the nodes as they are being edited, the undo history, what the spline is
    // doing.
    UserChartEditing& NodeEditing() { return editing; }
    const UserChartEditing& NodeEditing() const { return editing; }

    const UserSpline& Spline() const { return plot.Spline(); }
    const UserSplinePlot& Plot() const { return plot; }
    const std::string& Title() const { return title; }
    const std::string& Path() const { return path; }
    // The node file the chart was read from or saved to, and the window title it gives.
    void SetPath(const std::string& bytes, const std::string& utf8Title);
    // A chart without a name of its own: "Untitled k" in the language shown.
    int Untitled() const { return untitled; }
    void SetUntitled(int k, const std::string& utf8Title);

    // The legends in another language: every array, the node readout and the curvature combs
    // named by them. Whether any legend changed; the caller draws the chart again.
    bool SetLegends(UserChartLegends texts);

private:
    // Shows a computed spline without a step of the history (the history's own steps).
    void Apply(UserSplinePlot&& computed);

    UserChartEditing editing;
};

}  // namespace velmora
