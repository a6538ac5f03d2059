/*
 * Keeps the nodes of a user chart editable while the chart draws them. At first everything reads
 * the plot; GoLive copies its spline and moves the chart's array pointers to the live arrays, and
 * from then on edits change the copy. Set, Insert and Erase alter the nodes, NodesChanged
 * recomputes the arrays, combs and derivatives, and NodesSettled brings the plot up to date. Reset
 * must run after the chart is configured and before editing starts, as it makes the session and
 * returns to the plot.
 */
#include "app/user_chart_editing.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QWidget>
#include <cstddef>

#include "app/derivatives_chart.h"
#include "chart/editable_chart.h"
#include "editing/curvature_comb.h"
#include "platform/qt/qt_window_host.h"

namespace velmora {

namespace {

// Each comb in a lighter shade of its curve's colour (0x00BBGGRR): green, blue, magenta.
constexpr std::array<Colour, kParameterCount> kCombColours = {0x80E080, 0xE08080, 0xE080E0};

// The kind is tested first, so closed counts for curves only; a function's nodes are ordered by x
// whatever it says.
NodeOrder OrderOf(const UserSpline& s) {
    if (s.kind == SplineKind::Function) {
        return NodeOrder::IncreasingX;
    }
    return s.closed ? NodeOrder::Closed : NodeOrder::Any;
}

}  // namespace

UserChartEditing::UserChartEditing(EditableChart& chart, UserSplinePlot& plot,
                                   const UserChartLegends& legends)
    : chart_(chart), plot_(plot), legends_(legends) {
    SetCombLegends(legends);
}

bool UserChartEditing::SetCombLegends(const UserChartLegends& legends) {
    bool changed = false;
    for (const Parameter p : kParameters) {
        std::string text = QCoreApplication::translate("velmora::UserChartEditing", "%1: curvature")
                               .arg(QString::fromStdString(legends.parameters[IndexOf(p)]))
                               .toStdString();
        changed = RenameLegend(chart_, combLegends_[IndexOf(p)], std::move(text)) || changed;
    }
    return changed;
}

// The history tells no one of the steps it drops as it goes: its window is going too.
UserChartEditing::~UserChartEditing() {
    stack_.disconnect();
    CloseDerivatives();
}

void UserChartEditing::Reset() {
    // Cleared first, so that Spline() and a later GoLive start from the plot again instead of the
    // earlier copy.
    live_ready_ = false;
    const UserSpline& s = plot_.Spline();
    session_ = std::make_unique<NodeEditSession>(*this, OrderOf(s), stack_);
    chart_.SetNodeEditing(session_.get(), &s.x, &s.y, legends_.nodes.c_str());
    // Counted before the combs are added, so that KeepArrays can later cut them off and leave the
    // plot's own arrays.
    nPlotArrays_ = chart_.nArrays;
    // Combs stay on when a curve replaces a curve; a function spline switches them off.
    if (curvature_ && s.kind == SplineKind::Curve) {
        AddCombs();
    } else {
        curvature_ = false;
    }
    if (s.kind == SplineKind::Function) {
        UpdateDerivatives();
    } else {
        CloseDerivatives();
    }
}

// Until the nodes are first changed the chart draws the plot's own arrays: a chart that is only
// looked at costs no second copy of them.
void UserChartEditing::GoLive() {
    if (live_ready_) {
        return;
    }
    // The copy and its arrays are filled before the chart is pointed at them, and the chart's node
    // vectors move along with its curve arrays.
    spline_ = plot_.Spline();
    live_.Update(spline_);
    PointArraysAtLive();
    chart_.SetNodeEditing(session_.get(), &spline_.x, &spline_.y, legends_.nodes.c_str());
    live_ready_ = true;
}

const UserSpline& UserChartEditing::Spline() const {
    return live_ready_ ? spline_ : plot_.Spline();
}

// The plot's arrays and the live ones hold the same values: only where they live changes.
void UserChartEditing::PointArraysAtLive() {
    // Compares addresses, not values: a pointer moves only if it refers to that very vector of the
    // plot, and one that refers elsewhere stays as it is.
    const auto swap = [](const std::vector<double>*& p, const std::vector<double>& from,
                         const std::vector<double>& to) {
        if (p == &from) {
            p = &to;
        }
    };
    for (int s = 0; s < std::min(chart_.nArrays, Chart::kMaxArrays); ++s) {
        ChartArray& a = chart_.arrays[static_cast<std::size_t>(s)];
        for (const std::vector<double>** p : {&a.pX, &a.pY}) {
            swap(*p, plot_.FunctionCurve().x, live_.FunctionCurve().x);
            swap(*p, plot_.FunctionCurve().y, live_.FunctionCurve().y);
            for (const Parameter q : kParameters) {
                swap(*p, plot_.CurveOf(q).x, live_.CurveOf(q).x);
                swap(*p, plot_.CurveOf(q).y, live_.CurveOf(q).y);
            }
            swap(*p, plot_.Spline().x, spline_.x);
            swap(*p, plot_.Spline().y, spline_.y);
        }
    }
}

void UserChartEditing::SetCurvature(bool on) {
    if (Spline().kind != SplineKind::Curve || on == curvature_) {
        return;
    }
    curvature_ = on;
    if (on) {
        AddCombs();
    } else {
        chart_.KeepArrays(nPlotArrays_);
    }
    chart_.Draw();
}

void UserChartEditing::ComputeCombs() {
    for (const Parameter p : kParameters) {
        const std::size_t i = IndexOf(p);
        if (!spline_.Shows(p)) {
            combX_[i].clear();
            combY_[i].clear();
            continue;
        }
        const PlotCurve& c = live_.CurveOf(p);
        const std::vector<double>* T = p == Parameter::Uniform ? nullptr : &c.t;
        CurvatureComb(CurveSpline{T, live_.NodesX(spline_), c.fitX.B, c.fitX.C, c.fitX.D,
                                  live_.NodesY(spline_), c.fitY.B, c.fitY.C, c.fitY.D},
                      combX_[i], combY_[i]);
    }
}

// Behind the curves' range: a comb may reach beyond the curves without refitting the view.
void UserChartEditing::AddCombs() {
    GoLive();
    ComputeCombs();
    // Every parameter gets an array, an empty one if it is not shown. The chart is given the
    // vectors' addresses, so ComputeCombs can refill them at each move without adding arrays
    // again.
    for (const Parameter p : kParameters) {
        const std::size_t i = IndexOf(p);
        chart_.AddArray(&combX_[i], &combY_[i], nullptr, kCombColours[i], 1,
                        combLegends_[i].c_str(), 1, 0);
    }
}

void UserChartEditing::AttachDerivatives(DerivativesChart* window) {
    CloseDerivatives();
    derivatives_ = window;
    if (window != nullptr) {
        // The window may be destroyed before this object; the callback then drops the pointer to
        // it.
        window->onDestroyed = [this] { derivatives_ = nullptr; };
        UpdateDerivatives();
    }
}

void UserChartEditing::CloseDerivatives() {
    DerivativesChart* window = derivatives_;
    if (window == nullptr) {
        return;
    }
    // Forgotten and unhooked before closing, so that the window's end does not call back into this
    // object, which may itself be going.
    derivatives_ = nullptr;
    window->onDestroyed = nullptr;
    if (auto* host = dynamic_cast<QtWindowHost*>(window->Host())) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(host->parentWidget())) {
            sub->close();
        }
    }
}

