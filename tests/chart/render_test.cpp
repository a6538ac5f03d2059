// Rendering on the recording surface: the layers in order, their geometry, the arrays with their
// markers, masks and first-point circles, the zero line, the legend and the refusal to draw.
// Expected positions are computed by hand from the pixel constants of the picture and the chart's
// own mapping (MapX/MapY, tested on their own).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "platform/recording_dc.h"
#include "platform/recording_message_box.h"
#include "platform/recording_window_host.h"
#include "tests/support/comma_locale.h"

namespace velmora {
namespace {

// Line colour is how these tests tell layers apart: a LineTo in kLight counts as grid and one in
// kGrey as the outline of the data rectangle. Arrays added by a test must therefore use other
// colours, or their segments would be sorted into the wrong layer.
constexpr Colour kLight = 0xDCDCDC;
constexpr Colour kGrey = 0x808080;

// Text for failure messages. The operation appears as its enum number, and pen, brush and
// alignment are left out, so a mismatch in those has to be looked up in the recorded call itself.
std::string Describe(const DcCall& c) {
    return "op=" + std::to_string(static_cast<int>(c.op)) + " from=(" + std::to_string(c.from.x) +
           "," + std::to_string(c.from.y) + ") to=(" + std::to_string(c.to.x) + "," +
           std::to_string(c.to.y) + ") rc=(" + std::to_string(c.rc.left) + "," +
           std::to_string(c.rc.top) + "," + std::to_string(c.rc.right) + "," +
           std::to_string(c.rc.bottom) + ") text=" + c.text;
}

// One chart wired to a recording host and a recording surface. The chart is given the address of
// host, so the fixture must stay where it was built. Members are destroyed in reverse order, which
// removes chart before the host it was attached to.
struct RenderFixture {
    RecordingWindowHost host;
    RecordingDC dc;
    Chart chart;

