#pragma once

#include <vector>

namespace velmora {

// pi + pi, pi being the double nearest to it.
extern const double TwoPi;

// Nodes and results of the five demonstration tasks, filled once by Compute and read-only
// afterwards: the charts keep pointers to these vectors.
class TaskData {
public:
    TaskData() = default;
    virtual ~TaskData() = default;

    void Compute();

    // Task 0: y(x) at the nodes 0 ... 4.
    std::vector<double> y0, b0, c0, d0, x0Eval, y0Eval;
    // Tasks 1 to 4: plane curves, under the uniform and the chord-length parameter.
    std::vector<double> x1, y1, x1Uniform, y1Uniform, x1Chord, y1Chord;
    std::vector<double> x2, y2, x2Uniform, y2Uniform, x2Chord, y2Chord;
    std::vector<double> x3, y3, x3Uniform, y3Uniform, x3Chord, y3Chord;
    std::vector<double> x4, y4, x4Uniform, y4Uniform, x4Chord, y4Chord;
};

}  // namespace velmora
