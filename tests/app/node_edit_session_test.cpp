// Editing the nodes of a spline through a chart, replayed on the recording host: the chart, the
// session, the undo stack and a spline recomputed from its nodes at every change, as a user chart
// has them. A replayed drag moves exactly the node it picked, keeps the abscissas ordered at every
// move and ends with the coefficients of a fresh iis3r on the final nodes; undo back to the start
// gives the nodes and coefficients back bit for bit and redo the end; Escape leaves no trace;
// Insert and Delete act at the ends and in the middle, never below two nodes.
#include <gtest/gtest.h>

#include <QUndoStack>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/node_edit_session.h"
#include "chart/chart_frame.h"
#include "chart/editable_chart.h"
#include "editing/vector_node_list.h"
#include "platform/recording_window_host.h"
#include "spline/spline.h"
#include "tasks/curve_grid.h"

namespace velmora {
namespace {

class NoFrame : public ChartFrame {
public:
    bool CreateChild(ChildWindow*, const std::string&, std::uint32_t, const Rect&) override {
        return false;
    }
};

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i])) {
            return false;
        }
    }
    return true;
}

bool StrictlyIncreasing(const std::vector<double>& x) {
    for (std::size_t k = 1; k < x.size(); ++k) {
        if (!(x[k] > x[k - 1])) {
            return false;
        }
    }
    return true;
}

// A spline recomputed from its nodes at every change: a function spline y(x) with the slopes of
// Task 0 at its ends, or a plane curve under the chord-length parameter with natural ends, each
// drawn with 100 points to an interval.
struct Model {
    explicit Model(NodeOrder order) : order(order) {
        if (order == NodeOrder::IncreasingX) {
            x = {0, 1, 2, 3, 4};
            y = {5, 1, -1, 5, 25};
        } else {
            x = {0, 2, 4, 3, 1, 0.5};
            y = {0, -1, 1, 3, 2.5, 1};
        }
        Recompute();
    }
    // False where a node lies above refuseAbove, as a spline refuses numbers it cannot hold.
    bool Recompute() {
        ++recomputed;
        ordered = ordered && (order != NodeOrder::IncreasingX || StrictlyIncreasing(x));
        if (order == NodeOrder::IncreasingX) {
            iis3r(&x, y, kEnds, B, C, D);
            UniformGrid(x.size(), grid);
            samplesX.resize(grid.size());
            for (std::size_t i = 0; i < grid.size(); ++i) {
                const auto k =
                    std::min<std::size_t>(static_cast<std::size_t>(grid[i]), x.size() - 2);
                samplesX[i] = x[k] + (grid[i] - static_cast<double>(k)) * (x[k + 1] - x[k]);
            }
            iis4r(&x, y, B, C, D, samplesX, samplesY);
        } else {
            ChordLengths(x, y, T);
            iis3r(&T, x, kNatural, B, C, D);
            iis3r(&T, y, kNatural, By, Cy, Dy);
            ChordGrid(T, grid);
            iis4r(&T, x, B, C, D, grid, samplesX);
            iis4r(&T, y, By, Cy, Dy, grid, samplesY);
        }
        return std::all_of(y.begin(), y.end(), [this](double v) { return v <= refuseAbove; });
    }
    // What a fresh iis3r gives on the nodes as they are now.
    bool CoefficientsFresh() const {
        std::vector<double> b, c, d, t, by, cy, dy;
        if (order == NodeOrder::IncreasingX) {
            iis3r(&x, y, kEnds, b, c, d);
            return SameBits(b, B) && SameBits(c, C) && SameBits(d, D);
        }
        ChordLengths(x, y, t);
        iis3r(&t, x, kNatural, b, c, d);
        iis3r(&t, y, kNatural, by, cy, dy);
        return SameBits(b, B) && SameBits(c, C) && SameBits(d, D) && SameBits(by, By) &&
               SameBits(cy, Cy) && SameBits(dy, Dy);
    }