    RenderFixture(int bZoomXY, int bFreeAspect) {
        // The plot rectangle is the client area less 10 pixels on each side, that is 10, 10, 810,
        // 610. The hand-computed numbers in the tests below depend on this size.
        host.SetClientSize(820, 620);  // rcPlot 800 x 600
        chart.AttachHost(&host);
        // The pairs used here are (0, 0) for x-only mode, (1, 0) for one scale common to both axes
        // and (1, 1) for axes scaled separately.
        chart.SetMode(bZoomXY, bFreeAspect);
        chart.SetAxes(1.0, 1.0, "x", "y(x)");
    }
    // Call it after the last AddArray, so that the scales take in the arrays just added. The last
    // test leaves it out on purpose to see Render do the fitting.
    void Fit() { chart.FitScales(); }
    // Uses the mapping as it stands at the moment of the call, so expected positions are
    // meaningful only once the scales are fitted.
    Point P(double x, double y) const { return Point{chart.MapX(x), chart.MapY(y)}; }
    // Calls in `pen` (solid, width and colour as given to AddArray) while the arrays are drawn,
    // that is before the x labels switch to centred text, or while the legend is drawn, after the
    // x caption switched to right-aligned text.
    std::vector<DcCall> ArrayCalls(const Pen& pen, DcOp op) const { return InPen(pen, op, false); }
    std::vector<DcCall> LegendCalls(const Pen& pen, DcOp op) const { return InPen(pen, op, true); }

private:
    // Walks the recorded calls once and uses text alignment switches as section marks, since the
    // surface records no layer names. The pen is matched by width and colour together, so two
    // arrays with equal pens cannot be told apart here.
    std::vector<DcCall> InPen(const Pen& pen, DcOp op, bool legend) const {
        std::vector<DcCall> out;
        bool inLegend = false;
        for (const DcCall& c : dc.Calls()) {
            // Labels are drawn with whatever pen is still selected, which may be that of the last
            // array. Without this break their TextOut calls could be counted as marker numbers.
            // The legend search has to go on, because its section comes later.
            if (c.op == DcOp::SetTextAlign && c.align == TextAlign::Center) {
                if (!legend) {
                    break;
                }
            }
            if (c.op == DcOp::SetTextAlign) {
                // The switch to Right comes before the x caption is written, so the caption falls
                // into the legend section too when its pen matches.
                inLegend = c.align == TextAlign::Right;
            }
            if (c.op == op && c.pen == pen && inLegend == legend) {
                out.push_back(c);
            }
        }
        return out;
    }
};

// The layer of each call, by what only that layer draws; -1 for bookkeeping calls.
enum Layer {
    kBackground,
    kDataRect,
    kVGrid,
    kHGrid,
    kOutline,
    kArrays,
    kZeroLine,
    kXLabels,
    kYLabels,
    kCaptions,
    kLegend
};

// Turns the stream of calls into a list of layers and compares it with the expected order. As
// repeats are merged only when adjacent, a layer that is resumed later appears twice and fails the
// test.
TEST(Render, LayersComeInOrder) {
    RenderFixture f(0, 0);  // x-only mode, so the zero line is drawn too
    const std::vector<double> x = {0, 1, 2, 3, 4};
    const std::vector<double> y = {5, 1, -1, 5, 25};
    // One line array and one marker array, so the array layer holds segments, circles and numbers.
    // Neither pen is black with width 1, which the switch below reserves for the zero line.
    f.chart.AddArray(&x, &y, nullptr, 0xC80000, 1, "сплайн", 0, 0);
    f.chart.AddArray(nullptr, &y, nullptr, 200, 2, "точки", 0, 1);
    f.Fit();
    f.chart.Render(&f.dc);

    const Rect& rc = f.chart.rcPlot;
    std::vector<int> layers;
    bool legendStarted = false;
    for (const DcCall& c : f.dc.Calls()) {
        int layer = -1;
        switch (c.op) {
            case DcOp::FillRect:
                layer = kBackground;
                break;
            case DcOp::Rectangle:
                layer = kDataRect;
                break;
            case DcOp::LineTo:
                if (c.pen.colour == kLight) {
                    layer = c.from.x == c.to.x ? kVGrid : kHGrid;
                } else if (c.pen.colour == kGrey) {
                    layer = kOutline;
                } else if (c.pen == Pen{1, 0}) {
                    layer = kZeroLine;
                } else {
                    // Array segments and legend samples share their pens, so only the position in
                    // the stream separates them: whatever follows the x caption belongs to the
                    // legend.
                    layer = legendStarted ? kLegend : kArrays;
                }
                break;
            case DcOp::Ellipse:
                layer = legendStarted ? kLegend : kArrays;
                break;
            case DcOp::TextOut:
                // Captions are tested by text before anything else, because the left-aligned y
                // caption would otherwise fall through to the array layer. The y caption leaves
                // legendStarted false and the x caption, which comes second, sets it.
                if (c.text == "y(x)" || c.text == "x") {
                    layer = kCaptions;
                    legendStarted = c.text == "x";
                } else if (legendStarted) {
                    layer = kLegend;
                } else if (c.align == TextAlign::Center) {
                    layer = kXLabels;
                } else if (c.to.x == rc.left + 5) {
                    layer = kYLabels;
                } else {
                    layer = kArrays;
                }
                break;
            default:
                break;
        }
        // Bookkeeping calls are dropped and a run of calls from one layer becomes a single entry.
        if (layer >= 0 && (layers.empty() || layers.back() != layer)) {
            layers.push_back(layer);
        }
    }
    const std::vector<int> expected = {kBackground, kDataRect, kVGrid,    kHGrid,
                                       kOutline,    kArrays,   kZeroLine, kXLabels,
                                       kYLabels,    kCaptions, kLegend};
    EXPECT_EQ(layers, expected);

    // The background fills the client rectangle with 0xD9FFFF, the first call of all.
    const DcCall& fill = f.dc.Calls().front();
    EXPECT_EQ(fill.op, DcOp::FillRect);
    EXPECT_EQ(fill.rc, (Rect{0, 0, 820, 620}));
    EXPECT_EQ(fill.brush.colour, 0xD9FFFFu);
    // The pen found before the picture is selected back, and the text alignment stays Right.
    EXPECT_EQ(f.dc.CurrentPen(), f.dc.DefaultPen());
    EXPECT_EQ(f.dc.CurrentAlign(), TextAlign::Right);
    // The full list is compared, so the wait cursor must be set once and the arrow restored once,
    // in that order.
    EXPECT_EQ(f.host.Cursors(), (std::vector<Cursor>{Cursor::Wait, Cursor::Arrow}));
}

// Checks the rectangle first against the chart's own mapping and then against numbers worked by
// hand, so that an error shared by the drawing and the mapping still shows.
TEST(Render, DataRectangleAndOutline) {
    RenderFixture f(1, 0);  // common scale: the data rectangle is centred in rcPlot
    const std::vector<double> x = {-1, 2};
    const std::vector<double> y = {0, 1};
    f.chart.AddArray(&x, &y, nullptr, 0, 1, "a", 0, 0);
    f.Fit();
    f.chart.Render(&f.dc);
    const int fl = f.chart.MapX(-1), fr = f.chart.MapX(2);
    // Pixel y grows downwards, so the top edge comes from the largest data value and the bottom
    // edge from the smallest.
    const int ft = f.chart.MapY(1), fb = f.chart.MapY(0);
    const auto rects = f.dc.CallsOf(DcOp::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].rc, (Rect{fl, ft, fr, fb}));
    EXPECT_EQ(rects[0].pen.colour, kGrey);
    // hand: data 3 x 1 in 800 x 600 takes k = 800 / 3 and is centred vertically.
    EXPECT_EQ(fl, 10);
    EXPECT_EQ(fr, 810);
    // With k = 266.67 the data is about 267 pixels high, and the middle of the plot is 10 + 600 /
    // 2 = 310. The tolerance of 1 allows for both edges being rounded to whole pixels.
    EXPECT_NEAR((ft + fb) / 2.0, 310, 1);

