#pragma once

#include <cstddef>
#include <vector>

namespace velmora::bench {

// The part of iis3r that no reordering can shorten while keeping its bits: the forward sweep's
// dependent chain alpha_k = -lambda_k / (mu_k alpha_(k-1) + 2), beta_k = (r_k - beta_(k-1) mu_k)
// / (same), then the back substitution's chain M_k = alpha_k M_(k+1) + beta_k, each storing what
// the next pass reads. The equations (lambda, mu, r) are formed beforehand, outside the timing.
class SweepFloor {
public:
    explicit SweepFloor(const std::vector<double>& X, const std::vector<double>& Y);

    // Both chains over all nodes; returns M_0 so that nothing is optimised away.
    double Run();

private:
    std::vector<double> lambda_, mu_, r_, alpha_, beta_, M_;
};

}  // namespace velmora::bench