    static constexpr std::array<double, 4> kEnds{1, -6, 1, 54};
    static constexpr std::array<double, 4> kNatural{0, 0, 0, 0};
    NodeOrder order;
    std::vector<double> x, y, T, B, C, D, By, Cy, Dy, grid, samplesX, samplesY;
    int recomputed = 0;
    bool ordered = true;
    double refuseAbove = std::numeric_limits<double>::infinity();
};

struct Fixture {
    explicit Fixture(NodeOrder order = NodeOrder::IncreasingX) : model(order) {
        zoomFactor = 2.0;
        chart = std::make_unique<EditableChart>(0);
        chart->pFrame = &frame;
        chart->SetMode(1, order == NodeOrder::IncreasingX ? 1 : 0);
        chart->SetAxes(1.0, 1.0, "x", "y");
        chart->AddArray(&model.samplesX, &model.samplesY, nullptr, 0xC80000, 1, "spline", 0, 0);
        chart->AddArray(&model.x, &model.y, nullptr, 200, 2, "nodes", 0, 1);
        chart->SetNodeEditing(&session, &model.x, &model.y, "nodes");
        chart->SetEditing(1);
        host.SetClientSize(800, 600);
        chart->AttachHost(&host);
        chart->OnCreateClient();
        startX = model.x;
        startY = model.y;
        startB = model.B;
    }
    Point Node(std::size_t k) const {
        return Point{chart->MapX(model.x[k]), chart->MapY(model.y[k])};
    }
    void Drag(std::size_t k, const std::vector<Point>& path) {
        chart->OnLButtonDown(MK_LBUTTON, Node(k));
        for (const Point p : path) {
            chart->OnMouseMove(MK_LBUTTON, p);
        }
        chart->OnLButtonUp(0, path.back());
    }
    void Key(unsigned vk, Point at) {
        chart->OnMouseMove(0, at);
        chart->OnKeyDown(vk, 0);
    }
    bool AtStart() const {
        return SameBits(model.x, startX) && SameBits(model.y, startY) && SameBits(model.B, startB);
    }

    Model model;
    VectorNodeList nodes{model.x, model.y, [this] {
                             const bool good = model.Recompute();
                             chart->ArraysChanged();
                             return good;
                         }};
    QUndoStack stack;
    NodeEditSession session{nodes, model.order, stack};
    RecordingWindowHost host;
    NoFrame frame;
    std::unique_ptr<EditableChart> chart;
    std::vector<double> startX, startY, startB;
};

// A recorded drag of node 2: right across node 3 and far beyond it, then back, in small steps.
std::vector<Point> RecordedPath(Point from) {
    std::vector<Point> path;
    for (int i = 1; i <= 60; ++i) {
        path.push_back(Point{from.x + 9 * i, from.y - 3 * i});
    }
    for (int i = 1; i <= 20; ++i) {
        path.push_back(Point{path.back().x - 11, path.back().y + 1});
    }
    return path;
}

TEST(NodeEditSession, AReplayedDragMovesOnlyItsNodeInOrderAndEndsFresh) {
    Fixture f;
    const std::vector<Point> path = RecordedPath(f.Node(2));
    const int before = f.model.recomputed;
    f.Drag(2, path);
    // Every move changes y, so every move recomputed the spline once; the drop nothing more.
    EXPECT_EQ(f.model.recomputed - before, static_cast<int>(path.size()));
    EXPECT_TRUE(f.model.ordered);
    for (std::size_t k : {0u, 1u, 3u, 4u}) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(f.model.x[k]),
                  std::bit_cast<std::uint64_t>(f.startX[k]));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(f.model.y[k]),
                  std::bit_cast<std::uint64_t>(f.startY[k]));
    }
    EXPECT_NE(f.model.y[2], f.startY[2]);
    EXPECT_EQ(f.model.x[2], std::nextafter(3.0, 0.0));
    // The node ends under the pointer in y; in x it is held a double short of node 3.
    EXPECT_EQ(f.chart->MapY(f.model.y[2]), path.back().y);
    EXPECT_TRUE(f.model.CoefficientsFresh());
    EXPECT_EQ(f.stack.count(), 1);

    const std::vector<double> endX = f.model.x, endY = f.model.y, endB = f.model.B;
    f.stack.undo();
    EXPECT_TRUE(f.AtStart());
    EXPECT_TRUE(f.model.CoefficientsFresh());
    f.stack.redo();
    EXPECT_TRUE(SameBits(f.model.x, endX) && SameBits(f.model.y, endY) &&
                SameBits(f.model.B, endB));
}

