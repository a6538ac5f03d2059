// iis3r and iis4r on arbitrary node counts, abscissas, values, end conditions and points, with
// every length the input's choice: X shorter than Y and B, C, D shorter than n - 1 too, so that
// the routines' bounds checks run. Every vector the routines read is allocated to its size
// exactly, so that one element read past the end is a heap overflow the sanitizer sees. Beyond
// the sanitizers' checks: output sizes as the routines promise, at most one message per call, the
// messages that must come (the refusals of short vectors, with nothing evaluated), node values
// returned bit for bit, and an absent X giving bit for bit what the explicit nodes 0, 1, 2, ...
// give (NaNs of either sign counting as one).
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "spline/library_error.h"
#include "spline/spline.h"
#include "tests/fuzz/fuzz_support.h"

namespace velmora::fuzz {
namespace {

constexpr std::size_t kMaxNodes = 40;
constexpr std::size_t kMaxPoints = 64;
constexpr std::size_t kMaxPriorSize = 50;
constexpr double kSentinel = 12345.0;
// Elements a vector may have beyond those the routines need.
constexpr std::size_t kMaxExtra = 3;
// The routines' numbers and codes: too few nodes (or coefficients), X unordered or too short.
constexpr int kIis3r = 3;
constexpr int kIis4r = 4;
constexpr int kTooFew = 65;
constexpr int kUnordered = 66;

struct Messages {
    int count = 0;
    std::string last;
};

Messages& Recorded() {
    static Messages messages;
    return messages;
}

void InstallSink() {
    static const bool installed = [] {
        SetLibraryErrorHandler([](const LibraryError& report) {
            ++Recorded().count;
            Recorded().last = report.text;
        });
        return true;
    }();
    (void)installed;
}

enum class Abscissas { Absent, Increasing, Arbitrary };

// A vector's length: mostly the one the routines need (`needed` plus a few the caller may add),
// otherwise any length from 0 to needed + kMaxExtra, shorter ones included.
std::size_t Length(FuzzedDataProvider& in, std::size_t needed, bool mayAdd) {
    if (in.ConsumeIntegralInRange<int>(0, 3) == 0) {
        return in.ConsumeIntegralInRange<std::size_t>(0, needed + kMaxExtra);
    }
    return needed + (mayAdd ? in.ConsumeIntegralInRange<std::size_t>(0, kMaxExtra) : 0);
}

// The vector's elements in an allocation of exactly their size.
std::vector<double> Exact(const std::vector<double>& v) {
    return std::vector<double>(v.begin(), v.end());
}

bool Says(int routine, int code) {
    return Recorded().count == 1 && Recorded().last == LibraryErrorText(code, routine);
}

bool AllSentinels(const std::vector<double>& v, std::size_t count) {
    for (std::size_t i = 0; i < count && i < v.size(); ++i) {
        if (!SameBits(v[i], kSentinel)) {
            return false;
        }
    }
    return true;
}

// Nodes in non-decreasing order: steps of 0, tiny, near the 1e-10 guard, or ordinary.
std::vector<double> IncreasingNodes(FuzzedDataProvider& in, std::size_t n) {
    std::vector<double> x;
    double at = in.ConsumeFloatingPointInRange<double>(-100.0, 100.0);
    for (std::size_t k = 0; k < n; ++k) {
        x.push_back(at);
        switch (in.ConsumeIntegralInRange<int>(0, 3)) {
            case 0:
                break;
            case 1:
                at += in.ConsumeFloatingPointInRange<double>(0.0, 2e-10);
                break;
            default:
                at += in.ConsumeFloatingPointInRange<double>(0.0, 10.0);
                break;
        }
    }
    return x;
}

std::vector<double> AnyDoubles(FuzzedDataProvider& in, std::size_t n) {
    std::vector<double> v;
    for (std::size_t k = 0; k < n; ++k) {
        v.push_back(ConsumeAnyDouble(in));
    }
    return v;
}

std::vector<double> Prior(FuzzedDataProvider& in) {
    return std::vector<double>(in.ConsumeIntegralInRange<std::size_t>(0, kMaxPriorSize), kSentinel);
}

// Points to evaluate: exact nodes (to reach the f = 0 paths), points around the nodes, or any.
std::vector<double> Points(FuzzedDataProvider& in, const std::vector<double>& nodes) {
    std::vector<double> xl(in.ConsumeIntegralInRange<std::size_t>(0, kMaxPoints));
    for (double& p : xl) {
        const int kind = in.ConsumeIntegralInRange<int>(0, 2);
        if (kind == 0 && !nodes.empty()) {
            p = nodes[in.ConsumeIntegralInRange<std::size_t>(0, nodes.size() - 1)];
        } else if (kind == 1 && !nodes.empty()) {
            p = nodes.front() +
                in.ConsumeFloatingPointInRange<double>(-1.0, 1.0) * (nodes.back() - nodes.front());
        } else {
            p = ConsumeAnyDouble(in);
        }
    }
    return xl;
}

bool StrictlyIncreasingFinite(const std::vector<double>& x, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
        if (!std::isfinite(x[k]) || (k > 0 && !(x[k - 1] < x[k]))) {
            return false;
        }
    }
    return true;
}

// Bit for bit, except that any NaN equals any NaN: which operand's NaN an operation passes on,
// and so its sign, follows the operand order the compiler picks, and the unit steps of absent
// nodes fold into constants, which changes that order.
bool SameVectors(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!SameBits(a[i], b[i]) && !(std::isnan(a[i]) && std::isnan(b[i]))) {
            return false;
        }
    }
    return true;
}