    std::vector<std::pair<Point, Point>> outline;
    for (const DcCall& c : f.dc.CallsOf(DcOp::LineTo)) {
        if (c.pen.colour == kGrey) {
            outline.push_back({c.from, c.to});
        }
    }
    // The outline starts at the bottom left corner and runs up, right, down and back. Each segment
    // has to begin where the one before ended, so both the order and the direction are fixed.
    const std::vector<std::pair<Point, Point>> expected = {
        {{fl, fb}, {fl, ft}}, {{fl, ft}, {fr, ft}}, {{fr, ft}, {fr, fb}}, {{fr, fb}, {fl, fb}}};
    EXPECT_EQ(outline, expected);
}

TEST(Render, GridSpansThePlotRectangleAtTheLabelledTicks) {
    RenderFixture f(1, 0);
    const std::vector<double> x = {0, 3};
    const std::vector<double> y = {0, 1};  // data rectangle much lower than rcPlot
    f.chart.AddArray(&x, &y, nullptr, 0, 1, "a", 0, 0);
    f.Fit();
    f.chart.Render(&f.dc);
    const Rect& rc = f.chart.rcPlot;
    std::vector<int> vx, hy;
    for (const DcCall& c : f.dc.CallsOf(DcOp::LineTo)) {
        if (c.pen.colour != kLight) {
            continue;
        }
        // Direction is checked as well as extent: vertical lines run from bottom to top and
        // horizontal ones from left to right. Ticks are collected in drawing order for the
        // comparison with the labels.
        if (c.from.x == c.to.x) {
            EXPECT_EQ(c.from.y, rc.bottom) << Describe(c);
            EXPECT_EQ(c.to.y, rc.top) << Describe(c);
            EXPECT_GE(c.to.x, rc.left);
            EXPECT_LE(c.to.x, rc.right);
            vx.push_back(c.to.x);
        } else {
            EXPECT_EQ(c.from.x, rc.left) << Describe(c);
            EXPECT_EQ(c.to.x, rc.right) << Describe(c);
            EXPECT_EQ(c.from.y, c.to.y);
            hy.push_back(c.to.y);
        }
    }
    // Guards the comparisons at the end, which would also hold for two empty lists.
    ASSERT_GE(vx.size(), 2u);
    ASSERT_GE(hy.size(), 2u);
    // Horizontal grid lines also lie outside the data rectangle, up to the edges of rcPlot.
    EXPECT_LT(*std::min_element(hy.begin(), hy.end()), f.chart.MapY(1));

    std::vector<int> xLabelX, yLabelY;
    for (const DcCall& c : f.dc.CallsOf(DcOp::TextOut)) {
        if (c.align == TextAlign::Center) {
            EXPECT_EQ(c.to.y, rc.bottom - 25);
            xLabelX.push_back(c.to.x);
        } else if (c.to.x == rc.left + 5 && c.text != "y(x)") {
            // A y label is written 8 pixels above its grid line, so adding 8 gives back the pixel
            // row of the line. The x labels are centred on their tick and need no such correction.
            yLabelY.push_back(c.to.y + 8);
        }
    }
    // Comparing whole lists demands exactly one label for each grid line, in the same order.
    EXPECT_EQ(xLabelX, vx);
    EXPECT_EQ(yLabelY, hy);
}

// The program runs in the user's locale; the labels of both axes keep the point there.
TEST(Render, LabelsKeepThePointWhateverTheLocale) {
    // Declared before the fixture, so the comma locale is in force during AddArray, fitting and
    // rendering. If it cannot be set, the test fails instead of passing under a locale that uses
    // the point anyway.
    test::CommaLocaleScope comma;
    ASSERT_TRUE(comma.Ok()) << comma.Why();
    RenderFixture f(1, 1);
    const std::vector<double> x = {0, 1};
    const std::vector<double> y = {-1.5, 1.5};
    f.chart.AddArray(&x, &y, nullptr, 0, 1, "a", 0, 0);
    f.Fit();
    f.chart.Render(&f.dc);
    // regex_match has to cover the whole text, so a label such as 0,5 fails at the comma.
    const std::regex number("-?[0-9]+(\\.[0-9]+)?(e[-+][0-9]+)?");
    int withPoint = 0;
    for (const std::string& text : f.dc.Texts()) {
        if (text == "x" || text == "y(x)" || text == "a") {
            continue;
        }
        EXPECT_TRUE(std::regex_match(text, number)) << text;
        withPoint += text.find('.') != std::string::npos ? 1 : 0;
    }
    // Whole-number labels would match in any locale and prove nothing, so at least ten labels must
    // really contain a point.
    EXPECT_GE(withPoint, 10);
}

TEST(Render, MarkersWithTheirNumbers) {
    RenderFixture f(1, 1);
    // Without an x vector the index serves as x, which is why the expected positions below are
    // P(j, y[j]). The value 5 occurs twice, and both points must get their own circle and number.
    const std::vector<double> y = {5, 1, -1, 5, 25};
    f.chart.AddArray(nullptr, &y, nullptr, 200, 2, "nodes", 0, 1);
    f.Fit();
    f.chart.Render(&f.dc);
    const Pen pen{2, 200};
    const auto circles = f.ArrayCalls(pen, DcOp::Ellipse);
    const auto numbers = f.ArrayCalls(pen, DcOp::TextOut);
    ASSERT_EQ(circles.size(), 5u);
    ASSERT_EQ(numbers.size(), 5u);
    for (int j = 0; j < 5; ++j) {
        const Point p = f.P(j, y[j]);
        // For a point at pixel (100, 200) the circle fills the box 95, 195, 105, 205 and the
        // number is written at (107, 192).
        EXPECT_EQ(circles[j].rc, (Rect{p.x - 5, p.y - 5, p.x + 5, p.y + 5})) << "point " << j;
        EXPECT_EQ(numbers[j].text, std::to_string(j));
        EXPECT_EQ(numbers[j].to, (Point{p.x + 7, p.y - 8})) << "point " << j;
        EXPECT_EQ(numbers[j].align, TextAlign::Left);
    }
    // No lines in marker style; the legend shows the circle sample.
    EXPECT_TRUE(f.ArrayCalls(pen, DcOp::LineTo).empty());
    EXPECT_EQ(f.LegendCalls(pen, DcOp::Ellipse).size(), 1u);
}

// The x values equal the indexes, so both runs have the same points and segments. The circle is
// then the one difference that passing an x vector makes in the array layer.
TEST(Render, FirstPointCircleOnlyWithAnXVector) {
    const std::vector<double> x = {0, 1, 2};
    const std::vector<double> y = {0, 2, 1};
    const Pen pen{1, 0xC80000};
    for (bool withX : {true, false}) {
        SCOPED_TRACE(withX ? "with x" : "without x");
        RenderFixture f(1, 1);
        f.chart.AddArray(withX ? &x : nullptr, &y, nullptr, pen.colour, 1, nullptr, 0, 0);
        f.Fit();
        f.chart.Render(&f.dc);
        const auto lines = f.ArrayCalls(pen, DcOp::LineTo);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].from, f.P(0, 0));
        EXPECT_EQ(lines[0].to, f.P(1, 2));
        EXPECT_EQ(lines[1].to, f.P(2, 1));
        const auto circles = f.ArrayCalls(pen, DcOp::Ellipse);
        if (withX) {
            ASSERT_EQ(circles.size(), 1u);
            const Point p = f.P(0, 0);
            EXPECT_EQ(circles[0].rc, (Rect{p.x - 5, p.y - 5, p.x + 5, p.y + 5}));
            // Drawn after the first segment and before the second.
            const auto& calls = f.dc.Calls();
            // Finds the first call with this operation in the array's pen. The end point is
            // compared for LineTo only, since a circle is described by its rectangle, so the point
            // passed with Ellipse has no effect. A call that is not found gives end(), which makes
            // one of the two order checks fail.
            const auto at = [&](DcOp op, Point to) {
                return std::find_if(calls.begin(), calls.end(), [&](const DcCall& c) {
                    return c.op == op && c.pen == pen && (op != DcOp::LineTo || c.to == to);
                });
            };
            EXPECT_LT(at(DcOp::LineTo, f.P(1, 2)), at(DcOp::Ellipse, p));
            EXPECT_LT(at(DcOp::Ellipse, p), at(DcOp::LineTo, f.P(2, 1)));
        } else {
            EXPECT_TRUE(circles.empty());
        }
        // An absent legend draws only the sample: the one right-aligned text is the x caption.
        EXPECT_EQ(f.LegendCalls(pen, DcOp::LineTo).size(), 1u);
        // The x caption is written while the array's pen is still selected and so passes the pen
        // filter. A legend text for the array would make the count two.
        const auto texts = f.LegendCalls(pen, DcOp::TextOut);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "x");
    }
}

