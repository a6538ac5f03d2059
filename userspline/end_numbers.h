#pragma once

#include <array>
#include <vector>

#include "userspline/user_spline.h"

namespace velmora {

// The four end-condition numbers E of iis3r for a spline through the nodes (X[k], Y[k]) (X absent:
// X[k] = k) held as `ends` says. With h and Delta the step and the difference of the first or
// last interval:
// - natural: E[0] = E[1] = 0, or E[2] = E[3] = 0 (zero second derivative);
// - second derivative a: E[0] = 0, E[1] = 2 a; at the end E[2] = 0, E[3] = 2 a;
// - first derivative s: E[0] = 1, E[1] = (6 / h) (Delta / h - s); at the end E[2] = 1,
//   E[3] = (6 / h) (s - Delta / h): the end equation of a spline with slope s there;
// - raw: the two numbers as given.
// The first derivative needs the interval at its end: with fewer than two nodes, or an interval
// of (nearly) zero length, use FirstDerivativeFits first.
std::array<double, 4> EndNumbers(const EndConditions& ends, const std::vector<double>* X,
                                 const std::vector<double>& Y);

// Whether a first derivative can be given at each end of the nodes X (absent: unit steps): the
// interval there must be longer than the library's zero-step tolerance, since its equation
// divides by the step.
bool FirstDerivativeFits(const std::vector<double>* X, std::size_t n, bool atStart);

// Whether the end of `ends` at the start (or at the end) can be held as it says over the nodes X:
// false only for a first derivative given where FirstDerivativeFits says no. A rule's ends need
// no interval of their own.
bool EndFits(const EndConditions& ends, const std::vector<double>* X, std::size_t n, bool atStart);

}  // namespace velmora
