// What velmora-tasks prints of a node file: the coefficients per interval and the spline at
// equally spaced points, in columns that read back as the numbers computed.
#include "tools/spline_numbers.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_message_box.h"
#include "spline/spline.h"
#include "userspline/number_text.h"

namespace velmora {
namespace {

// What a NumberWriter wrote, through a memory stream.
class Captured {
public:
    // The stream allocates the buffer itself and stores its address and length in data_ and size_,
    // which are brought up to date by a flush or a close.
    Captured() : file_(open_memstream(&data_, &size_)) {}
    // The order matters: closing still writes to the buffer, so it is freed only afterwards.
    // Freeing it is left to the caller of open_memstream.
    ~Captured() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
        std::free(data_);
    }
    // A copy would close the stream and free the buffer a second time, and the stream would go on
    // updating the members of the first object.
    Captured(const Captured&) = delete;
    Captured& operator=(const Captured&) = delete;
    std::FILE* File() { return file_; }
    // The flush brings data_ and size_ up to date. The text is copied because the buffer may move
    // when more is written. A NumberWriter on this stream has to be flushed first, as the tests
    // do.
    std::string Text() {
        std::fflush(file_);
        return std::string(data_, size_);
    }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    // Declared last on purpose of initialization order: members are initialized as declared, so
    // data_ and size_ get their defaults before open_memstream receives their addresses, not after
    // it has filled them.
    std::FILE* file_;
};

// Splits the printed text into rows of numbers, leaving out blank lines and # lines, so that
// headings and the gaps between blocks do not count as rows.
std::vector<std::vector<double>> Rows(const std::string& text) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<double> row;
        std::istringstream cells(line);
        std::string cell;
        while (cells >> cell) {
            double v = 0;
            // EXPECT and not ASSERT, because ASSERT can only be used in functions that return
            // void.
            EXPECT_EQ(ParseNumber(cell, &v), NumberStatus::Ok) << cell;
            row.push_back(v);
        }
        rows.push_back(row);
    }
    return rows;
}

UserSplinePlot Computed(const UserSpline& s) {
    UserSplinePlot plot;
    // Compute returns an optional that is empty on success.
    EXPECT_FALSE(plot.Compute(s, UserSplinePlot::Points::None).has_value());
    return plot;
}

TEST(SplineNumbers, EvalPointsIncludeBothEnds) {
    const std::vector<double> XL = EvalPoints({0, 1, 11});
    ASSERT_EQ(XL.size(), 11u);
    EXPECT_EQ(XL.front(), 0);
    // Exactly 0.3: a point formed as 3 * 0.1 would be 0.30000000000000004 and would print with all
    // those digits.
    EXPECT_EQ(XL[3], 0.3);
    EXPECT_EQ(XL.back(), 1);
    // A count of 1 gives the first end alone. A range may also run downwards: from 3 to -1 in
    // three points the step is -2.
    EXPECT_EQ(EvalPoints({2, 5, 1}), std::vector<double>{2});
    EXPECT_EQ(EvalPoints({3, -1, 3}), (std::vector<double>{3, 1, -1}));
}

TEST(SplineNumbers, FunctionCoefficientsAndValues) {
    UserSpline s;
    s.x = {0, 1, 2};
    s.y = {0, 1, 0};
    const UserSplinePlot plot = Computed(s);
    Captured coefficients;
    NumberWriter out(coefficients.File());
    WriteCoefficients(plot, out);
    ASSERT_TRUE(out.Flush());
    // The natural spline through (0, 0), (1, 1), (2, 0): B = (1.5, 0), C = (0, -1.5),
    // D = (-0.5, 0.5).
    EXPECT_EQ(coefficients.Text(), "# x y B C D\n0 0 1.5 0 -0.5\n1 1 0 -1.5 0.5\n");

    Captured values;
    NumberWriter eval(values.File());
    WriteEvaluation(plot, {0, 2, 5}, eval);
    ASSERT_TRUE(eval.Flush());
    // By hand: S(0.5) = 1.5 * 0.5 - 0.5 * 0.125 = 0.6875 and S(1.5) = 1 - 1.5 * 0.25 + 0.5 * 0.125
    // = 0.6875.
    EXPECT_EQ(values.Text(), "# x y\n0 0\n0.5 0.6875\n1 1\n1.5 0.6875\n2 0\n");
}

