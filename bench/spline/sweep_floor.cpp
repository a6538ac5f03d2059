/*
 * Runs the two dependent passes of a tridiagonal solve as a timing floor. The constructor forms
 * the coefficients once, and Run can be repeated because it overwrites only its own results.
 */
#include "sweep_floor.h"

namespace velmora::bench {

SweepFloor::SweepFloor(const std::vector<double>& X, const std::vector<double>& Y)
    : lambda_(X.size()),
      mu_(X.size()),
      r_(X.size()),
      alpha_(X.size()),
      beta_(X.size()),
      M_(X.size()) {
    for (std::size_t k = 1; k + 1 < X.size(); ++k) {
        const double hPrev = X[k] - X[k - 1];
        const double h = X[k + 1] - X[k];
        const double s = hPrev + h;
        // The two weights sum to 1: X = 0, 1, 3 gives lambda 2/3 and mu 1/3.
        lambda_[k] = h / s;
        mu_[k] = 1 - lambda_[k];
        r_[k] = ((Y[k + 1] - Y[k]) / h - (Y[k] - Y[k - 1]) / hPrev) * 6 / s;
    }
}

double SweepFloor::Run() {
    const std::size_t n = M_.size();
    double alpha = 0;
    double beta = 0;
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const double p = mu_[k] * alpha + 2;
        alpha = -lambda_[k] / p;
        beta = (r_[k] - beta * mu_[k]) / p;
        alpha_[k] = alpha;
        beta_[k] = beta;
    }
    double m = beta / (alpha + 2);
    // The test lowers k before the body, so the passes go from n - 2 down to 0.
    for (std::size_t k = n - 1; k-- > 0;) {
        m = alpha_[k] * m + beta_[k];
        M_[k] = m;
    }
    return m;
}

}  // namespace velmora::bench