// One point gives no segment in either style: markers yield a circle and the number 0, and line
// style yields nothing. The range has no extent here, so the test counts calls and checks no
// positions.
TEST(Render, SinglePoint) {
    const std::vector<double> y = {3};
    for (int markers : {1, 0}) {
        RenderFixture f(1, 1);
        f.chart.AddArray(nullptr, &y, nullptr, 0x123456, 1, "p", 0, markers);
        f.Fit();
        f.chart.Render(&f.dc);
        const Pen pen{1, 0x123456};
        EXPECT_EQ(f.ArrayCalls(pen, DcOp::Ellipse).size(), markers ? 1u : 0u) << markers;
        EXPECT_TRUE(f.ArrayCalls(pen, DcOp::LineTo).empty()) << markers;
        const auto texts = f.ArrayCalls(pen, DcOp::TextOut);
        ASSERT_EQ(texts.size(), markers ? 1u : 0u);
        if (markers) {
            EXPECT_EQ(texts[0].text, "0");
        }
    }
}

TEST(Render, MaskSelectsSegments) {
    // worked: mask 1, 1, 0, 1, 1 on five points draws 0-1 and 3-4 only.
    RenderFixture f(1, 1);
    const std::vector<double> y = {0, 1, 0, 1, 0};
    const std::vector<int> mask = {1, 1, 0, 1, 1};
    const Pen pen{1, 0xAA};
    f.chart.AddArray(nullptr, &y, &mask, pen.colour, 1, "", 0, 0);
    f.Fit();
    f.chart.Render(&f.dc);
    const auto lines = f.ArrayCalls(pen, DcOp::LineTo);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, f.P(0, 0));
    EXPECT_EQ(lines[0].to, f.P(1, 1));
    // A segment needs both of its ends set in the mask, so the 0 at element 2 removes 1-2 and 2-3.
    // The next segment must start afresh at point 3 and not continue from point 1.
    EXPECT_EQ(lines[1].from, f.P(3, 1));
    EXPECT_EQ(lines[1].to, f.P(4, 0));
}

