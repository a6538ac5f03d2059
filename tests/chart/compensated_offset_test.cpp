// CompensatedOffset: wheel steps in and out about one pixel return the offset to its very bits,
// a change of the field by anything else drops the remainder, an overflow keeps none.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "chart/compensated_offset.h"

namespace velmora {
namespace {

std::uint64_t Bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// The plain step, rounded at every operation.
double PlainStep(double offset, double f, double c) {
    return f * offset + (1 - f) * c;
}

TEST(CompensatedOffsetTest, StepsInAndOutAboutOnePixelReturnToTheStartingBits) {
    struct Row {
        const char* name;
        double offset;
        double c;  // trunc's argument at the middle of the pixel: on the half-pixel grid
        int steps;
    };
    // Offsets whose binary expansions fill the whole mantissa, pixels near and far from them; in
    // every row the plain step drifts off the starting offset.
    const Row rows[] = {
        {"tenth, pixel 1234.5", 0.1, 1234.5, 40},
        {"third, pixel -0.5", 1.0 / 3.0, -0.5, 60},
        {"tiny offset, pixel 1919.5", 5.0e-7, 1919.5, 45},
        {"negative offset, pixel -20000.5", -987.654321, -20000.5, 70},
    };
    for (const Row& r : rows) {
        CompensatedOffset wheel;
        double offset = r.offset;
        double plain = r.offset;
        for (int i = 0; i < r.steps; ++i) {
            offset = wheel.Step(offset, 2.0, r.c);
            plain = PlainStep(plain, 2.0, r.c);
        }
        for (int i = 0; i < r.steps; ++i) {
            offset = wheel.Step(offset, 0.5, r.c);
            plain = PlainStep(plain, 0.5, r.c);
        }
        EXPECT_EQ(Bits(offset), Bits(r.offset))
            << r.name << ": expected " << std::hexfloat << r.offset << ", got " << offset
            << " (the plain step gives " << plain << ")";
    }
}

TEST(CompensatedOffsetTest, AStepKeepsWhatTheFieldCannotHold) {
    // 2 * 0.1 - 1234.5 needs more bits than a double has: the field holds the rounded value and
    // the remainder the rest, which is below half a unit in the last place of the field.
    CompensatedOffset wheel;
    const double field = wheel.Step(0.1, 2.0, 1234.5);
    EXPECT_EQ(field, PlainStep(0.1, 2.0, 1234.5));
    EXPECT_NE(wheel.Remainder(), 0.0);
    EXPECT_LE(std::abs(wheel.Remainder()), std::abs(std::nextafter(field, 0.0) - field) / 2);
}

TEST(CompensatedOffsetTest, AnOffsetChangedByAnythingElseStartsAfresh) {
    // A pan between the steps moves the field: the remainder of the step before belongs to the
    // old value and must not be added to the new one.
    CompensatedOffset wheel;
    const double zoomed = wheel.Step(0.1, 2.0, 1234.5);
    ASSERT_NE(wheel.Remainder(), 0.0);
    const double panned = zoomed + 10;
    const double stepped = wheel.Step(panned, 0.5, 1234.5);

    CompensatedOffset fresh;
    const double expected = fresh.Step(panned, 0.5, 1234.5);
    EXPECT_EQ(Bits(stepped), Bits(expected)) << std::hexfloat << expected << " " << stepped;
    EXPECT_EQ(wheel.Remainder(), fresh.Remainder());
}

TEST(CompensatedOffsetTest, AnOverflowedOffsetKeepsNoRemainder) {
    // The caller refuses the step (its offset is not finite); the wheel must not carry a NaN
    // remainder into the steps that follow.
    CompensatedOffset wheel;
    const double big = std::numeric_limits<double>::max() / 1.5;
    const double field = wheel.Step(big, 2.0, 0.5);
    EXPECT_FALSE(std::isfinite(field)) << field;
    EXPECT_EQ(wheel.Remainder(), 0.0);
    EXPECT_EQ(Bits(wheel.Step(0.1, 2.0, 1234.5)), Bits(CompensatedOffset().Step(0.1, 2.0, 1234.5)));
}

}  // namespace
}  // namespace velmora
