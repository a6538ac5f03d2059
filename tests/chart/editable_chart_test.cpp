// Node editing on the recording host: with editing off every press and key does what a plain
// chart does; with it on a press within a marker's radius picks the nearest node, every move
// reports the place under the pointer (kept at the grab offset) and redraws, release and Escape
// end the drag, Insert and Delete act at the pointer. A recording sink keeps the calls and moves
// its nodes as told, so that the pictures the chart draws can be checked as well.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/chart_frame.h"
#include "chart/editable_chart.h"
#include "chart/node_edit_sink.h"
#include "chart/pointer_readout.h"
#include "platform/recording_dc.h"
#include "platform/recording_window_host.h"

namespace velmora {
namespace {

class ReadoutFrame : public ChartFrame {
public:
    bool CreateChild(ChildWindow*, const std::string&, std::uint32_t, const Rect&) override {
        return false;
    }
    void ShowPointerReadout(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

struct Call {
    std::string what;
    int k = -1;
    double x = 0;
    double y = 0;
    bool keep = false;
    friend bool operator==(const Call&, const Call&) = default;
};

// Keeps every call and edits its own node vectors as told: a drag puts the node where the chart
// asks, Escape puts it back, Insert appends, Delete erases; then it has the chart redraw.
class RecordingSink : public NodeEditSink {
public:
    RecordingSink(std::vector<double>& x, std::vector<double>& y) : x_(x), y_(y) {}
    void NodePicked(int k) override {
        calls.push_back({"picked", k});
        from_ = {x_[Index(k)], y_[Index(k)]};
    }
    void NodeDragged(int k, double x, double y) override {
        calls.push_back({"dragged", k, x, y});
        x_[Index(k)] = x;
        y_[Index(k)] = y;
        chart->ArraysChanged();
    }
    void NodeDropped(int k, bool keep) override {
        calls.push_back({"dropped", k, 0, 0, keep});
        if (!keep) {
            x_[Index(k)] = from_.x;
            y_[Index(k)] = from_.y;
            chart->ArraysChanged();
        }
    }
    void NodeInsertAt(double x, double y) override {
        calls.push_back({"insert", -1, x, y});
        x_.push_back(x);
        y_.push_back(y);
        chart->ArraysChanged();
    }
    void NodeDelete(int k) override {
        calls.push_back({"delete", k});
        x_.erase(x_.begin() + k);
        y_.erase(y_.begin() + k);
        chart->ArraysChanged();
    }
    std::vector<Call> calls;
    EditableChart* chart = nullptr;

private:
    static std::size_t Index(int k) { return static_cast<std::size_t>(k); }
    struct {
        double x, y;
    } from_{};
    std::vector<double>& x_;
    std::vector<double>& y_;
};

// A curve through five nodes at x = 0 ... 4 (slot 0) and the nodes as markers (slot 1), in an
// 800 x 600 client area; the nodes are the editable array.
struct Fixture {
    Fixture() {
        zoomFactor = 2.0;
        for (int j = 0; j <= 40; ++j) {
            cx.push_back(j / 10.0);
            cy.push_back(std::sin(j / 10.0));
        }
        chart = std::make_unique<EditableChart>(0);
        chart->pFrame = &frame;
        chart->SetMode(1, 1);
        chart->SetAxes(1.0, 1.0, "x", "y");
        chart->AddArray(&cx, &cy, nullptr, 0xC80000, 1, "curve", 0, 0);
        chart->AddArray(&nx, &ny, nullptr, 200, 2, "nodes", 0, 1);
        chart->SetNodeEditing(&sink, &nx, &ny, "nodes");
        sink.chart = chart.get();
        host.SetClientSize(800, 600);
        chart->AttachHost(&host);
        chart->OnCreateClient();
    }
    Point Node(int k) const {
        const auto i = static_cast<std::size_t>(k);
        return Point{chart->MapX(nx[i]), chart->MapY(ny[i])};
    }
    Point Offset(Point p, int dx, int dy) const { return Point{p.x + dx, p.y + dy}; }

    std::vector<double> cx, cy;
    std::vector<double> nx{0, 1, 2, 3, 4};
    std::vector<double> ny{1, -1, -1, 1, 5};
    RecordingSink sink{nx, ny};
    RecordingWindowHost host;
    ReadoutFrame frame;
    std::unique_ptr<EditableChart> chart;
};

struct View {
    double zoomX, zoomY, offX, offY;
    friend bool operator==(const View&, const View&) = default;
};

// Digits after the point of a number's text.
int Decimals(const std::string& text) {
    const auto point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

View ViewOf(const Chart& c) {
    return View{c.zoomX, c.zoomY, c.offX, c.offY};
}

// With editing off (the state a chart starts in) a press on a node, a drag from it and the
// editing keys do what a plain chart with the same arrays does, and the sink hears nothing.
TEST(EditableChart, EditingOffBehavesAsAPlainChart) {
    Fixture f;
    EXPECT_EQ(f.chart->Editing(), 0);
    std::vector<double> nx = f.nx, ny = f.ny;
    RecordingWindowHost plainHost;
    plainHost.SetClientSize(800, 600);
    Chart plain(0);
    plain.SetMode(1, 1);
    plain.SetAxes(1.0, 1.0, "x", "y");
    plain.AddArray(&f.cx, &f.cy, nullptr, 0xC80000, 1, "curve", 0, 0);
    plain.AddArray(&nx, &ny, nullptr, 200, 2, "nodes", 0, 1);
    plain.AttachHost(&plainHost);
    plain.OnCreateClient();

    const Point p = f.Node(2);
    for (Chart* c : {static_cast<Chart*>(f.chart.get()), &plain}) {
        c->OnMouseMove(0, p);
        c->OnLButtonDown(MK_LBUTTON, p);
        c->OnMouseMove(MK_LBUTTON, Point{p.x - 30, p.y - 20});
        c->OnLButtonUp(0, Point{p.x - 30, p.y - 20});
        EXPECT_FALSE(c->OnKeyDown(VK_INSERT, 0));
        EXPECT_FALSE(c->OnKeyDown(VK_DELETE, 0));
        EXPECT_FALSE(c->OnKeyDown(VK_ESCAPE, 0));
    }
    EXPECT_TRUE(f.sink.calls.empty());
    EXPECT_EQ(ViewOf(*f.chart), ViewOf(plain));
    EXPECT_EQ(f.nx, nx);
    EXPECT_EQ(f.ny, ny);
    const auto& mine = f.host.ScreenDC().Calls();
    const auto& theirs = plainHost.ScreenDC().Calls();
    ASSERT_EQ(mine.size(), theirs.size());
    for (std::size_t i = 0; i < mine.size(); ++i) {
        EXPECT_EQ(mine[i].op, theirs[i].op) << i;
        EXPECT_EQ(mine[i].rc, theirs[i].rc) << i;
    }
}

// A drag: picked at a press 3 pixels off the node's centre, moved in three steps, released. Each
// move reports the node at the pointer plus the grab offset, as the value EditX/EditY give,
// redraws once, and names the node in the readout with its new coordinates.
TEST(EditableChart, DragReportsEveryMoveAndRedraws) {
    Fixture f;
    f.chart->SetEditing(1);
    const Point node = f.Node(2);
    const Point press = f.Offset(node, 3, -2);
    f.chart->OnLButtonDown(MK_LBUTTON, press);
    const View before = ViewOf(*f.chart);
    ASSERT_EQ(f.sink.calls.size(), 1u);
    EXPECT_EQ(f.sink.calls[0], (Call{"picked", 2}));
    EXPECT_EQ(f.chart->DraggedNode(), std::optional<int>(2));

    // Along x only (y keeps its value exactly), then anywhere.
    const Point moves[] = {f.Offset(press, 5, 0), f.Offset(press, 17, -40), {700, 50}};
    for (const Point m : moves) {
        const int rendered = f.chart->nRendered;
        f.chart->OnMouseMove(MK_LBUTTON, m);
        EXPECT_EQ(f.chart->nRendered, rendered + 1);
        const Call& last = f.sink.calls.back();
        EXPECT_EQ(last.what, "dragged");
        EXPECT_EQ(last.k, 2);
        EXPECT_EQ(last.x, f.chart->EditX(m.x - 3));
        EXPECT_EQ(last.y, m.y == press.y ? -1.0 : f.chart->EditY(m.y + 2));
        // The node now sits on the pixel the pointer asked for.
        EXPECT_EQ(f.Node(2), f.Offset(m, -3, 2));
        EXPECT_EQ(f.frame.texts.back(), NodeReadout("nodes", 2, f.nx[2], f.ny[2]));
        EXPECT_EQ(f.frame.texts.back().rfind("nodes  #2: x = ", 0), 0u);
    }
    // The nodes' picture follows: a marker circle around the node's new pixel.
    const Point at = f.Node(2);
    bool circle = false;
    for (const DcCall& c : f.host.LastMemoryDC()->Calls()) {
        circle = circle ||
                 (c.op == DcOp::Ellipse && c.rc == Rect{at.x - 5, at.y - 5, at.x + 5, at.y + 5});
    }
    EXPECT_TRUE(circle);

    f.chart->OnLButtonUp(0, moves[2]);
    EXPECT_EQ(f.sink.calls.back(), (Call{"dropped", 2, 0, 0, true}));
    EXPECT_EQ(f.sink.calls.size(), 5u);
    EXPECT_FALSE(f.chart->DraggedNode());
    // Neither the press nor the drag zoomed.
    EXPECT_EQ(ViewOf(*f.chart), before);
    EXPECT_EQ(f.chart->zoomX, 1.0);
}

// The node within a marker's radius (5 pixels) is picked, the nearest of two; one pixel further
// the press is a press on empty space: it zooms in as always and the sink hears nothing.
TEST(EditableChart, PickRadiusAndPressAwayZooms) {
    struct Row {
        const char* name;
        int dx, dy;
        bool picks;
    };
    const Row rows[] = {
        {"centre", 0, 0, true},
        {"distance_5_on_x", 5, 0, true},
        {"distance_5_3_4", 3, -4, true},
        {"distance_6_on_y", 0, 6, false},
        {"distance_5.66_4_4", 4, 4, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Fixture f;
        f.chart->SetEditing(1);
        f.chart->OnLButtonDown(MK_LBUTTON, f.Offset(f.Node(3), r.dx, r.dy));
        if (r.picks) {
            EXPECT_EQ(f.sink.calls.size(), 1u);
            EXPECT_EQ(f.chart->DraggedNode(), std::optional<int>(3));
            EXPECT_EQ(f.chart->zoomX, 1.0);
        } else {
            EXPECT_TRUE(f.sink.calls.empty());
            EXPECT_EQ(f.chart->zoomX, 2.0);
        }
    }
    // Two nodes 4 pixels apart: the press 1 pixel from the second picks the second.
    Fixture f;
    f.chart->SetEditing(1);
    f.nx[1] = f.chart->UnmapX(f.Node(0).x + 4);
    f.ny[1] = f.ny[0];
    f.chart->Draw();
    f.chart->OnLButtonDown(MK_LBUTTON, f.Offset(f.Node(1), 1, 0));
    EXPECT_EQ(f.chart->DraggedNode(), std::optional<int>(1));
    // Ctrl held: the press zooms out, also on a node.
    Fixture g;
    g.chart->SetEditing(1);
    g.chart->OnLButtonDown(MK_LBUTTON | MK_CONTROL, g.Node(1));
    EXPECT_TRUE(g.sink.calls.empty());
    EXPECT_EQ(g.chart->zoomX, 0.5);
}

// Escape during a drag puts the node back through the sink; the rest of the gesture (moves with
// the button still held, the release) does nothing at all, and the picture shows the node at its
// old place. Escape without a drag is not the chart's.
TEST(EditableChart, EscapePutsTheNodeBack) {
    Fixture f;
    f.chart->SetEditing(1);
    EXPECT_FALSE(f.chart->OnKeyDown(VK_ESCAPE, 0));
    const Point node = f.Node(1);
    f.chart->OnLButtonDown(MK_LBUTTON, node);
    f.chart->OnMouseMove(MK_LBUTTON, f.Offset(node, 40, 60));
    EXPECT_NE(f.Node(1), node);
    EXPECT_TRUE(f.chart->OnKeyDown(VK_ESCAPE, 0));
    EXPECT_EQ(f.sink.calls.back(), (Call{"dropped", 1, 0, 0, false}));
    EXPECT_EQ(f.Node(1), node);
    EXPECT_FALSE(f.chart->DraggedNode());
    const std::size_t calls = f.sink.calls.size();
    const int rendered = f.chart->nRendered;
    f.chart->OnMouseMove(MK_LBUTTON, f.Offset(node, 80, 90));
    f.chart->OnLButtonUp(0, f.Offset(node, 80, 90));
    EXPECT_EQ(f.sink.calls.size(), calls);
    EXPECT_EQ(f.chart->nRendered, rendered);
    EXPECT_EQ(f.chart->zoomX, 1.0);
    // The next press picks again.
    f.chart->OnLButtonDown(MK_LBUTTON, node);
    EXPECT_EQ(f.chart->DraggedNode(), std::optional<int>(1));
}

// Insert reports the pointer's place over the plot area only; Delete the node under the pointer
// only. After either the chart draws the arrays at their new sizes.
TEST(EditableChart, InsertAndDeleteAtThePointer) {
    Fixture f;
    f.chart->SetEditing(1);
    EXPECT_FALSE(f.chart->OnKeyDown(VK_INSERT, 0));  // the pointer has not been over the window
    const Point p{300, 200};
    f.chart->OnMouseMove(0, p);
    EXPECT_TRUE(f.chart->OnKeyDown(VK_INSERT, 0));
    EXPECT_EQ(f.sink.calls.back(), (Call{"insert", -1, f.chart->EditX(p.x), f.chart->EditY(p.y)}));
    EXPECT_EQ(f.chart->arrays[1].last, 5);
    EXPECT_EQ(f.Node(5), p);
    EXPECT_FALSE(f.chart->OnKeyDown(VK_INSERT, MK_CONTROL));

    f.chart->OnMouseMove(0, Point{3, 3});  // outside the plot area
    EXPECT_FALSE(f.chart->OnKeyDown(VK_INSERT, 0));

    f.chart->OnMouseMove(0, f.Offset(f.Node(4), 2, 2));
    EXPECT_TRUE(f.chart->OnKeyDown(VK_DELETE, 0));
    EXPECT_EQ(f.sink.calls.back(), (Call{"delete", 4}));
    EXPECT_EQ(f.chart->arrays[1].last, 4);
    f.chart->OnMouseMove(0, Point{700, 500});
    EXPECT_FALSE(f.chart->OnKeyDown(VK_DELETE, 0));
    EXPECT_EQ(f.sink.calls.size(), 2u);
    // Leaving the window forgets the pointer.
    f.chart->OnMouseMove(0, p);
    f.chart->OnMouseLeave();
    EXPECT_FALSE(f.chart->OnKeyDown(VK_INSERT, 0));
    // The view keys still work while editing.
    EXPECT_TRUE(f.chart->OnKeyDown(VK_OEM_PLUS, 0));
    EXPECT_EQ(f.chart->zoomX, 2.0);
}

TEST(EditableChart, NodeReadoutText) {
    EXPECT_EQ(NodeReadout("nodes", 3, 1.25, -0.5), "nodes  #3: x = 1.25  y = -0.5");
    EXPECT_EQ(NodeReadout(nullptr, 0, 0.1, 3e-20), "#0: x = 0.1  y = 3e-20");
}

// The place of a pixel is the value with the fewest decimals that still lands on it, never
// another pixel, in the fitted and in zoomed views.
TEST(EditableChart, EditPlacesLandOnTheirPixelWithFewDecimals) {
    Fixture f;
    for (int zoom = 0; zoom < 3; ++zoom) {
        SCOPED_TRACE(zoom);
        const Chart& c = *f.chart;
        for (int px = c.rcPlot.left; px <= c.rcPlot.right; px += 7) {
            const double x = f.chart->EditX(px);
            EXPECT_EQ(c.MapX(x), px) << x;
            // 780 pixels over 4 units, about 0.005 per pixel: three decimals, one more per zoom.
            EXPECT_LE(Decimals(FormatExact(x)), 3 + zoom) << x;
        }
        for (int py = c.rcPlot.top; py <= c.rcPlot.bottom; py += 7) {
            EXPECT_EQ(c.MapY(f.chart->EditY(py)), py);
        }
        f.chart->ZoomIn();
    }
}

// Turning editing off during a drag puts the node back, as Escape does.
TEST(EditableChart, EditingOffDuringADragPutsTheNodeBack) {
    Fixture f;
    f.chart->SetEditing(1);
    f.chart->OnLButtonDown(MK_LBUTTON, f.Node(0));
    f.chart->OnMouseMove(MK_LBUTTON, Point{400, 400});
    f.chart->SetEditing(0);
    EXPECT_EQ(f.sink.calls.back(), (Call{"dropped", 0, 0, 0, false}));
    EXPECT_EQ(f.nx[0], 0.0);
    EXPECT_EQ(f.ny[0], 1.0);
}

// The arrays added last can be dropped and added again without moving the view.
TEST(EditableChart, KeepArraysDropsTheLastOnes) {
    Fixture f;
    std::vector<double> extra{0.5, 0.7};
    f.chart->AddArray(nullptr, &extra, nullptr, 0x00C800, 1, "extra", 1, 0);
    EXPECT_EQ(f.chart->nArrays, 3);
    const View view = ViewOf(*f.chart);
    const double xMin = f.chart->xMin, yMax = f.chart->yMax;
    f.chart->KeepArrays(2);
    EXPECT_EQ(f.chart->nArrays, 2);
    EXPECT_EQ(f.chart->arrays[2].pY, nullptr);
    EXPECT_EQ(f.chart->arrays[2].pen, nullptr);
    EXPECT_EQ(ViewOf(*f.chart), view);
    EXPECT_EQ(f.chart->xMin, xMin);
    EXPECT_EQ(f.chart->yMax, yMax);
}

}  // namespace
}  // namespace velmora
