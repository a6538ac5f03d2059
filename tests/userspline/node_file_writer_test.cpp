// The node file round-trips exactly: random doubles of every exponent (seeded) written as their
// shortest text and read back bit for bit, with the kind, the parameters and the ends.
#include "userspline/node_file_writer.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/spline_test_support.h"
#include "userspline/node_file_reader.h"

namespace velmora {
namespace {

using test::Full;
using test::SameBits;

// Any finite double: random bit patterns, subnormals and negative zero included.
double RandomFinite(std::mt19937_64& random) {
    // Bit patterns with all exponent bits set are infinities or NaNs, about one draw in 2048; they
    // are drawn again.
    for (;;) {
        const double v = std::bit_cast<double>(random());
        if (std::isfinite(v)) {
            return v;
        }
    }
}

EndCondition RandomEnd(std::mt19937_64& random) {
    EndCondition c;
    c.kind = static_cast<EndKind>(random() % 4);
    // The text for a natural end holds no number, so a random value here would be lost and fail
    // the comparison.
    if (c.kind != EndKind::Natural) {
        c.value = RandomFinite(random);
    }
    // Only a raw end writes two numbers, as in "raw 1 84".
    if (c.kind == EndKind::Raw) {
        c.second = RandomFinite(random);
    }
    return c;
}

void ExpectSameBits(const std::vector<double>& a, const std::vector<double>& b) {
    // Guards the indexing of b below; a failed ASSERT leaves this helper only, and the caller runs
    // on.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Bits rather than ==, which would take 0 for -0.
        ASSERT_TRUE(SameBits(a[i], b[i]))
            << i << ": wrote " << Full(a[i]) << ", read " << Full(b[i]);
    }
}

TEST(NodeFileWriter, RandomSplinesRoundTripBitForBit) {
    std::mt19937_64 random(20260117);
    for (int trial = 0; trial < 200; ++trial) {
        UserSpline s;
        s.kind = trial % 2 == 0 ? SplineKind::Function : SplineKind::Curve;
        // 0 to 299 nodes, so an empty list can come up too.
        const std::size_t n = random() % 300;
        for (std::size_t k = 0; k < n; ++k) {
            s.x.push_back(RandomFinite(random));
            s.y.push_back(RandomFinite(random));
        }
        // Braces evaluate left to right, so the start is drawn before the end with every compiler
        // and the seed repeats the same splines.
        s.yEnds = {RandomEnd(random), RandomEnd(random)};
        // A function's text has no lines for these, so for a function they keep their defaults.
        if (s.kind == SplineKind::Curve) {
            s.xEnds = {RandomEnd(random), RandomEnd(random)};
            // 1 to 7, so at least one parameter is chosen: a draw of 11 gives 11 % 7 = 4, mask 5,
            // the first and the third.
            const unsigned mask = 1 + static_cast<unsigned>(random() % 7);
            s.parameters = {(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0};
            s.closed = random() % 2 == 0;
            if (random() % 4 == 0) {
                // A rule is written in place of the two ends, so they are reset to defaults that
                // the reader can match.
                s.xEnds = {{}, {}, EndRule::NotAKnot};
            }
        }
        // A rule now and then: periodic for a function only.
        if (const unsigned rule = random() % 6; rule < 2) {
            // 0 gives not-a-knot, 1 periodic for a function but not-a-knot for a curve; 2 to 5
            // keep the ends drawn above.
            s.yEnds = {{}, {}, rule == 1 && s.kind == SplineKind::Function ? EndRule::Periodic
                                                                           : EndRule::NotAKnot};
        }
        const std::string text = NodeFileText(s);
        UserSpline read;
        const auto error = ParseNodeText(text, "round-trip.csv", &read);
        ASSERT_FALSE(error.has_value()) << error->Text();
        ExpectSameBits(s.x, read.x);
        ExpectSameBits(s.y, read.y);
        EXPECT_EQ(read.kind, s.kind);
        EXPECT_EQ(read.parameters, s.parameters);
        EXPECT_EQ(read.closed, s.closed);
        EXPECT_EQ(read.xEnds.rule, s.xEnds.rule);
        EXPECT_EQ(read.yEnds.rule, s.yEnds.rule);
        for (const auto& [a, b] :
             {std::pair{s.yEnds.start, read.yEnds.start}, std::pair{s.yEnds.end, read.yEnds.end},
              std::pair{s.xEnds.start, read.xEnds.start}, std::pair{s.xEnds.end, read.xEnds.end}}) {
            EXPECT_EQ(a.kind, b.kind);
            EXPECT_TRUE(SameBits(a.value, b.value)) << Full(a.value) << " " << Full(b.value);
            EXPECT_TRUE(SameBits(a.second, b.second)) << Full(a.second) << " " << Full(b.second);
        }
    }
}

// The edges of the doubles, each in its shortest form.
TEST(NodeFileWriter, ExtremeValuesKeepTheirBits) {
    UserSpline s;
    s.x = {-0.0,
           std::numeric_limits<double>::denorm_min(),
           std::numeric_limits<double>::min(),
           std::numeric_limits<double>::max(),
           0.1,
           1e23};
    // 9007199254740993 is 2^53 + 1, halfway between two doubles, and is stored as
    // 9007199254740992.
    s.y = {std::numeric_limits<double>::lowest(),
           5e-324,
           -2.2250738585072014e-308,
           1.0 / 3,
           0.30000000000000004,
           9007199254740993.0};
    const std::string text = NodeFileText(s);
    // The newlines on both sides pin the whole row, so a lost sign of zero or an extra digit
    // fails.
    EXPECT_NE(text.find("\n-0,-1.7976931348623157e+308\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n1.7976931348623157e+308,0.3333333333333333\n"), std::string::npos)
        << text;
    UserSpline read;
    ASSERT_FALSE(ParseNodeText(text, "edges.csv", &read).has_value());
    ExpectSameBits(s.x, read.x);
    ExpectSameBits(s.y, read.y);
}

// The file as a spreadsheet or NumPy sees it: the header first, the settings as comments, then
// the rows.
TEST(NodeFileWriter, LayoutOfAFunctionAndACurve) {
    UserSpline f;
    f.x = {0, 1};
    f.y = {5, 1};
    f.yEnds = {{EndKind::FirstDerivative, -6}, {EndKind::Raw, 1, 84}};
    EXPECT_EQ(NodeFileText(f),
              "x,y\n# kind: function\n# start: first derivative -6\n# end: raw 1 84\n0,5\n1,1\n");
    UserSpline c;
    c.kind = SplineKind::Curve;
    c.x = {0};
    c.y = {0.5};
    c.parameters = {false, true, true};
    c.xEnds.end = {EndKind::SecondDerivative, 2.5};
    EXPECT_EQ(NodeFileText(c),
              "x,y\n# kind: curve\n# parameters: chord, centripetal\n# x start: natural\n"
              "# x end: second derivative 2.5\n# y start: natural\n# y end: natural\n0,0.5\n");
    // A rule turns the start and end lines into the single "ends" line.
    f.yEnds.rule = EndRule::Periodic;
    f.yEnds.start = f.yEnds.end = {};
    EXPECT_EQ(NodeFileText(f), "x,y\n# kind: function\n# ends: periodic\n0,5\n1,1\n");
    c.closed = true;
    // Each coordinate has its own rule: y's two lines merge into one while x keeps its start and
    // end.
    c.yEnds.rule = EndRule::NotAKnot;
    EXPECT_EQ(NodeFileText(c),
              "x,y\n# kind: curve\n# parameters: chord, centripetal\n# closed: yes\n"
              "# x start: natural\n# x end: second derivative 2.5\n# y ends: not-a-knot\n0,0.5\n");
}

}  // namespace
}  // namespace velmora
