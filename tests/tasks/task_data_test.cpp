// TaskData: the five tasks computed without a message, the sizes of every vector, task 0's end
// slopes, the chord lengths, the circle's nodes and curves that start and end on their nodes.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_message_box.h"
#include "tasks/curve_grid.h"
#include "tasks/task_data.h"

namespace velmora {
namespace {

using Vec = std::vector<double>;

// Seventeen significant digits tell any two different doubles apart, so a failure message shows
// even a difference of one ulp. The longest such text, with sign, point and a three-digit
// exponent, has 24 characters and fits the buffer.
std::string Full(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

// The tasks are computed once, before the first test, and the tests share the result through
// static pointers. They only read it, so they can run in any order; a test that changed it would
// change what the later ones see.
class ComputedTasks : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The box is set up before Compute so that it is there for messages shown during the
        // computation. It ends with this function, so its texts are copied for the test that looks
        // at them.
        RecordingMessageBox box;
        data_ = new TaskData;
        data_->Compute();
        texts_ = new std::vector<std::string>(box.Texts());
    }
    static void TearDownTestSuite() {
        delete data_;
        delete texts_;
    }
    static TaskData* data_;
    static std::vector<std::string>* texts_;
};

TaskData* ComputedTasks::data_ = nullptr;
std::vector<std::string>* ComputedTasks::texts_ = nullptr;

TEST_F(ComputedTasks, ShowsNoMessage) {
    // The streamed part is evaluated only when the check fails, that is when there is a text, so
    // front() is never called on an empty vector.
    EXPECT_TRUE(texts_->empty()) << texts_->front();
}

TEST_F(ComputedTasks, EveryVectorHasItsSize) {
    const TaskData& d = *data_;
    struct Row {
        const char* name;
        // A reference, so the table copies no vector; the rows are valid as long as the fixture's
        // data.
        const Vec& v;
        // For Task 1's 18 nodes this is 1 + 100 * 17 = 1701. Task 0's 41 points are ten steps on
        // each of four intervals and the end point.
        std::size_t size;
    };
    // Task 0: 5 nodes and 41 points; Tasks 1 to 4: n nodes and 1 + 100 (n - 1) points.
    const Row rows[] = {
        {"y0", d.y0, 5},
        {"b0", d.b0, 4},
        {"c0", d.c0, 4},
        {"d0", d.d0, 4},
        {"x0Eval", d.x0Eval, 41},
        {"y0Eval", d.y0Eval, 41},
        {"x1", d.x1, 18},
        {"y1", d.y1, 18},
        {"x1Uniform", d.x1Uniform, 1701},
        {"y1Uniform", d.y1Uniform, 1701},
        {"x1Chord", d.x1Chord, 1701},
        {"y1Chord", d.y1Chord, 1701},
        {"x2", d.x2, 12},
        {"y2", d.y2, 12},
        {"x2Uniform", d.x2Uniform, 1101},
        {"y2Uniform", d.y2Uniform, 1101},
        {"x2Chord", d.x2Chord, 1101},
        {"y2Chord", d.y2Chord, 1101},
        {"x3", d.x3, 13},
        {"y3", d.y3, 13},
        {"x3Uniform", d.x3Uniform, 1201},
        {"y3Uniform", d.y3Uniform, 1201},
        {"x3Chord", d.x3Chord, 1201},
        {"y3Chord", d.y3Chord, 1201},
        {"x4", d.x4, 14},
        {"y4", d.y4, 14},
        {"x4Uniform", d.x4Uniform, 1301},
        {"y4Uniform", d.y4Uniform, 1301},
        {"x4Chord", d.x4Chord, 1301},
        {"y4Chord", d.y4Chord, 1301},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.v.size(), row.size) << row.name;
    }
}