// Held strictly between its neighbours, a node dragged onto one stops a double short of it.
TEST(NodeEditSession, AFunctionNodeNeverReachesItsNeighbour) {
    Fixture f;
    const Point beyond{f.Node(4).x + 50, f.Node(1).y};
    f.Drag(3, {beyond});
    EXPECT_EQ(f.model.x[3], std::nextafter(4.0, 0.0));
    EXPECT_TRUE(f.model.CoefficientsFresh());
    EXPECT_TRUE(f.model.ordered);
}

// Drags, insertions and deletions of both kinds of spline, each one step; undone to the start
// everything is back bit for bit, redone to the end it is the end again.
TEST(NodeEditSession, EveryEditIsOneStepAndUndoReturnsToTheStartBitForBit) {
    for (NodeOrder order : {NodeOrder::IncreasingX, NodeOrder::Any}) {
        SCOPED_TRACE(order == NodeOrder::IncreasingX ? "function" : "curve");
        Fixture f(order);
        f.chart->ZoomOut();
        f.Drag(1, {Point{f.Node(1).x + 13, f.Node(1).y + 40},
                   Point{f.Node(1).x + 20, f.Node(1).y + 57}});
        f.Key(VK_INSERT, Point{f.Node(2).x + 30, f.Node(2).y - 30});
        f.Drag(0, {Point{f.Node(0).x - 25, f.Node(0).y + 5}});
        f.Key(VK_DELETE, f.Node(3));
        f.Key(VK_INSERT, Point{f.Node(0).x - 40, f.Node(0).y + 3});
        f.Drag(f.model.x.size() - 1, {Point{f.Node(f.model.x.size() - 1).x + 1, 100}});
        EXPECT_EQ(f.stack.count(), 6);
        EXPECT_TRUE(f.model.ordered);
        EXPECT_TRUE(f.model.CoefficientsFresh());
        const std::vector<double> endX = f.model.x, endY = f.model.y;
        while (f.stack.canUndo()) {
            f.stack.undo();
            EXPECT_TRUE(f.model.CoefficientsFresh());
        }
        EXPECT_TRUE(f.AtStart());
        // The chart draws the nodes it started with.
        EXPECT_EQ(f.chart->arrays[1].last, static_cast<int>(f.startX.size()) - 1);
        while (f.stack.canRedo()) {
            f.stack.redo();
        }
        EXPECT_TRUE(SameBits(f.model.x, endX) && SameBits(f.model.y, endY));
    }
}

// Nodes the spline refuses are never kept: a drag stops where the last accepted move left the
// node, and an insertion there leaves no node and no step.
TEST(NodeEditSession, WhatTheSplineRefusesIsPutBack) {
    Fixture f;
    f.model.refuseAbove = 26;  // node 4 lies at 25
    const Point from = f.Node(2);
    std::vector<Point> path;
    for (int i = 1; i <= 40; ++i) {
        path.push_back(Point{from.x, from.y - 20 * i});
    }
    f.chart->OnLButtonDown(MK_LBUTTON, from);
    double highest = f.model.y[2];
    for (const Point p : path) {
        f.chart->OnMouseMove(MK_LBUTTON, p);
        EXPECT_LE(f.model.y[2], 26);
        highest = std::max(highest, f.model.y[2]);
        EXPECT_EQ(f.model.y[2], highest);
    }
    EXPECT_GT(highest, 25);  // it came up to the limit
    f.chart->OnLButtonUp(0, path.back());
    EXPECT_EQ(f.stack.count(), 1);
    EXPECT_TRUE(f.model.CoefficientsFresh());
    const std::vector<double> x = f.model.x;
    f.chart->ZoomOut();  // room above the nodes
    const int recomputed = f.model.recomputed;
    f.Key(VK_INSERT, Point{f.Node(3).x + 20, f.chart->MapY(30)});
    EXPECT_EQ(f.model.recomputed, recomputed + 2);  // tried, refused, put back
    EXPECT_EQ(f.model.x, x);
    EXPECT_EQ(f.stack.count(), 1);
    EXPECT_TRUE(f.model.CoefficientsFresh());
}

