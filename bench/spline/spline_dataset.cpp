/*
 * Makes reproducible spline inputs and holds on to them between calls. The constructor draws the
 * nodes, lays the evaluation points over them, then fits the same nodes with iis3r and with GSL.
 * DatasetFor returns references to datasets that its function statics own, building one when the
 * requested pair of sizes is not held.
 */
#include "spline_dataset.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <utility>

#include "spline/spline.h"

namespace velmora::bench {

namespace {

constexpr std::size_t kKeptUpTo = 100001;
constexpr std::array<double, 4> kNaturalEnds = {0, 0, 0, 0};

}  // namespace

std::size_t SplineDataset::Points(std::size_t nodes, std::size_t perInterval) {
    return perInterval == 0 || nodes == 0 ? 0 : 1 + perInterval * (nodes - 1);
}

SplineDataset::SplineDataset(std::size_t nodes, std::size_t perInterval)
    : n(nodes), per(perInterval) {
    // Seeded with the node count, so the nodes repeat from run to run and do not depend on
    // perInterval.
    std::mt19937_64 rng(n);
    std::uniform_real_distribution<double> step(0.5, 1.5);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    X.resize(n);
    Y.resize(n);
    double x = 0;
    for (std::size_t k = 0; k < n; ++k) {
        X[k] = x;
        Y[k] = std::sin(x) + 0.1 * value(rng);
        x += step(rng);
    }
    if (per > 0) {
        XL.reserve(Points(n, per));
        XL.push_back(X[0]);
        for (std::size_t k = 1; k < n; ++k) {
            for (std::size_t j = 1; j <= per; ++j) {
                XL.push_back(X[k - 1] + ((X[k] - X[k - 1]) * static_cast<double>(j)) /
                                            static_cast<double>(per));
            }
            // Rounding in the sum above could miss the node, so the interval's last point is set
            // to it exactly.
            XL.back() = X[k];
        }
        YL.resize(XL.size());
    }
    iis3r(&X, Y, kNaturalEnds, B, C, D);
    spline = gsl_spline_alloc(gsl_interp_cspline, n);
    accel = gsl_interp_accel_alloc();
    gsl_spline_init(spline, X.data(), Y.data(), n);
}

SplineDataset::~SplineDataset() {
    gsl_interp_accel_free(accel);
    gsl_spline_free(spline);
}

SplineDataset& DatasetFor(std::size_t n, std::size_t perInterval) {
    static std::map<std::pair<std::size_t, std::size_t>, std::unique_ptr<SplineDataset>> kept;
    static std::unique_ptr<SplineDataset> large;
    // 100001 nodes at 10 points an interval make 1000001 points and are kept; at 100 they make
    // 10000001 and use the single slot.
    if (n <= kKeptUpTo && SplineDataset::Points(n, perInterval) <= 10 * kKeptUpTo) {
        std::unique_ptr<SplineDataset>& d = kept[{n, perInterval}];
        if (!d) {
            d = std::make_unique<SplineDataset>(n, perInterval);
        }
        return *d;
    }
    if (!large || large->n != n || large->per != perInterval) {
        // Freed first so that two large datasets are not in memory together; references to the old
        // one end here.
        large.reset();
        large = std::make_unique<SplineDataset>(n, perInterval);
    }
    return *large;
}

}  // namespace velmora::bench