struct Result {
    std::vector<double> B, C, D, YL;
    int messages3 = 0;
    int messages4 = 0;
};

Result Run(const std::vector<double>* X, const std::vector<double>& Y,
           const std::array<double, 4>& E, const std::vector<double>& XL, std::size_t priorB,
           std::size_t priorYL) {
    Result r;
    r.B.assign(priorB, kSentinel);
    r.C.assign(priorB, kSentinel);
    r.D.assign(priorB, kSentinel);
    r.YL.assign(priorYL, kSentinel);
    Recorded().count = 0;
    iis3r(X, Y, E, r.B, r.C, r.D);
    r.messages3 = Recorded().count;
    Recorded().count = 0;
    iis4r(X, Y, r.B, r.C, r.D, XL, r.YL);
    r.messages4 = Recorded().count;
    return r;
}

}  // namespace
}  // namespace velmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    using namespace velmora::fuzz;
    InstallSink();
    FuzzedDataProvider in(data, size);

    const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, kMaxNodes);
    const auto mode =
        in.PickValueInArray({Abscissas::Absent, Abscissas::Increasing, Abscissas::Arbitrary});
    // The caller may pass more abscissas than values (only the first n count) or fewer, which the
    // routines must refuse.
    std::vector<double> X;
    if (mode == Abscissas::Increasing) {
        X = Exact(IncreasingNodes(in, Length(in, n, true)));
    } else if (mode == Abscissas::Arbitrary) {
        X = Exact(AnyDoubles(in, Length(in, n, true)));
    }
    const std::vector<double>* pX = mode == Abscissas::Absent ? nullptr : &X;
    const bool shortX = pX != nullptr && X.size() < n;
    const std::vector<double> Y = Exact(AnyDoubles(in, n));
    const std::array<double, 4> E = {ConsumeAnyDouble(in), ConsumeAnyDouble(in),
                                     ConsumeAnyDouble(in), ConsumeAnyDouble(in)};

    // iis3r: sizes, and exactly the messages its checks promise.
    std::vector<double> B = Prior(in);
    std::vector<double> C = Prior(in);
    std::vector<double> D = Prior(in);
    Recorded().count = 0;
    iis3r(pX, Y, E, B, C, D);
    const std::size_t intervals = n >= 1 ? n - 1 : 0;
    Require(B.size() == intervals && C.size() == intervals && D.size() == intervals,
            "iis3r resizes B, C and D to n - 1");
    Require(Recorded().count <= 1, "iis3r shows at most one message");
    if (n < 2) {
        Require(Recorded().count == 1 && Recorded().last.find("iis3r\n") != std::string::npos,
                "iis3r reports fewer than two nodes");
    }
    if (n >= 2 && shortX) {
        Require(Says(kIis3r, kUnordered), "iis3r refuses an X shorter than Y");
    } else if (mode != Abscissas::Arbitrary && n >= 2) {
        Require(Recorded().count == 0, "iis3r accepts ordered nodes without a message");
    }

    // Coefficients of the caller's own choosing are allowed as long as there are n - 1 of each;
    // fewer must be refused. Either way each is read from an allocation of its exact size.
    if (in.ConsumeBool()) {
        B = AnyDoubles(in, Length(in, intervals, true));
        C = AnyDoubles(in, Length(in, intervals, true));
        D = AnyDoubles(in, Length(in, intervals, true));
    }
    B = Exact(B);
    C = Exact(C);
    D = Exact(D);
    const bool shortCoefficients =
        B.size() < intervals || C.size() < intervals || D.size() < intervals;

    // The nodes as far as X holds them.
    std::vector<double> nodes;
    for (std::size_t k = 0; k < n && (!pX || k < X.size()); ++k) {
        nodes.push_back(pX ? X[k] : static_cast<double>(k));
    }
    const std::vector<double> XL = Exact(Points(in, nodes));
    std::vector<double> YL = Prior(in);
    const std::size_t priorYL = YL.size();
    Recorded().count = 0;
    iis4r(pX, Y, B, C, D, XL, YL);
    Require(Recorded().count <= 1, "iis4r shows at most one message");
    if (XL.empty()) {
        Require(YL.size() == priorYL && Recorded().count == 0,
                "iis4r leaves YL alone for no points");
    } else {
        Require(YL.size() == XL.size(), "iis4r resizes YL to the number of points");
        if (n < 2) {
            Require(Recorded().count == 1, "iis4r reports fewer than two nodes");
        } else if (shortCoefficients) {
            Require(Says(kIis4r, kTooFew), "iis4r refuses B, C or D shorter than n - 1");
        } else if (shortX) {
            Require(Says(kIis4r, kUnordered), "iis4r refuses an X shorter than Y");
        }
        if (n < 2 || shortCoefficients || shortX) {
            Require(AllSentinels(YL, priorYL), "iis4r evaluates no point of refused input");
        }
    }

    // A point on a node other than the last returns the node's value itself.
    if (!XL.empty() && n >= 2 && !shortCoefficients && nodes.size() == n &&
        StrictlyIncreasingFinite(nodes, n)) {
        for (std::size_t i = 0; i < XL.size(); ++i) {
            for (std::size_t k = 0; k + 1 < n; ++k) {
                if (XL[i] == nodes[k]) {
                    Require(SameBits(YL[i], Y[k]), "a point on a node returns Y at that node");
                }
            }
        }
    }

    // Absent abscissas are the nodes 0, 1, 2, ... exactly.
    if (mode == Abscissas::Absent) {
        const std::size_t priorB = in.ConsumeIntegralInRange<std::size_t>(0, kMaxPriorSize);
        const Result absent = Run(nullptr, Y, E, XL, priorB, priorYL);
        const Result given = Run(&nodes, Y, E, XL, priorB, priorYL);
        Require(SameVectors(absent.B, given.B) && SameVectors(absent.C, given.C) &&
                    SameVectors(absent.D, given.D) && SameVectors(absent.YL, given.YL) &&
                    absent.messages3 == given.messages3 && absent.messages4 == given.messages4,
                "an absent X equals the explicit nodes 0, 1, 2, ...");
    }
    return 0;
}
