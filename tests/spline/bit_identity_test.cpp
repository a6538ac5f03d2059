// The library's routines against the plain step-by-step reference: identical bits in every output
// and the same messages, for random data that visits every path, including the partial states
// that errors leave.
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_message_box.h"
#include "reference_spline.h"
#include "spline/spline.h"
#include "tests/support/spline_test_support.h"

namespace velmora {
namespace {

using test::VectorsMatch;
using Vec = std::vector<double>;

constexpr int kTrials = 3000;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

enum class Nodes { Absent, Increasing, Coincident, Tiny, Decreasing, NotANumber, Short, Count };

class Generator {
public:
    explicit Generator(std::uint64_t seed) : rng_(seed) {}

    std::size_t Size() {
        const int kind = Int(0, 9);
        return static_cast<std::size_t>(kind == 0  ? Int(0, 3)
                                        : kind < 8 ? Int(2, 40)
                                                   : Int(100, 3000));
    }

    Vec Nodes(Nodes mode, std::size_t n) {
        Vec X;
        double x = Real(-10, 10);
        for (std::size_t k = 0; k < n; ++k) {
            X.push_back(x);
            const int pick = Int(0, 9);
            if (mode == Nodes::Coincident && pick < 2) {
                continue;
            }
            x += mode == Nodes::Tiny && pick < 2 ? Real(0, 2e-10) : Real(0.001, 3);
        }
        if (n > 0 && mode == Nodes::Decreasing) {
            const std::size_t at = static_cast<std::size_t>(Int(0, static_cast<int>(n) - 1));
            X[at] -= Real(0.1, 20);
        }
        if (n > 0 && mode == Nodes::NotANumber) {
            X[static_cast<std::size_t>(Int(0, static_cast<int>(n) - 1))] = kNaN;
        }
        if (n > 0 && mode == Nodes::Short) {
            X.resize(static_cast<std::size_t>(Int(0, static_cast<int>(n) - 1)));
        }
        return X;
    }

    Vec Values(std::size_t n) {
        Vec v;
        for (std::size_t k = 0; k < n; ++k) {
            v.push_back(Real(-100, 100));
        }
        return v;
    }

    std::array<double, 4> Ends() {
        switch (Int(0, 2)) {
            case 0:
                return {0, Real(-5, 5), 0, Real(-5, 5)};
            case 1:
                return {1, Real(-50, 50), 1, Real(-50, 50)};
            default:
                return {Real(-3, 3), Real(-50, 50), Real(-3, 3), Real(-50, 50)};
        }
    }

    // Points as the tasks produce them, or shuffled, with some outside the nodes, some exactly
    // on them and the odd not-a-number.
    Vec Points(const Vec* X, std::size_t n) {
        const auto node = [&](std::size_t k) {
            return X != nullptr && k < X->size() ? (*X)[k] : static_cast<double>(k);
        };
        Vec XL;
        if (n >= 2 && Int(0, 1) == 0) {
            XL.push_back(node(0));
            for (std::size_t k = 1; k < n; ++k) {
                for (int j = 1; j <= 100; ++j) {
                    XL.push_back(node(k - 1) + ((node(k) - node(k - 1)) * j) * 0.01);
                }
            }
            return XL;
        }
        const double low = node(0) - 2;
        const double high = (n > 0 ? node(n - 1) : 0) + 2;
        const std::size_t m = static_cast<std::size_t>(Int(0, 300));
        for (std::size_t i = 0; i < m; ++i) {
            const int pick = Int(0, 49);
            XL.push_back(pick == 0 ? kNaN
                         : pick < 10 && n > 0
                             ? node(static_cast<std::size_t>(Int(0, static_cast<int>(n) - 1)))
                             : Real(low, high));
        }
        return XL;
    }

