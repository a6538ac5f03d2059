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

struct EndConditions {
    EndCondition start;
    EndCondition end;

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
    // The parameters a curve is drawn with, one curve each, shown together.
    std::array<bool, kParameterCount> parameters = {true, true, false};

    bool Shows(Parameter p) const { return parameters[IndexOf(p)]; }
    bool operator==(const UserSpline&) const = default;
};

}  // namespace velmora