TEST(Render, TooShortMaskStopsTheRenderingAndKeepsWhatIsDrawn) {
    RenderFixture f(1, 1);
    const std::vector<double> y = {0, 1, 0, 1, 0};
    const std::vector<int> mask = {1, 1, 1};
    const Pen pen{1, 0xAA};
    const Pen second{1, 0xBB};
    f.chart.AddArray(nullptr, &y, &mask, pen.colour, 1, "short", 0, 0);
    // This array has no mask and could be drawn in full, so its absence shows that the whole
    // rendering stopped and not just the array with the short mask.
    f.chart.AddArray(nullptr, &y, nullptr, second.colour, 1, "next", 0, 0);
    f.Fit();
    f.chart.Render(&f.dc);
    // No centred text is ever set up in this run, so the search does not break early and looks
    // through all recorded calls.
    const auto lines = f.ArrayCalls(pen, DcOp::LineTo);
    ASSERT_EQ(lines.size(), 2u);  // 0-1 and 1-2; element 3 is missing
    EXPECT_EQ(lines[1].to, f.P(2, 0));
    // Nothing after the first missing element: no later array, labels, captions or legend.
    EXPECT_TRUE(f.ArrayCalls(second, DcOp::LineTo).empty());
    for (const DcCall& c : f.dc.CallsOf(DcOp::TextOut)) {
        ADD_FAILURE() << "text drawn after the stop: " << Describe(c);
    }
    // The layers below the arrays were drawn before the stop and stay on the surface.
    EXPECT_GT(f.dc.CountOf(DcOp::Rectangle), 0u);
    // The render still ends properly: pen selected back, arrow cursor.
    EXPECT_EQ(f.dc.CurrentPen(), f.dc.DefaultPen());
    EXPECT_EQ(f.host.Cursors().back(), Cursor::Arrow);
}

