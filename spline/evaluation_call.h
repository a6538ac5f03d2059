#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "spline/point_walk.h"
#include "spline/routine_report.h"
#include "spline/spline_nodes.h"

namespace velmora::spline_detail {

// The forms of the evaluating routines after iis4r, around one evaluation that writes `results`
// values from the m points: `evaluate(nodes, pieces, n, XL, m, YL)` is called with GivenNodes or
// UnitNodes, n >= 2, coefficients for n - 1 intervals, and returns its range flags. With no
// result to compute nothing is done and nothing reported. Bad input is reported before any point
// is evaluated: fewer than two values, coefficients for fewer intervals or room for fewer results
// (code 65), X unordered or shorter than Y (66); points beyond the nodes after all are evaluated,
// above the last (2) before below the first (1).
constexpr int kBelowFirstNode = 1;
constexpr int kAboveLastNode = 2;
constexpr int kTooFewValues = 65;
constexpr int kUnorderedAbscissas = 66;

template <class Evaluate>
int EvaluateSpans(int routine, const std::span<const double>* X, std::span<const double> Y,
                  std::span<const double> B, std::span<const double> C, std::span<const double> D,
                  std::span<const double> XL, std::span<double> YL, std::size_t results,
                  Evaluate evaluate) {
    if (results == 0) {
        return 0;
    }
    const std::size_t n = Y.size();
    if (YL.size() < results || n < 2 || B.size() < n - 1 || C.size() < n - 1 || D.size() < n - 1) {
        return Reported(kTooFewValues, routine);
    }
    const Pieces s{Y.data(), B.data(), C.data(), D.data()};
    RangeFlags flags;
    if (X != nullptr) {
        const GivenNodes x{X->data()};
        if (X->size() < n || !Ordered(x, n)) {
            return Reported(kUnorderedAbscissas, routine);
        }
        flags = evaluate(x, s, n, XL.data(), XL.size(), YL.data());
    } else {
        flags = evaluate(UnitNodes{}, s, n, XL.data(), XL.size(), YL.data());
    }
    if (flags.above) {
        return Reported(kAboveLastNode, routine);
    }
    return flags.below ? Reported(kBelowFirstNode, routine) : 0;
}

// The vector form: YL is resized to the number of results first, when there are any.
template <class Evaluate>
int EvaluateVectors(int routine, const std::vector<double>* X, const std::vector<double>& Y,
                    const std::vector<double>& B, const std::vector<double>& C,
                    const std::vector<double>& D, const std::vector<double>& XL,
                    std::vector<double>& YL, std::size_t results, Evaluate evaluate) {
    if (results == 0) {
        return 0;
    }
    YL.resize(results);
    const std::span<const double> given =
        X != nullptr ? std::span<const double>(*X) : std::span<const double>();
    return EvaluateSpans(routine, X != nullptr ? &given : nullptr, Y, B, C, D, XL, YL, results,
                         evaluate);
}

}  // namespace velmora::spline_detail