// One block per parameter, each read back against the library's own evaluation.
TEST(SplineNumbers, CurveBlocksPerParameter) {
    UserSpline s;
    s.kind = SplineKind::Curve;
    s.x = {0, 3, 3, 7};
    s.y = {0, 4, 8, 8};
    // The first and the last parameter are on, so the output has two blocks and goes from uniform
    // straight to centripetal.
    s.parameters = {true, false, true};
    const UserSplinePlot plot = Computed(s);
    Captured text;
    NumberWriter out(text.File());
    WriteEvaluation(plot, {0, 2, 9}, out);
    ASSERT_TRUE(out.Flush());
    const std::string all = text.Text();
    const std::size_t split = all.find("\n\n\n# parameter: centripetal\n");
    ASSERT_NE(split, std::string::npos) << all;
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the text begins with the heading.
    EXPECT_EQ(all.rfind("# parameter: uniform\n# t x y\n", 0), 0u) << all;
    const std::vector<double> XL = EvalPoints({0, 2, 9});
    const std::string blocks[] = {all.substr(0, split), all.substr(split)};
    const Parameter parameters[] = {Parameter::Uniform, Parameter::Centripetal};
    for (int b = 0; b < 2; ++b) {
        const PlotCurve& c = plot.CurveOf(parameters[b]);
        // The uniform curve is evaluated without a vector of knots, the other one with its own t.
        const std::vector<double>* T = b == 0 ? nullptr : &c.t;
        std::vector<double> X, Y;
        iis4r(T, s.x, c.fitX.B, c.fitX.C, c.fitX.D, XL, X);
        iis4r(T, s.y, c.fitY.B, c.fitY.C, c.fitY.D, XL, Y);
        const auto rows = Rows(blocks[b]);
        ASSERT_EQ(rows.size(), XL.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Exact equality: the printed digits must read back as the very doubles computed.
            EXPECT_EQ(rows[i], (std::vector<double>{XL[i], X[i], Y[i]})) << b << " " << i;
        }
    }
    Captured coefficients;
    NumberWriter c(coefficients.File());
    WriteCoefficients(plot, c);
    ASSERT_TRUE(c.Flush());
    const auto rows = Rows(coefficients.Text());
    ASSERT_EQ(rows.size(), 6u);  // three intervals, two parameters
    const PlotCurve& centripetal = plot.CurveOf(Parameter::Centripetal);
    // Row 4 is the second interval of the second block, after the three rows of the first. It
    // holds t, then x with its B, C and D, then y with its own; 3 and 4 are the coordinates of
    // node 1.
    EXPECT_EQ(rows[4], (std::vector<double>{centripetal.t[1], 3, centripetal.fitX.B[1],
                                            centripetal.fitX.C[1], centripetal.fitX.D[1], 4,
                                            centripetal.fitY.B[1], centripetal.fitY.C[1],
                                            centripetal.fitY.D[1]}));
}

TEST(SplineNumbers, AFullDeviceIsAFailure) {
    // On Linux this device opens normally and fails each write with ENOSPC, so the error can only
    // show once text is passed on.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    NumberWriter out(full);
    // More than half a megabyte of text. Should a write fail before the loop ends, the error has
    // to be kept until Flush and Error report it.
    for (int i = 0; i < 300000; ++i) {
        out.Number(i * 0.1);
        out.Char('\n');
    }
    EXPECT_FALSE(out.Flush());
    EXPECT_EQ(out.Error(), ENOSPC);
    std::fclose(full);
}

}  // namespace
}  // namespace velmora
