#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "random_spline_data.h"
#include "recording_library_errors.h"
#include "spline/library_error.h"
#include "spline/spline.h"
#include "tests/support/spline_test_support.h"

namespace velmora::test {

// The checks that the evaluating routines after iis4r share: against their plain references on
// random input, point order, and the refusals before any point is evaluated.
using Vec = std::vector<double>;
using EvaluationForm = int (*)(const Vec*, const Vec&, const Vec&, const Vec&, const Vec&,
                               const Vec&, Vec&);

// Results per routine: one per point, or one per pair of neighbouring points.
inline std::size_t Results(bool perPair, std::size_t points) {
    return perPair ? (points < 2 ? 0 : points - 1) : points;
}

struct Evaluated {
    int code;
    Vec YL;
    std::vector<RecordingLibraryErrors::Report> reports;
};

inline Evaluated Run(EvaluationForm routine, const Vec* X, const Vec& Y, const Vec& B, const Vec& C,
                     const Vec& D, const Vec& XL, const Vec& before) {
    Evaluated out{0, before, {}};
    RecordingLibraryErrors errors;
    out.code = routine(X, Y, B, C, D, XL, out.YL);
    out.reports = errors.Reports();
    return out;
}

// The coefficients of one of the three constructions (natural ends, periodic when the data
// allow it, not-a-knot), or of whatever iis3r leaves on an error.
inline void Build(RandomSplineData& gen, const Vec* X, Vec& Y, Vec& B, Vec& C, Vec& D) {
    RecordingLibraryErrors quiet;
    switch (gen.Int(0, 2)) {
        case 0:
            iis3r(X, Y, {0, gen.Real(-5, 5), 0, gen.Real(-5, 5)}, B, C, D);
            break;
        case 1:
            if (!Y.empty()) {
                Y.back() = Y.front();
            }
            ii24r(X, Y, B, C, D);
            break;
        default:
            ii25r(X, Y, B, C, D);
            break;
    }
}

// Random nodes of every kind, coefficients from a real construction, points in increasing order
// (100 to an interval, as the tasks' grids) or any order, inside and outside, on nodes and not a
// number; the output's earlier contents of any size. The same code, bits and reports.
inline void ExpectReferenceBitForBit(EvaluationForm ours, EvaluationForm plain,
                                     std::uint64_t seed) {
    RandomSplineData gen(seed);
    int evaluated = 0;
    constexpr int kTrials = 1500;
    for (int trial = 0; trial < kTrials; ++trial) {
        const std::size_t n = gen.Count(0);
        const auto kind = static_cast<RandomSplineData::NodeKind>(gen.Int(0, 5));
        const Vec Xv = gen.Nodes(kind, n);
        const Vec* X = gen.Int(0, 4) == 0 ? nullptr : &Xv;
        const Vec nodes = X != nullptr ? Xv : RandomSplineData::UnitNodes(n);
        Vec Y = gen.Values(n);
        Vec B, C, D;
        Build(gen, X, Y, B, C, D);
        Vec XL;
        // The reference places each point by a search over all nodes: grids only on few nodes.
        if (gen.Int(0, 2) == 0 && n >= 2 && n <= 50 && nodes.size() == n) {
            XL.push_back(nodes[0]);
            for (std::size_t k = 1; k < n; ++k) {
                for (int j = 1; j <= 100; ++j) {
                    XL.push_back(nodes[k - 1] + ((nodes[k] - nodes[k - 1]) * j) * 0.01);
                }
            }
        } else {
            XL = gen.Points(nodes, static_cast<std::size_t>(gen.Int(0, 200)));
        }
        const Vec before(static_cast<std::size_t>(gen.Int(0, 40)), 7.0);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", n " << n << ", nodes "
                                        << static_cast<int>(kind) << ", points " << XL.size());
        const Evaluated a = Run(ours, X, Y, B, C, D, XL, before);
        const Evaluated b = Run(plain, X, Y, B, C, D, XL, before);
        ASSERT_EQ(a.code, b.code);
        ASSERT_EQ(a.reports, b.reports);
        ASSERT_TRUE(VectorsMatch(a.YL, b.YL, 0));
        evaluated += a.code < 65 && !a.YL.empty() ? 1 : 0;
    }
    EXPECT_GT(evaluated, kTrials / 3) << "too few trials reached the evaluation";
}

