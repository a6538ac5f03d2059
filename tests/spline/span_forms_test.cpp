// The span forms of the routines against their vector forms: the same bits in every output, the
// same reports, the reported code returned; outputs too short refused untouched; and no
// allocation at all, on success and on every error. This program counts the allocations of the
// whole process, so it holds nothing else.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <random>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "recording_library_errors.h"
#include "spline/library_error.h"
#include "spline/spline.h"
#include "spline_test_support.h"

namespace {

std::size_t allocations = 0;
bool counting = false;

}  // namespace

void* operator new(std::size_t size) {
    if (counting) {
        ++allocations;
    }
    if (void* p = std::malloc(size != 0 ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace velmora {
namespace {

using test::RecordingLibraryErrors;
using test::VectorsMatch;
using Vec = std::vector<double>;
using In = std::span<const double>;
using Out = std::span<double>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kOld = 7.0;
constexpr int kTrials = 400;
constexpr std::array<double, 4> kEnds = {1, -2, 0.5, 3};

// Each routine's vector form and span forms behind one interface: a construction writes B, C, D
// from X and Y, an evaluation writes YL from X, Y, B, C, D and XL. The span form runs on the
// vectors' own storage, so the outputs must already have their size.
struct Iis3r {
    static constexpr int kRoutine = 3;
    static void Vector(const Vec* X, const Vec& Y, Vec& B, Vec& C, Vec& D) {
        iis3r(X, Y, kEnds, B, C, D);
    }
    static int Span(const Vec* X, const Vec& Y, Out B, Out C, Out D) {
        return X != nullptr ? iis3r(In(*X), Y, kEnds, B, C, D) : iis3r(In(Y), kEnds, B, C, D);
    }
};

struct Iis4r {
    static constexpr int kRoutine = 4;
    static void Vector(const Vec* X, const Vec& Y, const Vec& B, const Vec& C, const Vec& D,
                       const Vec& XL, Vec& YL) {
        iis4r(X, Y, B, C, D, XL, YL);
    }
    static int Span(const Vec* X, const Vec& Y, const Vec& B, const Vec& C, const Vec& D,
                    const Vec& XL, Out YL) {
        return X != nullptr ? iis4r(In(*X), Y, B, C, D, XL, YL) : iis4r(In(Y), B, C, D, XL, YL);
    }
};

class Generator {
public:
    explicit Generator(std::uint64_t seed) : rng_(seed) {}

    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    double Real(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(rng_);
    }

    // Nodes in increasing order, now and then with a coincident node, a step backwards, a
    // not-a-number or an X too short.
    Vec Nodes(std::size_t n) {
        Vec X;
        double x = Real(-5, 5);
        for (std::size_t k = 0; k < n; ++k) {
            X.push_back(x);
            x += Int(0, 9) == 0 ? 0.0 : Real(0.01, 2);
        }
        const int fault = Int(0, 9);
        if (n > 0 && fault == 0) {
            X[Pick(n)] -= Real(0.1, 3);
        } else if (n > 0 && fault == 1) {
            X[Pick(n)] = kNaN;
        } else if (n > 0 && fault == 2) {
            X.resize(Pick(n));
        }
        return X;
    }

    Vec Values(std::size_t n) {
        Vec v(n);
        for (double& e : v) {
            e = Real(-10, 10);
        }
        return v;
    }

    // Points inside and around the nodes, in any order.
    Vec Points(double low, double high) {
        Vec XL(static_cast<std::size_t>(Int(0, 30)));
        for (double& p : XL) {
            p = Int(0, 19) == 0 ? kNaN : Real(low - 1, high + 1);
        }
        return XL;
    }

    std::size_t Pick(std::size_t n) {
        return static_cast<std::size_t>(Int(0, static_cast<int>(n) - 1));
    }

private:
    std::mt19937_64 rng_;
};

struct Data {
    Vec Xv;
    const Vec* X;
    Vec Y;
};

Data RandomData(Generator& gen) {
    const auto n = static_cast<std::size_t>(gen.Int(0, 3) == 0 ? gen.Int(0, 3) : gen.Int(2, 40));
    Data d{gen.Int(0, 3) == 0 ? Vec{} : gen.Nodes(n), nullptr, gen.Values(n)};
    d.X = gen.Int(0, 3) == 0 ? nullptr : &d.Xv;
    return d;
}

std::size_t Intervals(const Vec& Y) {
    return Y.size() < 2 ? 0 : Y.size() - 1;
}

template <class Routine>
::testing::AssertionResult ConstructionsMatch(const Data& d) {
    const std::size_t intervals = Intervals(d.Y);
    Vec B(intervals, kOld), C(intervals, kOld), D(intervals, kOld);
    Vec sB = B, sC = C, sD = D;
    std::vector<RecordingLibraryErrors::Report> vectorReports;
    {
        RecordingLibraryErrors errors;
        Routine::Vector(d.X, d.Y, B, C, D);
        vectorReports = errors.Reports();
    }
    RecordingLibraryErrors errors;
    const int code = Routine::Span(d.X, d.Y, sB, sC, sD);
    if (errors.Reports() != vectorReports) {
        return ::testing::AssertionFailure() << "the reports differ";
    }
    if (code != (vectorReports.empty() ? 0 : vectorReports[0].code)) {
        return ::testing::AssertionFailure() << "returned " << code;
    }
    if (intervals == 0) {
        return ::testing::AssertionSuccess();
    }
    for (const auto& [ours, theirs] : {std::pair{&sB, &B}, {&sC, &C}, {&sD, &D}}) {
        if (auto match = VectorsMatch(*ours, *theirs, 0); !match) {
            return match;
        }
    }
    return ::testing::AssertionSuccess();
}

template <class Build, class Routine>
::testing::AssertionResult EvaluationsMatch(const Data& d, const Vec& XL) {
    Vec B, C, D;
    {
        RecordingLibraryErrors quiet;
        Build::Vector(d.X, d.Y, B, C, D);
    }
    Vec YL(XL.size(), kOld);
    Vec sYL = YL;
    std::vector<RecordingLibraryErrors::Report> vectorReports;
    {
        RecordingLibraryErrors errors;
        Routine::Vector(d.X, d.Y, B, C, D, XL, YL);
        vectorReports = errors.Reports();
    }
    RecordingLibraryErrors errors;
    const int code = Routine::Span(d.X, d.Y, B, C, D, XL, sYL);
    if (errors.Reports() != vectorReports) {
        return ::testing::AssertionFailure() << "the reports differ";
    }
    if (code != (vectorReports.empty() ? 0 : vectorReports[0].code)) {
        return ::testing::AssertionFailure() << "returned " << code;
    }
    return VectorsMatch(sYL, YL, 0);
}

double Low(const Data& d) {
    return d.X != nullptr && !d.Xv.empty() ? d.Xv.front() : 0.0;
}
double High(const Data& d) {
    return d.X != nullptr && !d.Xv.empty() ? d.Xv.back() : static_cast<double>(d.Y.size());
}

TEST(SpanForms, ConstructionsMatchTheVectorForms) {
    Generator gen(0x5A11);
    for (int trial = 0; trial < kTrials; ++trial) {
        const Data d = RandomData(gen);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", n " << d.Y.size());
        ASSERT_TRUE(ConstructionsMatch<Iis3r>(d));
    }
}

TEST(SpanForms, EvaluationsMatchTheVectorForms) {
    Generator gen(0xE7A1);
    for (int trial = 0; trial < kTrials; ++trial) {
        const Data d = RandomData(gen);
        const Vec XL = gen.Points(Low(d), High(d));
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", n " << d.Y.size());
        ASSERT_TRUE((EvaluationsMatch<Iis3r, Iis4r>(d, XL)));
    }
}

// An output shorter than the intervals or the points is refused as too few nodes (code 65) and
// nothing is written; one element more than needed is fine.
TEST(SpanForms, OutputsTooShortAreRefusedUntouched) {
    const Vec Y = {0, 1, 0, 2};
    const Vec B = {1, 2, 3}, C = {0, 0, 0}, D = {0, 0, 0};
    const Vec XL = {0.5, 1.5};
    const auto untouched = [](const Vec& v) { return VectorsMatch(v, Vec(v.size(), kOld), 0); };
    struct Row {
        const char* name;
        std::size_t b, c, d;
    };
    for (const Row& row : {Row{"B short", 2, 3, 3}, Row{"C short", 3, 2, 3},
                           Row{"D short", 3, 3, 0}, Row{"one more each", 4, 4, 4}}) {
        Vec b(row.b, kOld), c(row.c, kOld), d(row.d, kOld);
        RecordingLibraryErrors errors;
        const bool shorter = row.b < 3 || row.c < 3 || row.d < 3;
        EXPECT_EQ(iis3r(In(Y), kEnds, b, c, d), shorter ? 65 : 0) << row.name;
        if (shorter) {
            EXPECT_TRUE(untouched(b) && untouched(c) && untouched(d)) << row.name;
        }
    }
    for (const std::size_t size : {0, 1, 2, 3}) {
        Vec yl(size, kOld);
        RecordingLibraryErrors errors;
        EXPECT_EQ(iis4r(In(Y), B, C, D, XL, yl), size < 2 ? 65 : 0) << size << " values";
        if (size < 2) {
            EXPECT_TRUE(untouched(yl)) << size << " values";
        }
    }
}

// Every span call of the random cases, whatever it reports, with a handler that only counts.
TEST(SpanForms, AllocateNothing) {
    Generator gen(0xA110C);
    int reports = 0;
    const LibraryErrorHandler before =
        SetLibraryErrorHandler([&reports](const LibraryError&) { ++reports; });
    std::size_t total = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        const Data d = RandomData(gen);
        const std::size_t intervals = Intervals(d.Y);
        Vec B(intervals), C(intervals), D(intervals);
        const Vec XL = gen.Points(Low(d), High(d));
        Vec YL(XL.size());
        allocations = 0;
        counting = true;
        Iis3r::Span(d.X, d.Y, B, C, D);
        Iis4r::Span(d.X, d.Y, B, C, D, XL, YL);
        counting = false;
        total += allocations;
    }
    // The count sees what the vector form allocates when it resizes its outputs.
    const Vec Y = {0, 1, 2};
    Vec B, C, D;
    allocations = 0;
    counting = true;
    iis3r(nullptr, Y, kEnds, B, C, D);
    counting = false;
    SetLibraryErrorHandler(before);
    EXPECT_EQ(allocations, 3u);
    EXPECT_EQ(total, 0u);
    EXPECT_GT(reports, kTrials / 4) << "too few error paths were taken";
}

}  // namespace
}  // namespace velmora
