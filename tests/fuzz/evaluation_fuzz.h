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

// One fuzz input for an evaluating routine after iis4r (ii26r, ii27r, ii28r): any node count,
// abscissas, values, coefficients (built by a construction, or the input's own) and points, every
// length the input's choice. Beyond the sanitizers' checks: the number of results as promised, or
// YL untouched when there is nothing to compute; at most one report, the refusals of short or
// unordered input with nothing evaluated, and otherwise exactly the range warning the points call
// for (computed here from the points themselves); the code returned; the span form giving the
// same bits and report; reversed points giving the results reversed (for integrals, reversed and
// negated); and an absent X giving what the explicit nodes 0, 1, 2, ... give.
struct EvaluationForms {
    using Vec = std::vector<double>;
    using In = std::span<const double>;
    int routine;
    bool perPair;
    int (*vector)(const Vec*, const Vec&, const Vec&, const Vec&, const Vec&, const Vec&, Vec&);
    int (*span)(In, In, In, In, In, In, std::span<double>);
    int (*unit)(In, In, In, In, In, std::span<double>);
    std::size_t Results(std::size_t points) const {
        return perPair ? (points < 2 ? 0 : points - 1) : points;
    }
};

struct Evaluated {
    int code;
    int reports;
    std::vector<double> YL;
};

inline Evaluated EvaluateVectors(const EvaluationForms& f, const std::vector<double>* X,
                                 const std::vector<double>& Y, const std::vector<double>& B,
                                 const std::vector<double>& C, const std::vector<double>& D,
                                 const std::vector<double>& XL, std::size_t prior) {
    Evaluated e{0, 0, std::vector<double>(prior, kSentinel)};
    ClearReports();
    e.code = f.vector(X, Y, B, C, D, XL, e.YL);
    e.reports = Recorded().count;
    return e;
}

// The range warning the points call for: some above the last node (2), else some below the first
// (1), where a point is below x_0 unless p - x_0 >= 0 and above x_(n-1) when p - x_(n-1) > 0.
inline int RangeCode(const std::vector<double>& nodes, const std::vector<double>& XL) {
    bool below = false;
    bool above = false;
    for (double p : XL) {
        below = below || !(p - nodes.front() >= 0);
        above = above || p - nodes.back() > 0;
    }
    return above ? 2 : below ? 1 : 0;
}

inline void FuzzEvaluation(const EvaluationForms& f, const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kMaxNodes = 40;
    constexpr std::size_t kMaxPoints = 64;
    RecordReports();
    FuzzedDataProvider in(data, size);
    const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, kMaxNodes);
    const FuzzedNodes x = ConsumeNodes(in, n);
    std::vector<double> Y = AnyDoubles(in, n);
    const std::size_t intervals = n >= 1 ? n - 1 : 0;
    std::vector<double> B, C, D;
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
            iis3r(x.given(), Y, {0, 0, 0, 0}, B, C, D);
            break;
        case 1:
            ii25r(x.given(), Y, B, C, D);
            break;
        case 2:
            if (n > 0) {
                Y.back() = Y.front();
            }
            ii24r(x.given(), Y, B, C, D);
            break;
        default:
            B = AnyDoubles(in, Length(in, intervals, true));
            C = AnyDoubles(in, Length(in, intervals, true));
            D = AnyDoubles(in, Length(in, intervals, true));
            break;
    }
    Y = Exact(Y);
    B = Exact(B);
    C = Exact(C);
    D = Exact(D);
    const std::vector<double> nodes = x.Nodes(n);
    const std::vector<double> XL = Exact(Points(in, nodes, kMaxPoints));
    const std::size_t prior = in.ConsumeIntegralInRange<std::size_t>(0, kMaxPriorSize);
    const std::size_t results = f.Results(XL.size());
    const bool shortCoefficients =
        B.size() < intervals || C.size() < intervals || D.size() < intervals;

    const Evaluated e = EvaluateVectors(f, x.given(), Y, B, C, D, XL, prior);
    int expected = 0;
    if (results == 0) {
        Require(e.YL.size() == prior && e.reports == 0 && e.code == 0,
                "nothing to compute leaves YL alone without a report");
        return;
    }
    Require(e.YL.size() == results, "YL holds one value per result");
    if (n < 2 || shortCoefficients) {
        expected = 65;
    } else if (x.Short(n) || !OrderedNodes(nodes)) {
        expected = 66;
    } else {
        expected = RangeCode(nodes, XL);
    }
    Require(e.code == expected, "the evaluation returns the code the input calls for");
    Require(expected == 0 ? e.reports == 0 : Says(f.routine, expected),
            "the evaluation reports exactly what the input calls for");
    if (expected >= 65) {
        Require(AllSentinels(e.YL, prior), "refused input evaluates no point");
    }

    std::vector<double> YL(results, kSentinel);
    ClearReports();
    const int code =
        x.mode == Abscissas::Absent ? f.unit(Y, B, C, D, XL, YL) : f.span(x.X, Y, B, C, D, XL, YL);
    Require(code == e.code && Recorded().count == e.reports,
            "the span form reports as the vector form does");
    if (expected < 65) {
        Require(SameVectors(YL, e.YL), "the span form gives the vector form's bits");
        std::vector<double> reversed(XL.rbegin(), XL.rend());
        const Evaluated back = EvaluateVectors(f, x.given(), Y, B, C, D, Exact(reversed), 0);
        Require(back.code == e.code && back.YL.size() == e.YL.size(),
                "reversed points give as many results and the same report");
        for (std::size_t i = 0; i < e.YL.size(); ++i) {
            const double forth = e.YL[e.YL.size() - 1 - i];
            // An integral over no length is 0 both ways round, not -0 one way.
            const double expected = f.perPair ? -forth : forth;
            Require(SameBits(back.YL[i], expected) || back.YL[i] == expected ||
                        (std::isnan(back.YL[i]) && std::isnan(expected)),
                    "each result depends on its own points alone");
        }
    }
    if (x.mode == Abscissas::Absent) {
        const Evaluated given = EvaluateVectors(f, &nodes, Y, B, C, D, XL, prior);
        Require(given.code == e.code && SameVectors(given.YL, e.YL),
                "an absent X equals the explicit nodes 0, 1, 2, ...");
    }
}

}  // namespace velmora::fuzz
