#pragma once

#include <gsl/gsl_spline.h>

#include <cstddef>
#include <vector>

namespace velmora::bench {

// Nodes at random increasing abscissas (steps in [0.5, 1.5]) with values near a sine; with
// `perInterval` > 0, evaluation points that fill every interval evenly and in increasing order,
// `perInterval` to an interval and ending on the last node, as the tasks' grids do (the tasks
// take 100). B, C, D hold iis3r's result; spline holds GSL's natural spline of the same nodes.
class SplineDataset {
public:
    SplineDataset(std::size_t nodes, std::size_t perInterval);
    ~SplineDataset();
    SplineDataset(const SplineDataset&) = delete;
    SplineDataset& operator=(const SplineDataset&) = delete;

    // The points of `nodes` nodes at `perInterval` points to an interval.
    static std::size_t Points(std::size_t nodes, std::size_t perInterval);

    std::size_t n;
    std::size_t per;
    std::vector<double> X, Y, B, C, D, XL, YL;
    gsl_spline* spline = nullptr;
    gsl_interp_accel* accel = nullptr;
};

// The dataset of n nodes and `perInterval` points to an interval. Small ones are kept; of the
// large ones (tens to hundreds of megabytes) only the latest, so a run that goes size by size
// holds one at a time.
SplineDataset& DatasetFor(std::size_t n, std::size_t perInterval);

}  // namespace velmora::bench
