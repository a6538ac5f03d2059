#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace velmora {

// A function y(x) through the nodes, or a plane curve x(t), y(t) through them.
enum class SplineKind { Function, Curve };

// How one end of a spline is held. The values belong to the kind:
// - Natural: the second derivative is zero there (no values);
// - SecondDerivative, FirstDerivative: `value` is the derivative given;
// - Raw: `value` and `second` are the two numbers of the library's end equation, E[0] and E[1]
//   at the start (2 M_0 + E[0] M_1 = E[1]), E[2] and E[3] at the end
//   (E[2] M_(n-2) + 2 M_(n-1) = E[3]), M being the second derivatives at the nodes.
enum class EndKind { Natural, SecondDerivative, FirstDerivative, Raw };

struct EndCondition {
    EndKind kind = EndKind::Natural;
    double value = 0;
    double second = 0;

    bool operator==(const EndCondition&) const = default;
};

// How the two ends of a spline are held together:
// - EachEnd: each by a condition of its own (start and end below);
// - NotAKnot: the first two and the last two intervals each carry one cubic;
// - Periodic: value, slope and curvature at the last node continue those at the first, which
//   needs the first and last values equal (a function's only: a curve is closed as a whole).
enum class EndRule { EachEnd, NotAKnot, Periodic };

struct EndConditions {
    // The ends' own conditions; used with EachEnd only.
    EndCondition start;
    EndCondition end;
    EndRule rule = EndRule::EachEnd;

    bool operator==(const EndConditions&) const = default;
};

// The parameters a curve can be drawn with, in the order their curves are drawn.
enum class Parameter { Uniform, Chord, Centripetal };
constexpr std::size_t kParameterCount = 3;
constexpr std::array<Parameter, kParameterCount> kParameters = {
    Parameter::Uniform, Parameter::Chord, Parameter::Centripetal};

constexpr std::size_t IndexOf(Parameter p) {
    return static_cast<std::size_t>(p);
}

// More nodes than this are refused: a file of them is a mistake, not a spline to look at.
constexpr std::size_t kMaxUserNodes = 2000000;

// A spline of the user's own: its nodes and how it is built. It holds what the user chose; the
// numbers it leads to are UserSplinePlot's.
struct UserSpline {
    SplineKind kind = SplineKind::Function;
    std::vector<double> x;
    std::vector<double> y;
    // The ends of y(x) for a function, of y(t) for a curve.
    EndConditions yEnds;
    // The ends of x(t); a curve's only.
    EndConditions xEnds;
    // Whether a curve returns to its first node after its last, smoothly: both coordinates are
    // then periodic, and the ends above are not used. A curve's only.
    bool closed = false;
    // The parameters a curve is drawn with, one curve each, shown together.
    std::array<bool, kParameterCount> parameters = {true, true, false};

    bool Shows(Parameter p) const { return parameters[IndexOf(p)]; }
    bool operator==(const UserSpline&) const = default;
};

}  // namespace velmora
