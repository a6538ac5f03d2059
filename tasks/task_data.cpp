#include "tasks/task_data.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "spline/spline.h"
#include "tasks/curve_grid.h"

namespace velmora {

const double TwoPi = 3.141592653589793 + 3.141592653589793;

namespace {

constexpr std::size_t kTask0Nodes = 5;
constexpr std::size_t kTask0Points = 41;
constexpr double kTask0Step = 0.1;

constexpr int kCircleSteps = 10;
constexpr double kNinth = 0.1111111111111111;

// Coefficients of one spline as iis3r returns them.
struct Coefficients {
    std::vector<double> B, C, D;
};

// Working storage of Tasks 1 to 4, reused from task to task.
struct CurveWork {
    std::array<double, 4> E{1, 0, 1, 0};
    std::vector<double> U, R, S;
    Coefficients xUniform, yUniform, xChord, yChord;
};

// The six vectors of one plane-curve task.
struct CurveTask {
    std::vector<double>& x;
    std::vector<double>& y;
    std::vector<double>& xUniform;
    std::vector<double>& yUniform;
    std::vector<double>& xChord;
    std::vector<double>& yChord;
};

// Both coordinates as splines of the uniform parameter (node k at t = k) and of the accumulated
// chord length, each evaluated on its grid.
void ComputeCurve(const CurveTask& task, CurveWork& work) {
    UniformGrid(task.x.size(), work.U);
    ChordLengths(task.x, task.y, work.R);
    ChordGrid(work.R, work.S);

    iis3r(nullptr, task.x, work.E, work.xUniform.B, work.xUniform.C, work.xUniform.D);
    iis3r(nullptr, task.y, work.E, work.yUniform.B, work.yUniform.C, work.yUniform.D);
    iis4r(nullptr, task.x, work.xUniform.B, work.xUniform.C, work.xUniform.D, work.U,
          task.xUniform);
    iis4r(nullptr, task.y, work.yUniform.B, work.yUniform.C, work.yUniform.D, work.U,
          task.yUniform);

    iis3r(&work.R, task.x, work.E, work.xChord.B, work.xChord.C, work.xChord.D);
    iis3r(&work.R, task.y, work.E, work.yChord.B, work.yChord.C, work.yChord.D);
    iis4r(&work.R, task.x, work.xChord.B, work.xChord.C, work.xChord.D, work.S, task.xChord);
    iis4r(&work.R, task.y, work.yChord.B, work.yChord.C, work.yChord.D, work.S, task.yChord);
}

void AppendCirclePoint(double phi, std::vector<double>& x, std::vector<double>& y) {
    x.push_back(std::cos(phi));
    y.push_back(std::sin(phi));
}

void AppendCopyOfLast(std::vector<double>& x, std::vector<double>& y) {
    x.push_back(x.back());
    y.push_back(y.back());
}

double CircleAngle(int g) {
    return (g * TwoPi) * kNinth;
}

double CircleStep() {
    return TwoPi * kNinth;
}

// Points on the unit circle every 40 degrees, with a point inserted after 120 and 240 degrees;
// with bRepeat200 the point at 200 degrees is given twice.
void FillCircle(bool bRepeat200, std::vector<double>& x, std::vector<double>& y) {
    for (int g = 0; g < kCircleSteps; ++g) {
        const double phi = CircleAngle(g);
        AppendCirclePoint(phi, x, y);
        if (g == 3) {
            AppendCirclePoint(phi + CircleStep() * 0.2, x, y);
        }
        if (bRepeat200 && g == 5) {
            AppendCopyOfLast(x, y);
        }
        if (g == 6) {
            AppendCirclePoint(phi + CircleStep() * 0.1, x, y);
        }
    }
}

// As the circle of Task 2 without the point after 240 degrees, and with 200 degrees given twice
// between two points 0.4 degrees away from it.
void FillCircleWithCluster(std::vector<double>& x, std::vector<double>& y) {
    constexpr std::size_t kClusterAt = 6;
    const double delta = CircleStep() * 0.01;
    for (int g = 0; g < kCircleSteps; ++g) {
        const double phi = CircleAngle(g);
        if (g == 3) {
            AppendCirclePoint(phi, x, y);
            AppendCirclePoint(CircleStep() * 0.2 + phi, x, y);
        } else if (x.size() == kClusterAt) {
            AppendCirclePoint(phi - delta, x, y);
            AppendCirclePoint(phi, x, y);
            AppendCopyOfLast(x, y);
            AppendCirclePoint(phi + delta, x, y);
        } else {
            AppendCirclePoint(phi, x, y);
        }
    }
}

void FillPolyline(std::vector<double>& x, std::vector<double>& y) {
    static constexpr std::array<double, 18> kX = {0,   1,   2.2, 3, 3.7, 3.8,   6.4, 8.2, 9.5,
                                                  8.6, 8.6, 7,   6, 6.5, 12.65, 13,  13,  14};
    static constexpr std::array<double, 18> kY = {0,   1.2, 2.6, 3.4, 4.2,  4.175, 3.9, 3.7, 3,
                                                  2.4, 0.8, 0,   0,   -1.5, 2.4,   2.6, 1,   1};
    x.resize(kX.size());
    y.resize(kY.size());
    for (std::size_t k = 0; k < kX.size(); ++k) {
        x[k] = kX[k];
        y[k] = kY[k];
    }
}

}  // namespace

void TaskData::Compute() {
    y0.resize(kTask0Nodes);
    x0Eval.resize(kTask0Points);
    for (std::size_t i = 0; i < kTask0Points; ++i) {
        x0Eval[i] = static_cast<double>(i) * kTask0Step;
    }
    for (std::size_t i = 0; i < kTask0Nodes; ++i) {
        const double t = static_cast<double>(i);
        y0[i] = t * ((t - 3.0) * (t + 1.0)) + 5.0;
    }
    // First-derivative end conditions for the unit steps of Task 0: slope -6 at x = 0 and 34 at
    // x = 4 (deliberately not the slopes of the cubic whose values the nodes hold).
    const std::array<double, 4> E = {1.0, (y0[1] - y0[0] + 6.0) * 6.0, 1.0,
                                     (34.0 - (y0[4] - y0[3])) * 6.0};
    iis3r(nullptr, y0, E, b0, c0, d0);
    iis4r(nullptr, y0, b0, c0, d0, x0Eval, y0Eval);

    CurveWork work;
    FillPolyline(x1, y1);
    ComputeCurve({x1, y1, x1Uniform, y1Uniform, x1Chord, y1Chord}, work);
    FillCircle(false, x2, y2);
    ComputeCurve({x2, y2, x2Uniform, y2Uniform, x2Chord, y2Chord}, work);
    FillCircle(true, x3, y3);
    ComputeCurve({x3, y3, x3Uniform, y3Uniform, x3Chord, y3Chord}, work);
    FillCircleWithCluster(x4, y4);
    ComputeCurve({x4, y4, x4Uniform, y4Uniform, x4Chord, y4Chord}, work);
}

}  // namespace velmora
