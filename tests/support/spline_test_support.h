/*
 * Compares doubles for the spline tests and prints them in full when they differ. VectorsMatch
 * builds on SameBits for exact comparison and on Full for its failure text.
 */
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace velmora::test {

// Seventeen significant digits are enough to tell any two different finite doubles apart.
inline std::string Full(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

inline std::string Full(const std::vector<double>& v) {
    std::string text = "(";
    for (std::size_t i = 0; i < v.size(); ++i) {
        text += (i != 0 ? ", " : "") + Full(v[i]);
    }
    return text + ")";
}

// Unlike ==, this accepts a not-a-number with the same bits and tells 0.0 from -0.0.
inline bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Equal element by element within an absolute bound; a bound of 0 asks for identical bits.
inline ::testing::AssertionResult VectorsMatch(const std::vector<double>& actual,
                                               const std::vector<double>& expected, double bound) {
    // Different lengths fail at once, before any element is read.
    bool ok = actual.size() == expected.size();
    for (std::size_t i = 0; ok && i < actual.size(); ++i) {
        ok = bound == 0 ? SameBits(actual[i], expected[i])
                        : std::fabs(actual[i] - expected[i]) <= bound;
    }
    if (ok) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected " << Full(expected) << "\n  actual   "
                                         << Full(actual) << "\n  bound " << Full(bound);
}

}  // namespace velmora::test
