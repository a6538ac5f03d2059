// The chart model: constructor values, AddArray with its counting and refusal, the data range.
// Expected values come from the model's worked examples or are computed by hand from the data.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "chart/chart.h"
#include "platform/recording_message_box.h"

namespace velmora {
namespace {

TEST(ChartModel, ConstructorValues) {
    const Chart chart(3);
    EXPECT_EQ(chart.nIndex, 3);
    EXPECT_EQ(chart.nArrays, 0);
    EXPECT_EQ(chart.bRangesValid, 0);
    EXPECT_EQ(chart.bZoomXY, 1);
    EXPECT_EQ(chart.bFreeAspect, 0);
    EXPECT_EQ(chart.nMargin, 10);
    EXPECT_EQ(chart.zoomX, 1.0);
    EXPECT_EQ(chart.zoomY, 1.0);
    EXPECT_EQ(chart.offX, 0.0);
    EXPECT_EQ(chart.offY, 0.0);
    EXPECT_EQ(chart.xBlit, 0);
    EXPECT_EQ(chart.yBlit, 0);
    EXPECT_EQ(chart.szDrag, (Size{1, 1}));
    EXPECT_EQ(chart.pFrame, nullptr);
    EXPECT_FALSE(chart.m_dc);
    ASSERT_TRUE(chart.penBlack && chart.penGrey && chart.penLight);
    EXPECT_EQ(*chart.penBlack, (Pen{1, 0x000000}));
    EXPECT_EQ(*chart.penGrey, (Pen{1, 0x808080}));
    EXPECT_EQ(*chart.penLight, (Pen{1, 0xDCDCDC}));
    ASSERT_TRUE(chart.brushWhite && chart.brushBack);
    EXPECT_EQ(chart.brushWhite->colour, 0xFFFFFFu);
    EXPECT_EQ(chart.brushBack->colour, 0xD9FFFFu);
    for (const ChartArray& a : chart.arrays) {
        EXPECT_FALSE(a.pen);
    }
    EXPECT_EQ(zoomFactor, 2.0);
}

TEST(ChartModel, SetModeAndSetAxesOnlyStore) {
    Chart chart;
    static const char* const kX = "x";
    static const char* const kY = "y(x)";
    chart.SetMode(0, 1);
    chart.SetAxes(2.5, 0.5, kX, kY);
    EXPECT_EQ(chart.bZoomXY, 0);
    EXPECT_EQ(chart.bFreeAspect, 1);
    EXPECT_EQ(chart.xUnit, 2.5);
    EXPECT_EQ(chart.yUnit, 0.5);
    EXPECT_EQ(chart.xName, kX);
    EXPECT_EQ(chart.yName, kY);
    EXPECT_EQ(chart.bRangesValid, 0);
    EXPECT_EQ(chart.nArrays, 0);
}

TEST(ChartModel, AddArrayStoresTheSlot) {
    Chart chart;
    const std::vector<double> x = {0, 1, 2};
    const std::vector<double> y = {3, 4, 5};
    const std::vector<int> mask = {1, 0, 1};
    static const char* const kLegend = "сплайн";
    chart.AddArray(&x, &y, &mask, 0xC80000, 2, kLegend, 0, 1);
    ASSERT_EQ(chart.nArrays, 1);
    const ChartArray& a = chart.arrays[0];
    EXPECT_EQ(a.pX, &x);
    EXPECT_EQ(a.pY, &y);
    EXPECT_EQ(a.pMask, &mask);
    EXPECT_EQ(a.legend, kLegend);
    EXPECT_EQ(a.first, 0);
    EXPECT_EQ(a.last, 2);
    EXPECT_EQ(a.bNoRange, 0);
    EXPECT_EQ(a.bMarkers, 1);
    ASSERT_TRUE(a.pen);
    EXPECT_EQ(*a.pen, (Pen{2, 0xC80000}));
}

TEST(ChartModel, MissingOrEmptyYIsIgnored) {
    RecordingMessageBox box;
    Chart chart;
    const std::vector<double> empty;
    const std::vector<double> x = {1, 2};
    chart.AddArray(&x, nullptr, nullptr, 0, 1, "a", 0, 0);
    chart.AddArray(&x, &empty, nullptr, 0, 1, "b", 0, 0);
    EXPECT_EQ(chart.nArrays, 0);
    EXPECT_EQ(chart.bRangesValid, 0);
    EXPECT_FALSE(chart.arrays[0].pen);
    EXPECT_TRUE(box.Texts().empty());
}

TEST(ChartModel, WithoutXVectorThePointsAreTheirIndices) {
    // worked: five y values without x give x = 0 ... 4.
    Chart chart;
    const std::vector<double> y = {5, 1, -1, 5, 25};
    chart.AddArray(nullptr, &y, nullptr, 200, 2, "nodes", 0, 1);
    EXPECT_EQ(chart.arrays[0].last, 4);
    EXPECT_EQ(chart.bRangesValid, 1);
    EXPECT_LE(chart.xMin, 0.0);
    EXPECT_GE(chart.xMax, 4.0);
    // hand: the index bounds and the y extremes.
    EXPECT_EQ(chart.xMin, 0.0);
    EXPECT_EQ(chart.xMax, 4.0);
    EXPECT_EQ(chart.yMin, -1.0);
    EXPECT_EQ(chart.yMax, 25.0);
}

TEST(ChartModel, PointCountIsTheShorterVector) {
    struct Row {
        const char* name;
        std::size_t nx, ny;
        int last;  // worked: 10/12 and 12/10 give 10 points; hand: an empty x vector gives none
    };
    const Row rows[] = {{"x10_y12", 10, 12, 9}, {"x12_y10", 12, 10, 9}, {"x0_y5", 0, 5, -1}};
    for (const Row& r : rows) {
        Chart chart;
        const std::vector<double> x(r.nx, 1.0);
        const std::vector<double> y(r.ny, 2.0);
        chart.AddArray(&x, &y, nullptr, 0, 1, "a", 0, 0);
        EXPECT_EQ(chart.arrays[0].last, r.last) << r.name;
        EXPECT_EQ(chart.nArrays, 1) << r.name;
    }
}

TEST(ChartModel, NoRangeArrayLeavesTheRangeAlone) {
    Chart chart;
    const std::vector<double> far = {-100, 100};
    chart.AddArray(&far, &far, nullptr, 0, 1, "loops", 1, 0);
    EXPECT_EQ(chart.bRangesValid, 0);
    EXPECT_EQ(chart.xMin, 0.0);
    EXPECT_EQ(chart.xMax, 0.0);

    // worked: of three arrays the first has bNoRange set: the range is that of the other two.
    const std::vector<double> x2 = {0, 2};
    const std::vector<double> y2 = {1, 3};
    const std::vector<double> x3 = {-1, 1};
    const std::vector<double> y3 = {0.5, 2};
    chart.AddArray(&x2, &y2, nullptr, 0, 1, "chord", 0, 0);
    chart.AddArray(&x3, &y3, nullptr, 0, 2, "nodes", 0, 1);
    EXPECT_EQ(chart.bRangesValid, 1);
    EXPECT_EQ(chart.xMin, -1.0);
    EXPECT_EQ(chart.xMax, 2.0);
    EXPECT_EQ(chart.yMin, 0.5);
    EXPECT_EQ(chart.yMax, 3.0);
}

TEST(ChartModel, EqualValuesNeverReplaceABound) {
    // hand: -0.0 equals the bound 0.0 already found, so a strict comparison keeps +0.0.
    Chart chart;
    const std::vector<double> x = {0.0, -0.0, 1.0};
    const std::vector<double> y = {2.0, 0.0, -0.0};
    chart.AddArray(&x, &y, nullptr, 0, 1, "a", 0, 0);
    EXPECT_EQ(chart.xMin, 0.0);
    EXPECT_FALSE(std::signbit(chart.xMin));
    EXPECT_EQ(chart.yMin, 0.0);
    EXPECT_FALSE(std::signbit(chart.yMin));
}

TEST(ChartModel, TwentyFirstArrayIsRefusedWithItsCount) {
    RecordingMessageBox box;
    Chart chart;
    std::vector<std::vector<double>> ys;
    for (int s = 0; s < 22; ++s) {
        ys.push_back({static_cast<double>(s), static_cast<double>(s + 1)});
    }
    for (int s = 0; s < 20; ++s) {
        chart.AddArray(nullptr, &ys[s], nullptr, static_cast<Colour>(s), 1, "a", 0, 0);
    }
    EXPECT_TRUE(box.Texts().empty());
    const double yMaxBefore = chart.yMax;
    chart.AddArray(nullptr, &ys[20], nullptr, 0xFF, 3, "21st", 0, 0);
    EXPECT_EQ(chart.nArrays, 21);
    ASSERT_EQ(box.Texts().size(), 1u);
    EXPECT_EQ(box.Texts()[0],
              "Chart::AddArray()\nКоличество массивов не должно быть больше 20\nСейчас nArrays=21");
    chart.AddArray(nullptr, &ys[21], nullptr, 0xFF, 3, "22nd", 0, 0);
    EXPECT_EQ(chart.nArrays, 22);
    ASSERT_EQ(box.Texts().size(), 2u);
    EXPECT_EQ(box.Texts()[1],
              "Chart::AddArray()\nКоличество массивов не должно быть больше 20\nСейчас nArrays=22");
    for (int s = 0; s < 20; ++s) {
        EXPECT_EQ(chart.arrays[s].pY, &ys[s]) << "slot " << s;
        ASSERT_TRUE(chart.arrays[s].pen) << "slot " << s;
        EXPECT_EQ(chart.arrays[s].pen->colour, static_cast<Colour>(s)) << "slot " << s;
    }
    EXPECT_EQ(chart.yMax, yMaxBefore);
}

// The fit divides by the width of the range, so it never stays zero, negative or non-finite.
TEST(ChartModel, UnfittableRangesAreMadeFittable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* name;
        std::vector<double> x, y;
        double xMin, xMax, yMin, yMax;  // hand, from the chosen treatment
    };
    const std::vector<Row> rows = {
        // all equal: widened by half a unit on each side.
        {"flat_y", {0, 1, 2}, {2, 2, 2}, 0, 2, 1.5, 2.5},
        {"flat_x", {3, 3}, {0, 1}, 2.5, 3.5, 0, 1},
        // all equal and large: widened by a millionth of the value.
        {"flat_large", {0, 1}, {4e9, 4e9}, 0, 1, 4e9 - 4e3, 4e9 + 4e3},
        // not finite: such values take no part; x and y of a point count separately.
        {"non_finite_ignored", {0, nan, 2, inf}, {1, 5, -inf, 3}, 0, 2, 1, 5},
        // no finite value at all: 0 ... 1.
        {"all_nan", {nan, nan}, {nan, nan}, 0, 1, 0, 1},
    };
    for (const Row& r : rows) {
        Chart chart;
        chart.AddArray(&r.x, &r.y, nullptr, 0, 1, "a", 0, 0);
        EXPECT_EQ(chart.xMin, r.xMin) << r.name;
        EXPECT_EQ(chart.xMax, r.xMax) << r.name;
        EXPECT_EQ(chart.yMin, r.yMin) << r.name;
        EXPECT_EQ(chart.yMax, r.yMax) << r.name;
    }
}

TEST(ChartModel, RangeWithoutCountedArrays) {
    Chart chart;
    chart.ComputeRanges();
    EXPECT_EQ(chart.bRangesValid, 0);

    // hand: only a bNoRange array, as the renderer finds it: the empty range becomes 0 ... 1.
    const std::vector<double> y = {7, 8};
    chart.AddArray(nullptr, &y, nullptr, 0, 1, "a", 1, 0);
    chart.ComputeRanges();
    EXPECT_EQ(chart.bRangesValid, 1);
    EXPECT_EQ(chart.xMin, 0.0);
    EXPECT_EQ(chart.xMax, 1.0);
    EXPECT_EQ(chart.yMin, 0.0);
    EXPECT_EQ(chart.yMax, 1.0);
}

TEST(ChartModel, VectorShrunkAfterAddArrayIsReadOnlyToItsEnd) {
    Chart chart;
    std::vector<double> x = {0, 1, 2, 3};
    std::vector<double> y = {0, 1, 2, 30};
    chart.AddArray(&x, &y, nullptr, 0, 1, "a", 0, 0);
    EXPECT_EQ(chart.yMax, 30.0);
    y.resize(2);
    chart.ComputeRanges();
    EXPECT_EQ(chart.xMax, 1.0);
    EXPECT_EQ(chart.yMax, 1.0);
}

}  // namespace
}  // namespace velmora