TEST(Render, NonFinitePointsAreSkipped) {
    RenderFixture f(1, 1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> x = {0, 1, 2, 3, 4, 5};
    const std::vector<double> y = {0, 1, nan, 1, 0, inf};
    const Pen line{1, 0xAA};
    const Pen dots{2, 0xBB};
    // The same data is added once as lines and once as markers, with different pens so that the
    // two can be searched separately. Without legend texts, no other strings mix with the marker
    // numbers.
    f.chart.AddArray(&x, &y, nullptr, line.colour, 1, nullptr, 0, 0);
    f.chart.AddArray(&x, &y, nullptr, dots.colour, 2, nullptr, 0, 1);
    f.Fit();
    f.chart.Render(&f.dc);
    const auto lines = f.ArrayCalls(line, DcOp::LineTo);
    ASSERT_EQ(lines.size(), 2u);  // 0-1 and 3-4
    EXPECT_EQ(lines[0].to, f.P(1, 1));
    EXPECT_EQ(lines[1].from, f.P(3, 1));
    EXPECT_EQ(lines[1].to, f.P(4, 0));
    std::vector<std::string> numbers;
    for (const DcCall& c : f.ArrayCalls(dots, DcOp::TextOut)) {
        numbers.push_back(c.text);
    }
    // Skipped points keep their place in the count: after the NaN at index 2 the next number is 3,
    // not 2.
    EXPECT_EQ(numbers, (std::vector<std::string>{"0", "1", "3", "4"}));
}

TEST(Render, ZeroLineOnlyInXOnlyMode) {
    const std::vector<double> x = {1, 4};
    const std::vector<double> y = {5, 25};  // y = 0 lies outside the data range
    for (int bZoomXY : {0, 1}) {
        RenderFixture f(bZoomXY, 0);
        // The array is not black, so the filter below can only pick up the zero line.
        f.chart.AddArray(&x, &y, nullptr, 0xC80000, 1, "a", 0, 0);
        f.Fit();
        f.chart.Render(&f.dc);
        std::vector<DcCall> black;
        for (const DcCall& c : f.dc.CallsOf(DcOp::LineTo)) {
            if (c.pen == Pen{1, 0x000000}) {
                black.push_back(c);
            }
        }
        if (bZoomXY == 0) {
            ASSERT_EQ(black.size(), 1u);
            // The line starts at x = 0 although the data begins at 1, and ends at the largest data
            // value, 4. It is not clipped to the plot: with y from 5 to 25, zero maps below the
            // bottom edge.
            EXPECT_EQ(black[0].from, f.P(0, 0));
            EXPECT_EQ(black[0].to, f.P(4, 0));
            EXPECT_GT(black[0].from.y, f.chart.rcPlot.bottom);
        } else {
            EXPECT_TRUE(black.empty());
        }
    }
}

TEST(Render, CaptionsAndLegendPositions) {
    RenderFixture f(1, 0);
    const std::vector<double> x = {0, 1};
    const std::vector<double> y = {0, 1};
    // The 1 after the text keeps this array out of the range computation, yet it must still get
    // its legend entry.
    f.chart.AddArray(&x, &y, nullptr, 0x00C800, 1, "Равномерное разбиение", 1, 0);
    f.chart.AddArray(&x, &y, nullptr, 0xC80000, 1, "Неравномерное разбиение", 0, 0);
    f.chart.AddArray(&x, &y, nullptr, 0x0000C8, 2, "Точки", 0, 1);
    f.Fit();
    f.chart.Render(&f.dc);
    const Rect& rc = f.chart.rcPlot;
    const auto& calls = f.dc.Calls();
    const auto yCaption =
        std::find_if(calls.begin(), calls.end(), [](const DcCall& c) { return c.text == "y(x)"; });
    ASSERT_NE(yCaption, calls.end());
    EXPECT_EQ(yCaption->to, (Point{rc.left + 20, rc.top + 10}));
    EXPECT_EQ(yCaption->align, TextAlign::Left);
    // The search starts at the y caption, so finding the x caption also proves that it comes
    // second.
    const auto xCaption =
        std::find_if(yCaption, calls.end(), [](const DcCall& c) { return c.text == "x"; });
    ASSERT_NE(xCaption, calls.end());
    EXPECT_EQ(xCaption->to, (Point{rc.right - 10, rc.bottom - 10}));
    EXPECT_EQ(xCaption->align, TextAlign::Right);

    // worked: entries at bottom - 45 (third), - 65 (second), - 85 (first), drawn third first.
    struct Entry {
        const char* text;
        Pen pen;
        int y;
        bool circle;
    };
    const Entry entries[] = {{"Точки", {2, 0x0000C8}, rc.bottom - 45, true},
                             {"Неравномерное разбиение", {1, 0xC80000}, rc.bottom - 65, false},
                             {"Равномерное разбиение", {1, 0x00C800}, rc.bottom - 85, false}};
    // The iterator only moves forward from the x caption, so the entries must appear in the order
    // of the table, each with its sample before its text.
    auto it = xCaption + 1;
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.text);
        it = std::find_if(it, calls.end(), [](const DcCall& c) {
            return c.op == DcOp::Ellipse || c.op == DcOp::LineTo;
        });
        ASSERT_NE(it, calls.end());
        EXPECT_EQ(it->pen, e.pen);
        if (e.circle) {
            EXPECT_EQ(it->op, DcOp::Ellipse);
            // With rc.right = 810 the circle spans 795 to 805, a line sample runs from 800 to 775,
            // and the text ends at 770, which is 5 pixels left of the line's end.
            EXPECT_EQ(it->rc, (Rect{rc.right - 15, e.y - 5, rc.right - 5, e.y + 5}));
        } else {
            EXPECT_EQ(it->op, DcOp::LineTo);
            EXPECT_EQ(it->from, (Point{rc.right - 10, e.y}));
            EXPECT_EQ(it->to, (Point{rc.right - 35, e.y}));
        }
        it = std::find_if(it, calls.end(), [](const DcCall& c) { return c.op == DcOp::TextOut; });
        ASSERT_NE(it, calls.end());
        EXPECT_EQ(it->text, e.text);
        EXPECT_EQ(it->to, (Point{rc.right - 40, e.y - 7}));
        EXPECT_EQ(it->align, TextAlign::Right);
        ++it;
    }
}