TEST_F(ComputedTasks, TaskZeroHasTheSlopesMinusSixAndThirtyFour) {
    const TaskData& d = *data_;
    EXPECT_EQ(d.y0, (Vec{5, 1, -1, 5, 25}));
    // Hand solution of the three-moment system in sevenths; a few ulps of rounding.
    const Vec b = {-6, -23.0 / 7, 8.0 / 7, 75.0 / 7};
    // The intervals have length 1, so neighbouring rows must join smoothly: b[1] = b[0] + 2 c[0] +
    // 3 d[0] = (-42 + 46 - 27) / 7 = -23/7, and c[1] = c[0] + 3 d[0] = (23 - 27) / 7 = -4/7.
    const Vec c = {23.0 / 7, -4.0 / 7, 5, 32.0 / 7};
    const Vec dd = {-9.0 / 7, 13.0 / 7, -1.0 / 7, 33.0 / 7};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(d.b0[k], b[k], 1e-13) << k;
        EXPECT_NEAR(d.c0[k], c[k], 1e-13) << k;
        EXPECT_NEAR(d.d0[k], dd[k], 1e-13) << k;
    }
    // The derivative of the last cubic at its right end, one unit from its node: (75 + 64 + 99) /
    // 7 = 34. The start slope needs no such sum, as it is b0[0] itself.
    const double endSlope = d.b0[3] + 2 * d.c0[3] + 3 * d.d0[3];
    EXPECT_NEAR(endSlope, 34, 1e-12);
    EXPECT_EQ(d.x0Eval[0], 0.0);
    EXPECT_EQ(d.x0Eval[40], 4.0);
    // This is the double that 3 * 0.1 gives. Dividing 3 by 10 would give 0.3, one ulp less, so the
    // exact comparison fixes how the grid is formed.
    EXPECT_EQ(d.x0Eval[3], 0.30000000000000004);
    // Ten steps per interval put node i at index 10 * i.
    for (std::size_t i = 0; i <= 4; ++i) {
        EXPECT_NEAR(d.y0Eval[10 * i], d.y0[i], 1e-12) << "node " << i;
    }
    // S(0.5) = 5 - 6/2 + (23/7)/4 - (9/7)/8 = 149/56 on the first interval.
    EXPECT_NEAR(d.y0Eval[5], 149.0 / 56, 1e-13) << Full(d.y0Eval[5]);
}

struct ChordCase {
    const char* name;
    // Pointers to members let the table name vectors without an object; data_->*row.x picks the
    // vector later. The const keeps the test from changing the shared data through them.
    const Vec TaskData::*x;
    const Vec TaskData::*y;
    Vec R;  // to the digits given with the tasks
    double bound;
};

TEST_F(ComputedTasks, ChordLengthsOfTheFirstTwoCurves) {
    // The lengths add up from node to node. On the unit circle a step of 40 degrees adds 2 sin(20
    // degrees) = 0.68404, and the short step from 120 to 128 degrees adds 2 sin(4 degrees) =
    // 0.139513, which leads from 2.052121 to 2.191634.
    const std::vector<ChordCase> rows = {
        {"Task1Polyline",
         &TaskData::x1,
         &TaskData::y1,
         {0, 1.56205, 3.405959, 4.53733, 5.600344, 5.703422, 8.317925, 10.129002, 11.605484,
          12.687149, 14.287149, 16.076004, 17.076004, 18.657143, 25.939484, 26.342597, 27.942597,
          28.942597},
         5e-6},
        {"Task2Circle",
         &TaskData::x2,
         &TaskData::y2,
         {0, 0.68404, 1.368081, 2.052121, 2.191634, 2.742909, 3.426949, 4.110989, 4.180788,
          4.798822, 5.482862, 6.166903},
         5e-6},
    };
    for (const ChordCase& row : rows) {
        Vec R;
        ChordLengths(data_->*row.x, data_->*row.y, R);
        // Fatal, because the loop below indexes both vectors by the length of R.
        ASSERT_EQ(R.size(), row.R.size()) << row.name;
        for (std::size_t k = 0; k < R.size(); ++k) {
            EXPECT_NEAR(R[k], row.R[k], row.bound) << row.name << " R[" << k << "]";
        }
    }
}

TEST_F(ComputedTasks, RepeatedPointsGiveARepeatedChordLength) {
    Vec R3, R4;
    ChordLengths(data_->x3, data_->y3, R3);
    ChordLengths(data_->x4, data_->y4, R4);
    // Nodes 6 and 7 are the same point, so the chord between them is 0 and adding it leaves the
    // sum unchanged to the last bit. That is why the comparison is exact.
    EXPECT_EQ(R3[6], R3[7]);
    EXPECT_NEAR(R3[6], 3.426949, 5e-7);
    EXPECT_EQ(R4[7], R4[8]);
    // Slightly longer than Task 3's 3.426949 at the same 200 degrees, because the extra node at
    // 199.6 degrees splits the last chord in two.
    EXPECT_NEAR(R4[7], 3.427366, 5e-7);
}

