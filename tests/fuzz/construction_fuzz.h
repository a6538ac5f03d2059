#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "spline/spline.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/spline_fuzz_input.h"

namespace velmora::fuzz {

// One fuzz input for a construction after iis3r (ii24r, ii25r), with every length the input's
// choice. Beyond the sanitizers' checks: the outputs resized to n - 1; at most one report, the one
// the input calls for (too few values, X short or unordered, and for the periodic construction
// ends that differ by more than 1e-10), with the code returned and nothing written; the span form
// giving the same bits and the same report, and refusing outputs too short untouched; an absent X
// giving what the explicit nodes 0, 1, 2, ... give; and on moderate data a spline through the
// nodes to the rounding of its terms.
struct ConstructionForms {
    int routine;
    bool periodic;
    int (*vector)(const std::vector<double>*, const std::vector<double>&, std::vector<double>&,
                  std::vector<double>&, std::vector<double>&);
    int (*span)(std::span<const double>, std::span<const double>, std::span<double>,
                std::span<double>, std::span<double>);
    int (*unit)(std::span<const double>, std::span<double>, std::span<double>, std::span<double>);
};

struct Built {
    int code;
    int reports;
    std::vector<double> B, C, D;
};

inline Built BuildVectors(const ConstructionForms& f, const std::vector<double>* X,
                          const std::vector<double>& Y, std::size_t prior) {
    Built b{0, 0, std::vector<double>(prior, kSentinel), std::vector<double>(prior, kSentinel),
            std::vector<double>(prior, kSentinel)};
    ClearReports();
    b.code = f.vector(X, Y, b.B, b.C, b.D);
    b.reports = Recorded().count;
    return b;
}

// The code the input calls for, from the checks in their order.
inline int ExpectedConstructionCode(const ConstructionForms& f, const FuzzedNodes& x,
                                    const std::vector<double>& Y) {
    const std::size_t n = Y.size();
    if (n < 2) {
        return 65;
    }
    if (x.Short(n) || !OrderedNodes(x.Nodes(n))) {
        return 66;
    }
    if (f.periodic && !(std::fabs(Y[n - 1] - Y[0]) <= 1e-10)) {
        return 67;
    }
    return 0;
}

// Moderate data: values of at most 1e6 and, unless 0, at least 1e-200 (so that no term falls
// among the subnormal numbers and their coarser rounding), on steps from 1e-6 to 1e6, so that no
// step falls under the 1e-10 guard (which gives up the interpolation on purpose).
inline bool Moderate(const std::vector<double>& nodes, const std::vector<double>& Y) {
    for (std::size_t k = 0; k < Y.size(); ++k) {
        const double size = std::fabs(Y[k]);
        if (!(size <= 1e6) || (size != 0 && size < 1e-200)) {
            return false;
        }
        const double h = k + 1 < nodes.size() ? nodes[k + 1] - nodes[k] : 1.0;
        if (!(h >= 1e-6 && h <= 1e6)) {
            return false;
        }
    }
    return nodes.size() == Y.size();
}

inline void FuzzConstruction(const ConstructionForms& f, const std::uint8_t* data,
                             std::size_t size) {
    constexpr std::size_t kMaxNodes = 40;
    RecordReports();
    FuzzedDataProvider in(data, size);
    const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, kMaxNodes);
    const FuzzedNodes x = ConsumeNodes(in, n);
    std::vector<double> Y = AnyDoubles(in, n);
    if (n > 0 && in.ConsumeBool()) {
        // Closed, or nearly: on the tolerance, or just beyond it.
        Y.back() = Y.front() + in.PickValueInArray({0.0, 1e-10, -1e-10, 2e-10, 1e-300});
    }
    Y = Exact(Y);
    const std::size_t prior = in.ConsumeIntegralInRange<std::size_t>(0, kMaxPriorSize);
    const std::size_t intervals = n >= 1 ? n - 1 : 0;

    const Built built = BuildVectors(f, x.given(), Y, prior);
    const int expected = ExpectedConstructionCode(f, x, Y);
    Require(
        built.B.size() == intervals && built.C.size() == intervals && built.D.size() == intervals,
        "the construction resizes B, C and D to n - 1");
    Require(built.code == expected, "the construction returns the code the input calls for");
    Require(expected == 0 ? built.reports == 0 : Says(f.routine, expected),
            "the construction reports exactly what the input calls for");
    if (expected != 0) {
        for (const std::vector<double>* v : {&built.B, &built.C, &built.D}) {
            for (std::size_t k = 0; k < v->size(); ++k) {
                Require(k < prior ? SameBits((*v)[k], kSentinel) : SameBits((*v)[k], 0.0),
                        "a refused construction writes nothing");
            }
        }
    }

    // The span form on outputs of the exact size, or of a size the input chooses.
    const std::size_t spanSize = in.ConsumeBool() ? intervals : Length(in, intervals, true);
    std::vector<double> B(spanSize, kSentinel), C(spanSize, kSentinel), D(spanSize, kSentinel);
    ClearReports();
    const int code = x.mode == Abscissas::Absent ? f.unit(Y, B, C, D) : f.span(x.X, Y, B, C, D);
    if (n >= 2 && spanSize < intervals) {
        Require(code == 65 && Says(f.routine, 65) && AllSentinels(B, spanSize) &&
                    AllSentinels(C, spanSize) && AllSentinels(D, spanSize),
                "the span form refuses outputs too short untouched");
    } else {
        Require(code == built.code && Recorded().count == built.reports,
                "the span form reports as the vector form does");
        B.resize(intervals);
        C.resize(intervals);
        D.resize(intervals);
        if (expected == 0) {
            Require(SameVectors(B, built.B) && SameVectors(C, built.C) && SameVectors(D, built.D),
                    "the span form gives the vector form's bits");
        }
    }

    const std::vector<double> nodes = x.Nodes(n);
    if (x.mode == Abscissas::Absent) {
        const Built given = BuildVectors(f, &nodes, Y, prior);
        Require(given.code == built.code && SameVectors(given.B, built.B) &&
                    SameVectors(given.C, built.C) && SameVectors(given.D, built.D),
                "an absent X equals the explicit nodes 0, 1, 2, ...");
    }

    // The interpolation condition holds by the construction of B, whatever the conditioning:
    // only the rounding of the terms can move the right end off the node.
    if (expected == 0 && Moderate(nodes, Y)) {
        for (std::size_t k = 0; k < intervals; ++k) {
            const double h = nodes[k + 1] - nodes[k];
            const double b = built.B[k] * h, c = built.C[k] * h * h, d = built.D[k] * h * h * h;
            const double end = ((built.D[k] * h + built.C[k]) * h + built.B[k]) * h + Y[k];
            const double terms =
                std::fabs(Y[k]) + std::fabs(b) + std::fabs(c) + std::fabs(d) + std::fabs(Y[k + 1]);
            Require(std::fabs(end - Y[k + 1]) <= 1e-10 * terms || !std::isfinite(terms),
                    "on finite data the spline passes through the nodes");
        }
    }
}

}  // namespace velmora::fuzz
