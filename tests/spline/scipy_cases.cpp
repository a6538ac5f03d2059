// Prints random spline cases for scipy_comparison.py, one JSON object a line: nodes, values and
// the end conditions of a natural, clamped, periodic or not-a-knot spline, the coefficients our
// construction gives for them, and at random points inside and beyond the nodes the values
// (iis4r), first and second derivatives (ii26r, ii27r) and the integrals between neighbouring
// points (ii28r).
//   scipy_cases SEED COUNT
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "spline/library_error.h"
#include "spline/spline.h"

namespace {

using Vec = std::vector<double>;

// Shortest text that reads back as the same double, whatever the locale.
std::string Number(double v) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc{} ? std::string(buffer, end) : "null";
}

std::string Array(const Vec& v) {
    std::string text = "[";
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i != 0) {
            text += ',';
        }
        text += Number(v[i]);
    }
    text += ']';
    return text;
}

struct Case {
    const char* kind;
    Vec X, Y;
    double s0 = 0, s1 = 0;  // the end slopes of a clamped spline
    Vec B, C, D, XL, value, d1, d2, integral;
};

// Node counts from 2 up, the smallest ones (where not-a-knot and the periodic ends are special)
// often; steps in [0.2, 2], values in [-5, 5]; points anywhere from one unit below the first node
// to one above the last, a few on the nodes themselves.
Case Random(std::mt19937_64& rng, int index) {
    constexpr std::array<const char*, 4> kinds = {"natural", "clamped", "periodic", "not-a-knot"};
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(rng);
    };
    const auto integer = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    Case c;
    c.kind = kinds[static_cast<std::size_t>(index) % kinds.size()];
    const int n = integer(0, 3) == 0 ? integer(2, 5) : integer(2, 60);
    double x = uniform(-10, 10);
    for (int k = 0; k < n; ++k) {
        c.X.push_back(x);
        c.Y.push_back(uniform(-5, 5));
        x += uniform(0.2, 2);
    }
    if (std::string_view(c.kind) == "periodic") {
        c.Y.back() = c.Y.front();
    }
    const int m = integer(2, 40);
    for (int i = 0; i < m; ++i) {
        c.XL.push_back(integer(0, 5) == 0 ? c.X[static_cast<std::size_t>(integer(0, n - 1))]
                                          : uniform(c.X.front() - 1, c.X.back() + 1));
    }
    return c;
}

void Build(Case& c, std::mt19937_64& rng) {
    const std::string_view kind = c.kind;
    if (kind == "natural") {
        velmora::iis3r(&c.X, c.Y, {0, 0, 0, 0}, c.B, c.C, c.D);
    } else if (kind == "clamped") {
        // The first-derivative end conditions of iis3r: slopes s0 and s1 at the ends.
        std::uniform_real_distribution<double> slope(-5, 5);
        c.s0 = slope(rng);
        c.s1 = slope(rng);
        const std::size_t last = c.X.size() - 2;
        const double h0 = c.X[1] - c.X[0];
        const double h1 = c.X[last + 1] - c.X[last];
        const double q0 = (c.Y[1] - c.Y[0]) / h0;
        const double q1 = (c.Y[last + 1] - c.Y[last]) / h1;
        velmora::iis3r(&c.X, c.Y, {1, (6 / h0) * (q0 - c.s0), 1, (6 / h1) * (c.s1 - q1)}, c.B, c.C,
                       c.D);
    } else if (kind == "periodic") {
        velmora::ii24r(&c.X, c.Y, c.B, c.C, c.D);
    } else {
        velmora::ii25r(&c.X, c.Y, c.B, c.C, c.D);
    }
    velmora::iis4r(&c.X, c.Y, c.B, c.C, c.D, c.XL, c.value);
    velmora::ii26r(&c.X, c.Y, c.B, c.C, c.D, c.XL, c.d1);
    velmora::ii27r(&c.X, c.Y, c.B, c.C, c.D, c.XL, c.d2);
    velmora::ii28r(&c.X, c.Y, c.B, c.C, c.D, c.XL, c.integral);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: scipy_cases SEED COUNT\n");
        return 2;
    }
    const std::string_view seedText = argv[1], countText = argv[2];
    std::uint64_t seed = 0;
    int count = 0;
    if (std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed).ec !=
            std::errc{} ||
        std::from_chars(countText.data(), countText.data() + countText.size(), count).ec !=
            std::errc{}) {
        std::fprintf(stderr, "scipy_cases: SEED and COUNT are whole numbers\n");
        return 2;
    }
    // Points beyond the nodes are the point of some cases; their warnings are not.
    velmora::SetLibraryErrorHandler([](const velmora::LibraryError& report) {
        if (report.code > 2) {
            std::fprintf(stderr, "%.*s", static_cast<int>(report.text.size()), report.text.data());
            std::exit(1);
        }
    });
    std::mt19937_64 rng(seed);
    for (int i = 0; i < count; ++i) {
        Case c = Random(rng, i);
        Build(c, rng);
        std::printf(
            "{\"case\":%d,\"kind\":\"%s\",\"X\":%s,\"Y\":%s,\"s0\":%s,\"s1\":%s,\"B\":%s,\"C\":%s,"
            "\"D\":%s,\"XL\":%s,\"value\":%s,\"d1\":%s,\"d2\":%s,\"integral\":%s}\n",
            i, c.kind, Array(c.X).c_str(), Array(c.Y).c_str(), Number(c.s0).c_str(),
            Number(c.s1).c_str(), Array(c.B).c_str(), Array(c.C).c_str(), Array(c.D).c_str(),
            Array(c.XL).c_str(), Array(c.value).c_str(), Array(c.d1).c_str(), Array(c.d2).c_str(),
            Array(c.integral).c_str());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
