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
#include "tests/fuzz/spline_fuzz_input.h"

namespace velmora::fuzz {
namespace {

constexpr std::size_t kMaxNodes = 40;
constexpr std::size_t kMaxPoints = 64;
// The routines' numbers and codes: too few nodes (or coefficients), X unordered or too short.
constexpr int kIis3r = 3;
constexpr int kIis4r = 4;
constexpr int kTooFew = 65;
constexpr int kUnordered = 66;

bool StrictlyIncreasingFinite(const std::vector<double>& x, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
        if (!std::isfinite(x[k]) || (k > 0 && !(x[k - 1] < x[k]))) {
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
    RecordReports();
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
    const std::vector<double> XL = Exact(Points(in, nodes, kMaxPoints));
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