    Vec Garbage() {
        Vec v(static_cast<std::size_t>(Int(0, 50)));
        for (double& e : v) {
            e = Real(-1e3, 1e3);
        }
        return v;
    }

    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    double Real(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(rng_);
    }

private:
    std::mt19937_64 rng_;
};

struct Outputs {
    Vec B, C, D;
    std::vector<std::string> texts;
};

using Construction = void (*)(const Vec*, const Vec&, const std::array<double, 4>&, Vec&, Vec&,
                              Vec&);
using Evaluation = void (*)(const Vec*, const Vec&, const Vec&, const Vec&, const Vec&, const Vec&,
                            Vec&);

// One construction into B, C and D that held `before`, with the messages it showed.
Outputs Built(Construction construct, const Vec* X, const Vec& Y, const std::array<double, 4>& E,
              const Vec& before) {
    Outputs out{before, before, before, {}};
    RecordingMessageBox box;
    construct(X, Y, E, out.B, out.C, out.D);
    out.texts = box.Texts();
    return out;
}

struct Evaluated {
    Vec YL;
    std::vector<std::string> texts;
};

// One evaluation of the coefficients `s` into a YL that held `before`, with its messages.
Evaluated EvaluatedBy(Evaluation evaluate, const Vec* X, const Vec& Y, const Outputs& s,
                      const Vec& XL, const Vec& before) {
    Evaluated out{before, {}};
    RecordingMessageBox box;
    evaluate(X, Y, s.B, s.C, s.D, XL, out.YL);
    out.texts = box.Texts();
    return out;
}

// Identical bits in B, C, D and the same messages.
::testing::AssertionResult Same(const Outputs& ours, const Outputs& plain) {
    for (const auto& [name, a, b] :
         {std::tuple{"B", &ours.B, &plain.B}, {"C", &ours.C, &plain.C}, {"D", &ours.D, &plain.D}}) {
        if (auto match = VectorsMatch(*a, *b, 0); !match) {
            return match << " in " << name;
        }
    }
    if (ours.texts != plain.texts) {
        return ::testing::AssertionFailure()
               << ours.texts.size() << " messages against " << plain.texts.size();
    }
    return ::testing::AssertionSuccess();
}

// Identical bits in YL and the same messages.
::testing::AssertionResult Same(const Evaluated& ours, const Evaluated& plain) {
    if (auto match = VectorsMatch(ours.YL, plain.YL, 0); !match) {
        return match << " in YL";
    }
    if (ours.texts != plain.texts) {
        return ::testing::AssertionFailure() << "messages differ";
    }
    return ::testing::AssertionSuccess();
}

// Both constructions from the same earlier contents.
::testing::AssertionResult BuildsMatch(const Vec* X, const Vec& Y, const std::array<double, 4>& E,
                                       const Vec& before) {
    return Same(Built(iis3r, X, Y, E, before), Built(reference::iis3r, X, Y, E, before));
}

// Both evaluations of the coefficients `s` into the same earlier YL.
::testing::AssertionResult EvaluationsMatch(const Vec* X, const Vec& Y, const Outputs& s,
                                            const Vec& XL, const Vec& before) {
    return Same(EvaluatedBy(iis4r, X, Y, s, XL, before),
                EvaluatedBy(reference::iis4r, X, Y, s, XL, before));
}

// The construction forms the interior equations two nodes at a time and substitutes back two
// intervals at a time, with a single node or interval left over for odd counts: every small n,
// under every kind of nodes whose steps pass, reaches each of those paths.
TEST(BitIdentity, ConstructionOfEverySmallSizeMatches) {
    Generator gen(0xB17);
    for (std::size_t n = 2; n <= 13; ++n) {
        for (const Nodes mode :
             {Nodes::Absent, Nodes::Increasing, Nodes::Coincident, Nodes::Tiny}) {
            for (int trial = 0; trial < 20; ++trial) {
                const Vec Xv = gen.Nodes(mode, n);
                const Vec* X = mode == Nodes::Absent ? nullptr : &Xv;
                SCOPED_TRACE(testing::Message() << "n " << n << ", nodes " << static_cast<int>(mode)
                                                << ", trial " << trial);
                ASSERT_TRUE(BuildsMatch(X, gen.Values(n), gen.Ends(), gen.Garbage()));
            }
        }
    }
}

// A zero or sub-tolerance step in either lane of a pair of equations, and in the lone equation
// of an odd count: the guards that zero r, lambda, B and D must act lane by lane.
TEST(BitIdentity, VanishingStepInEveryPositionMatches) {
    Generator gen(0x7E9);
    for (std::size_t n = 3; n <= 10; ++n) {
        for (std::size_t at = 0; at + 1 < n; ++at) {
            for (const double step : {0.0, 5e-11, 1e-10, 2e-10}) {
                Vec X = gen.Nodes(Nodes::Increasing, n);
                const double shift = X[at + 1] - X[at] - step;
                for (std::size_t k = at + 1; k < n; ++k) {
                    X[k] -= shift;
                }
                SCOPED_TRACE(testing::Message() << "n " << n << ", step " << at << " = " << step);
                ASSERT_TRUE(BuildsMatch(&X, gen.Values(n), gen.Ends(), gen.Garbage()));
            }
        }
    }
}

// An unordered step anywhere, in either lane of a pair or in the lone equation, or the first or
// the last step: the error must leave exactly the working values the stated order leaves, over
// earlier contents shorter and longer than the outputs.
TEST(BitIdentity, UnorderedStepInEveryPositionLeavesTheStatedState) {
    Generator gen(0xE77);
    for (std::size_t n = 3; n <= 12; ++n) {
        for (std::size_t at = 0; at + 1 < n; ++at) {
            for (const bool notANumber : {false, true}) {
                Vec X = gen.Nodes(Nodes::Increasing, n);
                X[at + 1] = notANumber ? kNaN : X[at] - gen.Real(0.01, 1);
                SCOPED_TRACE(testing::Message() << "n " << n << ", step " << at
                                                << (notANumber ? " not a number" : " negative"));
                ASSERT_TRUE(BuildsMatch(&X, gen.Values(n), gen.Ends(), gen.Garbage()));
            }
        }
    }
}

// The evaluation takes points four at a time while all four lie strictly inside the current
// interval, then a pair, then single points, and takes a point on the right node directly when a
// proper interval follows. A point that breaks the run (on the interval's left or right node, on
// the last node, on a node doubled, beyond either end node, in another interval, not a number)
// at every position of a group and of the points left over must give the value and the message
// of the one-at-a-time walk. The node value -0.0 tells a point on the left node taken by the walk
// (Y itself) from one wrongly taken as inside (the cubic at u = 0 gives +0.0 there, B being
// positive); the last value 0.1 is one the last cubic misses by rounding at its right end, where
// the walk evaluates it. Absent nodes are the empty X.
TEST(BitIdentity, EvaluationRunBrokenAtEveryPositionMatches) {
    struct Run {
        const char* name;
        Vec X;
        double left, right;
    };
    const Vec Y = {3, -0.0, 3, 2, 0.1};
    const std::array<Run, 6> runs = {{{"inner", {-1, 0.5, 2, 2.25, 4}, 0.5, 2},
                                      {"last", {-1, 0.5, 2, 2.25, 4}, 2.25, 4},
                                      {"before a double node", {-1, 0.5, 2, 2, 4}, 0.5, 2},
                                      {"after a doubled first node", {0, 0, 1, 2, 4}, 0, 1},
                                      {"unit nodes, inner", {}, 1, 2},
                                      {"unit nodes, last", {}, 3, 4}}};
    for (const Run& run : runs) {
        const Vec* X = run.X.empty() ? nullptr : &run.X;
        const Outputs coefficients = Built(reference::iis3r, X, Y, {0, 0, 0, 0}, {});
        const std::array<double, 7> breakers = {run.left, run.right, -3, 9, 3, 2.125, kNaN};
        for (std::size_t m = 1; m <= 13; ++m) {
            for (std::size_t at = 0; at < m; ++at) {
                for (const double breaker : breakers) {
                    Vec XL;
                    for (std::size_t i = 0; i < m; ++i) {
                        XL.push_back(i == at ? breaker
                                             : run.left + (run.right - run.left) *
                                                              static_cast<double>(i + 1) / 15);
                    }
                    SCOPED_TRACE(testing::Message() << run.name << ", m " << m << ", point " << at
                                                    << " = " << test::Full(breaker));
                    ASSERT_TRUE(EvaluationsMatch(X, Y, coefficients, XL, Vec(at, 7.0)));
                }
            }
        }
    }
}

TEST(BitIdentity, ConstructionAndEvaluationMatchThePlainRoutines) {
    Generator gen(0x5EED);
    int evaluated = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        const std::size_t n = gen.Size();
        const auto mode = static_cast<Nodes>(gen.Int(0, static_cast<int>(Nodes::Count) - 1));
        const Vec Xv = gen.Nodes(mode, n);
        const Vec* X = mode == Nodes::Absent ? nullptr : &Xv;
        const Vec Y = gen.Values(n);
        const std::array<double, 4> E = gen.Ends();
        const Vec before = gen.Garbage();
        SCOPED_TRACE(testing::Message()
                     << "trial " << trial << ", n " << n << ", nodes " << static_cast<int>(mode));

        const Outputs plain = Built(reference::iis3r, X, Y, E, before);
        ASSERT_TRUE(Same(Built(iis3r, X, Y, E, before), plain));

        // Evaluate what the construction left, whether or not it succeeded.
        const Vec XL = gen.Points(X, n);
        const Vec YLbefore = gen.Garbage();
        const Evaluated plainYL = EvaluatedBy(reference::iis4r, X, Y, plain, XL, YLbefore);
        ASSERT_TRUE(Same(EvaluatedBy(iis4r, X, Y, plain, XL, YLbefore), plainYL));
        evaluated += plainYL.texts.empty() && !XL.empty() ? 1 : 0;
    }
    EXPECT_GT(evaluated, kTrials / 4) << "too few trials reached a clean evaluation";
}

}  // namespace
}  // namespace velmora
