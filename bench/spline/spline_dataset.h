#pragma once

#include <gsl/gsl_spline.h>

#include <cstddef>
#include <vector>

namespace velmora::bench {

// Nodes at random increasing abscissas (steps in [0.5, 1.5]) with values near a sine; the
// evaluation points fill every interval evenly and in increasing order, ending on the last node,
// as the tasks' grids do. B, C, D hold iis3r's result; spline holds GSL's natural spline of the
// same nodes.
class SplineDataset {
public:
    explicit SplineDataset(std::size_t nodes);
    ~SplineDataset();
    SplineDataset(const SplineDataset&) = delete;
    SplineDataset& operator=(const SplineDataset&) = delete;

    // Points per interval as the tasks use them; the largest size takes fewer, since 100 points
    // per interval would need 16 GB for the points and their values, and so does 10^4, which
    // shows what that density costs when nothing waits for memory.
    static std::size_t PointsPerInterval(std::size_t nodes);
    static std::size_t Points(std::size_t nodes);

    std::size_t n;
    std::vector<double> X, Y, B, C, D, XL, YL;
    gsl_spline* spline = nullptr;
    gsl_interp_accel* accel = nullptr;
};

// The dataset of n nodes. Small ones are kept; of the large ones (hundreds of megabytes) only the
// latest, so a run that goes size by size holds one at a time.
SplineDataset& DatasetFor(std::size_t n);

}  // namespace velmora::bench