void UserChartEditing::UpdateDerivatives() {
    if (derivatives_ != nullptr && Spline().kind == SplineKind::Function) {
        // The window is fed from the live arrays, so they must be filled even if no node has been
        // changed yet.
        GoLive();
        const PlotCurve& f = live_.FunctionCurve();
        derivatives_->Update(spline_.x, spline_.y, f.fitY, f.x);
    }
}

std::size_t UserChartEditing::Count() const {
    // The shorter length, so that a k below Count() is valid in both vectors.
    return std::min(Spline().x.size(), Spline().y.size());
}

Node UserChartEditing::At(std::size_t k) const {
    return Node{Spline().x[k], Spline().y[k]};
}

void UserChartEditing::Set(std::size_t k, Node node) {
    GoLive();
    spline_.x[k] = node.x;
    spline_.y[k] = node.y;
    // A periodic function's first and last values are one value: its end nodes rise and fall
    // together.
    const std::size_t last = spline_.y.size() - 1;
    // With five nodes, setting node 0 to y = 3 also sets y[4] to 3; the other end's x is left
    // alone.
    if (spline_.kind == SplineKind::Function && spline_.yEnds.rule == EndRule::Periodic &&
        (k == 0 || k == last)) {
        spline_.y[k == 0 ? last : 0] = node.y;
    }
}

void UserChartEditing::Insert(std::size_t k, Node node) {
    GoLive();
    spline_.x.insert(spline_.x.begin() + static_cast<std::ptrdiff_t>(k), node.x);
    spline_.y.insert(spline_.y.begin() + static_cast<std::ptrdiff_t>(k), node.y);
}

void UserChartEditing::Erase(std::size_t k) {
    GoLive();
    spline_.x.erase(spline_.x.begin() + static_cast<std::ptrdiff_t>(k));
    spline_.y.erase(spline_.y.begin() + static_cast<std::ptrdiff_t>(k));
}

// Nothing is drawn from nodes the spline refuses: the session puts them back at once.
bool UserChartEditing::NodesChanged() {
    if (!live_.Update(spline_)) {
        return false;
    }
    // Combs are refilled from the new live arrays before the chart is told, so that curves and
    // combs are drawn from the same nodes.
    if (curvature_) {
        ComputeCombs();
    }
    UpdateDerivatives();
    chart_.ArraysChanged();
    return true;
}

void UserChartEditing::NodesSettled() {
    UserSplinePlot next;
    // An empty answer is success. The chart goes on drawing the live arrays, so replacing the plot
    // here needs no redraw; on a refusal the plot keeps the spline it had.
    if (!next.Compute(spline_)) {
        plot_ = std::move(next);
    }
}

}  // namespace velmora
