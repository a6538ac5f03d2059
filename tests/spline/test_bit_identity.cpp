// The library's routines against the plain step-by-step reference: identical bits in every output
// and the same messages, for random data that visits every path, including the partial states
// that errors leave.
#include <array>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_message_box.h"
#include "reference_spline.h"
#include "spline/spline.h"
#include "spline_test_support.h"

namespace velmora {
namespace {

using test::VectorsMatch;
using Vec = std::vector<double>;

constexpr int kTrials = 3000;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Count is not a kind of node list but the number of kinds, used as the limit when one is drawn,
// so it has to stay last. Absent changes nothing in the generated list; the test passes a null
// pointer instead.
enum class Nodes { Absent, Increasing, Coincident, Tiny, Decreasing, NotANumber, Short, Count };

// All draws come from one engine in call order. Adding, removing or reordering a draw therefore
// changes the data of everything after it, including later trials.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : rng_(seed) {}

    std::size_t Size() {
        const int kind = Int(0, 9);
        // One case in ten has 0 to 3 nodes, seven in ten have 2 to 40, and two in ten have 100 to
        // 3000.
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
            // Skipping the step for about one node in five makes the next node repeat this x
            // exactly.
            if (mode == Nodes::Coincident && pick < 2) {
                continue;
            }
            x += mode == Nodes::Tiny && pick < 2 ? Real(0, 2e-10) : Real(0.001, 3);
        }
        // One node is lowered by 0.1 to 20. The order stays increasing if that is the first node
        // or if the gap before it is larger than the drop, so this kind also yields some valid
        // lists.
        if (n > 0 && mode == Nodes::Decreasing) {
            const std::size_t at = static_cast<std::size_t>(Int(0, static_cast<int>(n) - 1));
            X[at] -= Real(0.1, 20);
        }
        if (n > 0 && mode == Nodes::NotANumber) {
            X[static_cast<std::size_t>(Int(0, static_cast<int>(n) - 1))] = kNaN;
        }
        // The new length is at most n - 1, so X ends up shorter than Y. The check for n > 0 keeps
        // the upper limit of the draw from falling below zero.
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

    // Draws uncoupled ends, ends with factor 1, or arbitrary factors. Braced lists are evaluated
    // left to right, so the order of the draws is fixed.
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
        // Falls back to the index itself where X is null or too short, so points can be made for
        // every kind of node list without reading past its end.
        const auto node = [&](std::size_t k) {
            return X != nullptr && k < X->size() ? (*X)[k] : static_cast<double>(k);
        };
        Vec XL;
        // Half of the cases with two or more nodes use a regular grid of 100 steps per interval,
        // which gives 1 + 100 * (n - 1) points: 201 for three nodes.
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
            // Out of 50 picks one gives a not-a-number, nine give an exact node and forty a random
            // point. Without nodes the nine become random points too.
            const int pick = Int(0, 49);
            XL.push_back(pick == 0 ? kNaN
                         : pick < 10 && n > 0
                             ? node(static_cast<std::size_t>(Int(0, static_cast<int>(n) - 1)))
                             : Real(low, high));
        }
        return XL;
    }

    // Starting contents for output vectors, with a length unrelated to n, so that what a routine
    // leaves untouched or fails to resize can be seen.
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

        // Both sides start from the same old contents. After an error the outputs may be partly
        // written, and the comparison then covers the untouched part as well.
        Outputs ours{before, before, before, {}};
        Outputs plain{before, before, before, {}};
        {
            // Each routine gets a box of its own in its own scope, so the two lists of messages
            // cannot mix.
            RecordingMessageBox box;
            iis3r(X, Y, E, ours.B, ours.C, ours.D);
            ours.texts = box.Texts();
        }
        {
            RecordingMessageBox box;
            reference::iis3r(X, Y, E, plain.B, plain.C, plain.D);
            plain.texts = box.Texts();
        }
        // A bound of 0 compares bits, so equal not-a-numbers pass while 0.0 and -0.0 differ.
        ASSERT_TRUE(VectorsMatch(ours.B, plain.B, 0)) << "B";
        ASSERT_TRUE(VectorsMatch(ours.C, plain.C, 0)) << "C";
        ASSERT_TRUE(VectorsMatch(ours.D, plain.D, 0)) << "D";
        ASSERT_EQ(ours.texts, plain.texts);

        // Evaluate what the construction left, whether or not it succeeded.
        const Vec XL = gen.Points(X, n);
        const Vec YLbefore = gen.Garbage();
        Vec oursYL = YLbefore;
        Vec plainYL = YLbefore;
        std::vector<std::string> oursTexts, plainTexts;
        {
            RecordingMessageBox box;
            // Both evaluations read the reference coefficients, already shown to match ours, so a
            // difference here can come only from the evaluation.
            iis4r(X, Y, plain.B, plain.C, plain.D, XL, oursYL);
            oursTexts = box.Texts();
        }
        {
            RecordingMessageBox box;
            reference::iis4r(X, Y, plain.B, plain.C, plain.D, XL, plainYL);
            plainTexts = box.Texts();
        }
        ASSERT_TRUE(VectorsMatch(oursYL, plainYL, 0)) << "YL";
        ASSERT_EQ(oursTexts, plainTexts);
        // Counts trials that had points to evaluate and gave no message while evaluating.
        evaluated += plainTexts.empty() && !XL.empty() ? 1 : 0;
    }
    // Guards the test itself: if changed data sent nearly every trial into an error, the
    // comparisons would still pass. More than 750 of the 3000 trials must evaluate without a
    // message.
    EXPECT_GT(evaluated, kTrials / 4) << "too few trials reached a clean evaluation";
}

}  // namespace
}  // namespace velmora