TEST(Render, RefusedArrayLeavesTheSurfaceUntouched) {
    RecordingMessageBox box;
    RenderFixture f(1, 0);
    std::vector<double> y = {1, 2};
    for (int s = 0; s < 21; ++s) {
        f.chart.AddArray(nullptr, &y, nullptr, 0, 1, "a", 0, 0);
    }
    f.Fit();
    f.chart.Render(&f.dc);
    // An empty list means that not even the background was filled. The refusal therefore has to
    // come before the first drawing call and before the wait cursor.
    EXPECT_TRUE(f.dc.Calls().empty());
    EXPECT_TRUE(f.host.Cursors().empty());
    // A chart without arrays draws nothing either.
    RenderFixture empty(1, 0);
    empty.chart.Render(&empty.dc);
    EXPECT_TRUE(empty.dc.Calls().empty());
    EXPECT_TRUE(empty.host.Cursors().empty());
}

TEST(Render, FitsItselfWhenNoRangeWasComputed) {
    // Only a bNoRange array: AddArray computed no range, so the render computes it and fits.
    RenderFixture f(1, 1);
    const std::vector<double> x = {2, 4};
    const std::vector<double> y = {1, 3};
    f.chart.AddArray(&x, &y, nullptr, 0, 1, "a", 1, 0);
    // Establishes the starting state: if a range were already valid, the rest would not exercise
    // the fitting inside Render.
    ASSERT_EQ(f.chart.bRangesValid, 0);
    f.chart.Render(&f.dc);
    EXPECT_EQ(f.chart.bRangesValid, 1);
    EXPECT_EQ(f.chart.rcPlot, (Rect{10, 10, 810, 610}));
    // hand: the empty range became 0 ... 1 on both axes, fitted into 800 x 600.
    EXPECT_EQ(f.chart.kx, 800.0);
    EXPECT_EQ(f.chart.ky, 600.0);
}

}  // namespace
}  // namespace velmora