TEST(NodeEditSession, EscapeLeavesNoTrace) {
    Fixture f;
    const std::vector<double> samples = f.model.samplesY;
    f.chart->OnLButtonDown(MK_LBUTTON, f.Node(2));
    f.chart->OnMouseMove(MK_LBUTTON, Point{f.Node(2).x + 30, f.Node(2).y - 70});
    EXPECT_NE(f.model.y[2], f.startY[2]);
    f.chart->OnKeyDown(VK_ESCAPE, 0);
    f.chart->OnLButtonUp(0, Point{f.Node(2).x + 30, f.Node(2).y - 70});
    EXPECT_TRUE(f.AtStart());
    EXPECT_TRUE(SameBits(f.model.samplesY, samples));
    EXPECT_EQ(f.stack.count(), 0);
}

// Insert at both ends and in the middle, Delete at both ends and in the middle, for both kinds;
// the index of each new node is where its kind puts it. A spline of two nodes keeps them.
TEST(NodeEditSession, InsertAndDeleteAtTheEndsAndInTheMiddle) {
    struct Row {
        const char* name;
        NodeOrder order;
        int dx, dy;  // from the node named by `near`
        std::size_t near;
        std::size_t index;  // of the new node
    };
    const Row rows[] = {
        {"function_before_the_first", NodeOrder::IncreasingX, -60, 10, 0, 0},
        {"function_in_the_middle", NodeOrder::IncreasingX, 40, 30, 2, 3},
        {"function_after_the_last", NodeOrder::IncreasingX, 60, 10, 4, 5},
        {"curve_behind_the_first", NodeOrder::Any, -30, 0, 0, 0},
        {"curve_in_the_middle", NodeOrder::Any, 0, 0, 99, 3},
        {"curve_behind_the_last", NodeOrder::Any, -40, 0, 5, 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Fixture f(r.order);
        f.chart->ZoomOut();
        // The middle of the curve's segment from node 2 to node 3, a few pixels off it.
        const Point at = r.near == 99 ? Point{(f.Node(2).x + f.Node(3).x) / 2 + 3,
                                              (f.Node(2).y + f.Node(3).y) / 2}
                                      : Point{f.Node(r.near).x + r.dx, f.Node(r.near).y + r.dy};
        f.Key(VK_INSERT, at);
        ASSERT_EQ(f.model.x.size(), f.startX.size() + 1);
        EXPECT_EQ(f.chart->MapX(f.model.x[r.index]), at.x);
        EXPECT_EQ(f.chart->MapY(f.model.y[r.index]), at.y);
        EXPECT_TRUE(f.model.ordered);
        EXPECT_TRUE(f.model.CoefficientsFresh());
        f.stack.undo();
        EXPECT_TRUE(f.AtStart());
    }
    for (NodeOrder order : {NodeOrder::IncreasingX, NodeOrder::Any}) {
        Fixture f(order);
        const std::vector<double> x = f.startX;
        f.Key(VK_DELETE, f.Node(x.size() - 1));
        f.Key(VK_DELETE, f.Node(0));
        f.Key(VK_DELETE, f.Node(1));
        ASSERT_EQ(f.model.x.size(), x.size() - 3);
        EXPECT_EQ(f.model.x[0], x[1]);
        EXPECT_EQ(f.model.x[1], x[3]);
        EXPECT_TRUE(f.model.CoefficientsFresh());
        while (f.model.x.size() > 2) {
            f.Key(VK_DELETE, f.Node(0));
        }
        const int steps = f.stack.count();
        f.Key(VK_DELETE, f.Node(0));
        EXPECT_EQ(f.model.x.size(), 2u);
        EXPECT_EQ(f.stack.count(), steps);
        while (f.stack.canUndo()) {
            f.stack.undo();
        }
        EXPECT_TRUE(f.AtStart());
    }
}

}  // namespace
}  // namespace velmora
