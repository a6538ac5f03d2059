/*
 * Turns the condition asked for at each end of a spline into two numbers, E[0] and E[1] for the
 * start, E[2] and E[3] for the end. The two ends are worked out independently, and `ends.rule` is
 * not looked at there. The formula for a first derivative and the check to make before it take
 * their step from the same helper, so both judge the same interval.
 */
#include "userspline/end_numbers.h"

#include <cmath>

namespace velmora {

namespace {

// The library treats steps up to this size as zero (and gives their interval no slope).
constexpr double kZeroStep = 1e-10;

double Step(const std::vector<double>* X, std::size_t k) {
    return X != nullptr ? (*X)[k + 1] - (*X)[k] : 1.0;
}

}  // namespace

std::array<double, 4> EndNumbers(const EndConditions& ends, const std::vector<double>* X,
                                 const std::vector<double>& Y) {
    std::array<double, 4> E = {0, 0, 0, 0};
    const std::size_t n = Y.size();
    switch (ends.start.kind) {
        case EndKind::Natural:
            break;
        case EndKind::SecondDerivative:
            E[1] = 2 * ends.start.value;
            break;
        case EndKind::FirstDerivative:
            // With fewer than two nodes there is no interval, and the pair stays 0, 0 as for a
            // natural end.
            if (n >= 2) {
                const double h = Step(X, 0);
                E[0] = 1;
                // With h = 2, Y going from 1 to 5 and slope 0.5: 3 * (4 / 2 - 0.5) = 4.5.
                E[1] = (6 / h) * ((Y[1] - Y[0]) / h - ends.start.value);
            }
            break;
        case EndKind::Raw:
            E[0] = ends.start.value;
            E[1] = ends.start.second;
            break;
    }
    switch (ends.end.kind) {
        case EndKind::Natural:
            break;
        case EndKind::SecondDerivative:
            E[3] = 2 * ends.end.value;
            break;
        case EndKind::FirstDerivative:
            if (n >= 2) {
                const double h = Step(X, n - 2);
                E[2] = 1;
                E[3] = (6 / h) * (ends.end.value - (Y[n - 1] - Y[n - 2]) / h);
            }
            break;
        case EndKind::Raw:
            E[2] = ends.end.value;
            E[3] = ends.end.second;
            break;
    }
    return E;
}

bool FirstDerivativeFits(const std::vector<double>* X, std::size_t n, bool atStart) {
    if (n < 2) {
        return false;
    }
    // The size of the step counts, not its sign.
    return std::fabs(Step(X, atStart ? 0 : n - 2)) > kZeroStep;
}

bool EndFits(const EndConditions& ends, const std::vector<double>* X, std::size_t n, bool atStart) {
    const EndCondition& end = atStart ? ends.start : ends.end;
    return ends.rule != EndRule::EachEnd || end.kind != EndKind::FirstDerivative ||
           FirstDerivativeFits(X, n, atStart);
}

}  // namespace velmora
