#pragma once

#include <array>
#include <vector>

namespace velmora::reference {

// The spline routines written plainly, step by step in the library's stated order of operations,
// without fused passes. The library's optimised routines must agree with these bit for bit, in
// their results and in the states that errors leave behind.
void iis3r(const std::vector<double>* X, const std::vector<double>& Y,
           const std::array<double, 4>& E, std::vector<double>& B, std::vector<double>& C,
           std::vector<double>& D);

void iis4r(const std::vector<double>* X, const std::vector<double>& Y, const std::vector<double>& B,
           const std::vector<double>& C, const std::vector<double>& D,
           const std::vector<double>& XL, std::vector<double>& YL);

// The routines after iis4r, each the plain form of the operations its comment states: every
// quantity of a pass into a vector of its own, one pass after another.
int ii24r(const std::vector<double>* X, const std::vector<double>& Y, std::vector<double>& B,
          std::vector<double>& C, std::vector<double>& D);
int ii25r(const std::vector<double>* X, const std::vector<double>& Y, std::vector<double>& B,
          std::vector<double>& C, std::vector<double>& D);
// Each point placed by a search from the first interval instead of the walk.
int ii26r(const std::vector<double>* X, const std::vector<double>& Y, const std::vector<double>& B,
          const std::vector<double>& C, const std::vector<double>& D, const std::vector<double>& XL,
          std::vector<double>& YL);
int ii27r(const std::vector<double>* X, const std::vector<double>& Y, const std::vector<double>& B,
          const std::vector<double>& C, const std::vector<double>& D, const std::vector<double>& XL,
          std::vector<double>& YL);
int ii28r(const std::vector<double>* X, const std::vector<double>& Y, const std::vector<double>& B,
          const std::vector<double>& C, const std::vector<double>& D, const std::vector<double>& XL,
          std::vector<double>& YL);

}  // namespace velmora::reference
