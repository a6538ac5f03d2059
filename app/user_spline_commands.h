#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

#include "userspline/user_spline.h"
#include "userspline/user_spline_plot.h"

class QAction;
class QMenu;
class QWidget;

namespace velmora {

class CMainFrame;
class Chart;
class NodeEditorDialog;
class UserChart;

// The Spline menu and what it does: user charts of the user's own splines, of the same kind as
// the task windows, made in the node editor, read from and written to node files, or copied
// from a task's chart.
class UserSplineCommands : public QObject {
    Q_OBJECT

public:
    explicit UserSplineCommands(CMainFrame* frame);

    // "&Spline", with an item per command, each with its status-bar prompt.
    QMenu* CreateMenu(QWidget* parent);
    // The menu's texts in the language shown.
    void Retranslate();
    // The open user charts in the language shown: their legends and the names of the untitled
    // ones; a chart whose legends changed is drawn again with its view as it was.
    void RetranslateCharts();
    // Greys the items that cannot act on the active chart window.
    void UpdateState();

    // The node file at `path` (the file system's bytes; "-" is standard input) as a user chart in
    // front. A file that cannot be read or holds an error, and a spline the library refuses,
    // give a message and open nothing.
    UserChart* OpenNodeFile(const QByteArray& path);
    // Writes the chart's nodes and settings to `path` through the checked write, and names the
    // chart's window after it; a failure gives a message with the system's reason and leaves no
    // file of that name (an earlier one is kept).
    bool SaveNodes(UserChart* chart, const QByteArray& path);
    // The active chart window as a user chart, or as a task's chart; null otherwise.
    UserChart* ActiveUserChart() const;
    Chart* ActiveTaskChart() const;

    void OnNewFunctionSpline();
    void OnNewCurveSpline();
    void OnOpenNodes();
    void OnSaveNodes();
    void OnEditNodes();
    void OnCopyTask();

    // Runs the node editor modally and returns whether it was accepted; tests replace it.
    std::function<bool(NodeEditorDialog&)> runEditor;

    QAction* actNewFunction = nullptr;
    QAction* actNewCurve = nullptr;
    QAction* actOpenNodes = nullptr;
    QAction* actSaveNodes = nullptr;
    QAction* actEditNodes = nullptr;
    QAction* actCopyTask = nullptr;

private:
    void NewSpline(SplineKind kind, const QString& title);
    // A user chart window in front, maximised as a task window opens, showing `plot`.
    UserChart* OpenChart(UserSplinePlot plot, const QString& title);
    // The same, named "Untitled k" with the next k.
    UserChart* OpenUntitled(UserSplinePlot plot);
    void SetWindowTitle(UserChart* chart, const QString& title);

    CMainFrame* frame_;
    QMenu* menu_ = nullptr;
    int untitled_ = 0;
};

}  // namespace velmora
