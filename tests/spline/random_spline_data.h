#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace velmora::test {

// Seeded random inputs for the spline routines: node counts, nodes of every kind the guards and
// checks care about, values and points.
class RandomSplineData {
public:
    using Vec = std::vector<double>;
    enum class NodeKind { Increasing, Coincident, Tiny, Unordered, NotANumber, Short };

    explicit RandomSplineData(std::uint64_t seed) : rng_(seed) {}

    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    double Real(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(rng_);
    }
    std::size_t Index(std::size_t size) {
        return static_cast<std::size_t>(Int(0, static_cast<int>(size) - 1));
    }

    // Mostly small counts, where every path of the paired passes lies, now and then a long one.
    std::size_t Count(std::size_t low) {
        const int kind = Int(0, 9);
        return static_cast<std::size_t>(kind < 8 ? Int(static_cast<int>(low), 40) : Int(100, 2000));
    }

    // n nodes from a random start; Coincident repeats some, Tiny makes some steps at most 2e-10;
    // the faults put one step backwards, one not-a-number, or cut X short.
    Vec Nodes(NodeKind kind, std::size_t n) {
        Vec X;
        double x = Real(-10, 10);
        for (std::size_t k = 0; k < n; ++k) {
            X.push_back(x);
            const bool special = Int(0, 4) == 0;
            x += kind == NodeKind::Coincident && special ? 0.0
                 : kind == NodeKind::Tiny && special     ? Real(0, 2e-10)
                                                         : Real(0.01, 3);
        }
        if (n > 0 && kind == NodeKind::Unordered) {
            X[Index(n)] -= Real(3.1, 10);
        } else if (n > 0 && kind == NodeKind::NotANumber) {
            X[Index(n)] = std::numeric_limits<double>::quiet_NaN();
        } else if (n > 0 && kind == NodeKind::Short) {
            X.resize(Index(n));
        }
        return X;
    }

    Vec Values(std::size_t n) {
        Vec v(n);
        for (double& e : v) {
            e = Real(-100, 100);
        }
        return v;
    }

    // count points in [low - 1, high + 1], now and then a node itself or a not-a-number.
    Vec Points(const Vec& nodes, std::size_t count) {
        const double low = nodes.empty() ? 0 : nodes.front();
        const double high = nodes.empty() ? 0 : nodes.back();
        Vec XL(count);
        for (double& p : XL) {
            const int pick = Int(0, 39);
            p = pick == 0                    ? std::numeric_limits<double>::quiet_NaN()
                : pick < 6 && !nodes.empty() ? nodes[Index(nodes.size())]
                                             : Real(low - 1, high + 1);
        }
        return XL;
    }

    // The nodes 0, 1, ..., n-1 that an absent X stands for.
    static Vec UnitNodes(std::size_t n) {
        Vec X(n);
        for (std::size_t k = 0; k < n; ++k) {
            X[k] = static_cast<double>(k);
        }
        return X;
    }

private:
    std::mt19937_64 rng_;
};

}  // namespace velmora::test