// The circle's nodes at the stated angles in degrees.
TEST_F(ComputedTasks, CircleNodesLieAtTheirAngles) {
    struct Row {
        const char* name;
        const Vec TaskData::*x;
        const Vec TaskData::*y;
        Vec degrees;
    };
    const std::vector<Row> rows = {
        {"Task2",
         &TaskData::x2,
         &TaskData::y2,
         {0, 40, 80, 120, 128, 160, 200, 240, 244, 280, 320, 360}},
        {"Task3",
         &TaskData::x3,
         &TaskData::y3,
         {0, 40, 80, 120, 128, 160, 200, 200, 240, 244, 280, 320, 360}},
        {"Task4",
         &TaskData::x4,
         &TaskData::y4,
         {0, 40, 80, 120, 128, 160, 199.6, 200, 200, 200.4, 240, 280, 320, 360}},
    };
    for (const Row& row : rows) {
        const Vec& x = data_->*row.x;
        const Vec& y = data_->*row.y;
        ASSERT_EQ(x.size(), row.degrees.size()) << row.name;
        for (std::size_t k = 0; k < x.size(); ++k) {
            const double phi = row.degrees[k] * std::numbers::pi / 180;
            // Near and not equal: with rounded angles the sine of 360 degrees comes out at about
            // -2.4e-16 instead of 0.
            EXPECT_NEAR(x[k], std::cos(phi), 1e-14) << row.name << " node " << k;
            EXPECT_NEAR(y[k], std::sin(phi), 1e-14) << row.name << " node " << k;
        }
    }
}

// At the first node the offset into the interval is 0, so a cubic reduces to its constant term,
// the node's coordinate, and the comparison can be exact. At the last node the offset is the whole
// interval and all the terms are summed with rounding.
TEST_F(ComputedTasks, CurvesStartAndEndOnTheirNodesAndGridsEndExactly) {
    const TaskData& d = *data_;
    struct Row {
        const char* name;
        const Vec &x, &y, &xUniform, &yUniform, &xChord, &yChord;
    };
    const Row rows[] = {
        {"Task1", d.x1, d.y1, d.x1Uniform, d.y1Uniform, d.x1Chord, d.y1Chord},
        {"Task2", d.x2, d.y2, d.x2Uniform, d.y2Uniform, d.x2Chord, d.y2Chord},
        {"Task3", d.x3, d.y3, d.x3Uniform, d.y3Uniform, d.x3Chord, d.y3Chord},
        {"Task4", d.x4, d.y4, d.x4Uniform, d.y4Uniform, d.x4Chord, d.y4Chord},
    };
    for (const Row& row : rows) {
        const std::size_t n = row.x.size();
        Vec U, R, S;
        // The grids are built again from the nodes: U runs over the node indices from 0 to n - 1,
        // S over the chord length from 0 to its total.
        UniformGrid(n, U);
        ChordLengths(row.x, row.y, R);
        ChordGrid(R, S);
        EXPECT_EQ(U.front(), 0.0) << row.name;
        EXPECT_EQ(U.back(), static_cast<double>(n - 1)) << row.name;
        EXPECT_EQ(S.front(), 0.0) << row.name;
        // Exact, because a last value even one ulp above R.back() would lie outside the last
        // interval.
        EXPECT_EQ(S.back(), R.back()) << row.name << ": " << Full(S.back());
        // The first point is the first node itself.
        EXPECT_EQ(row.xUniform.front(), row.x.front()) << row.name;
        EXPECT_EQ(row.yUniform.front(), row.y.front()) << row.name;
        EXPECT_EQ(row.xChord.front(), row.x.front()) << row.name;
        EXPECT_EQ(row.yChord.front(), row.y.front()) << row.name;
        // The last point comes from the last interval's polynomial: a few ulps off the node.
        EXPECT_NEAR(row.xUniform.back(), row.x.back(), 1e-14) << row.name;
        EXPECT_NEAR(row.yUniform.back(), row.y.back(), 1e-14) << row.name;
        EXPECT_NEAR(row.xChord.back(), row.x.back(), 1e-14) << row.name;
        EXPECT_NEAR(row.yChord.back(), row.y.back(), 1e-14) << row.name;
    }
}

TEST(TwoPi, IsPiPlusPi) {
    // Doubling a double is exact, so pi + pi is the double nearest to two pi, and the literal
    // reads as that same double.
    EXPECT_EQ(TwoPi, 6.283185307179586);
}

}  // namespace
}  // namespace velmora