// The results for shuffled points are the results for the points in order, shuffled alike
// (for pairs, each pair of neighbours is kept and the pairs are shuffled).
inline void ExpectOrderIndependent(EvaluationForm routine, bool perPair, std::uint64_t seed) {
    RandomSplineData gen(seed);
    for (int trial = 0; trial < 200; ++trial) {
        const std::size_t n = static_cast<std::size_t>(gen.Int(2, 60));
        const Vec X = gen.Nodes(RandomSplineData::NodeKind::Coincident, n);
        Vec Y = gen.Values(n);
        Vec B, C, D;
        Build(gen, &X, Y, B, C, D);
        Vec XL = gen.Points(X, 2 * static_cast<std::size_t>(gen.Int(1, 60)));
        std::sort(XL.begin(), XL.end());
        std::vector<std::size_t> order(perPair ? XL.size() / 2 : XL.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        std::shuffle(order.begin(), order.end(), std::mt19937_64(seed + trial));
        const std::size_t width = perPair ? 2 : 1;
        Vec shuffled;
        for (std::size_t i : order) {
            shuffled.insert(shuffled.end(), XL.begin() + i * width, XL.begin() + (i + 1) * width);
        }
        RecordingLibraryErrors quiet;
        Vec sorted, mixed;
        routine(&X, Y, B, C, D, XL, sorted);
        routine(&X, Y, B, C, D, shuffled, mixed);
        for (std::size_t k = 0; k < order.size(); ++k) {
            const std::size_t from = order[k] * width;
            ASSERT_TRUE(SameBits(mixed[k * width], sorted[from]))
                << "trial " << trial << ", point " << Full(XL[from]);
        }
    }
}

// Nothing to compute leaves YL alone without a report; every refusal comes before any point is
// evaluated, so YL has its new size and nothing else changed.
inline void ExpectRefusals(EvaluationForm routine, int number, bool perPair) {
    constexpr double kOld = 5.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        const char* name;
        Vec X, Y, B, C, D, XL;
        bool absent;
        int code;
    };
    std::vector<Row> rows = {
        {"no points", {0, 1}, {0, 1}, {1}, {0}, {0}, {}, false, 0},
        {"one value", {0}, {3}, {}, {}, {}, {0, 1, 2}, false, 65},
        {"no values", {}, {}, {}, {}, {}, {0, 1}, true, 65},
        {"C shorter than n - 1", {0, 1, 2}, {0, 1, 0}, {1, 1}, {0}, {0, 0}, {0.5, 1}, false, 65},
        {"X shorter than Y", {0, 1}, {0, 1, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5, 1}, false, 66},
        {"X unordered", {0, 2, 1}, {0, 1, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5, 1}, false, 66},
        {"X not a number", {0, nan, 2}, {0, 1, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5, 1}, false, 66},
    };
    if (perPair) {
        rows.push_back({"one point, of a single value", {0}, {3}, {}, {}, {}, {0.5}, false, 0});
    }
    for (const Row& row : rows) {
        const std::size_t results = Results(perPair, row.XL.size());
        Vec YL(3, kOld);
        RecordingLibraryErrors errors;
        EXPECT_EQ(routine(row.absent ? nullptr : &row.X, row.Y, row.B, row.C, row.D, row.XL, YL),
                  row.code)
            << row.name;
        Vec expected(3, kOld);
        if (results > 0) {
            expected.resize(results);
        }
        EXPECT_TRUE(VectorsMatch(YL, expected, 0)) << row.name;
        std::vector<RecordingLibraryErrors::Report> reports;
        if (row.code != 0) {
            reports.push_back({number, row.code, LibraryErrorText(row.code, number)});
        }
        EXPECT_EQ(errors.Reports(), reports) << row.name;
    }
}

}  // namespace velmora::test
