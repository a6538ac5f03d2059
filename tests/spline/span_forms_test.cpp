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

#include "random_spline_data.h"
#include "recording_library_errors.h"
#include "spline/library_error.h"
#include "spline/spline.h"
#include "tests/support/spline_test_support.h"

namespace {

std::size_t allocations = 0;
bool counting = false;

// Out of line, so that the compiler does not pair a free it sees with an operator new it knows.
[[gnu::noinline]] void* Allocate(std::size_t size) {
    if (counting) {
        ++allocations;
    }
    if (void* p = std::malloc(size != 0 ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void Release(void* p) {
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}

void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}

namespace velmora {
namespace {

using test::RandomSplineData;
using test::RecordingLibraryErrors;
using test::VectorsMatch;
using Vec = std::vector<double>;
using In = std::span<const double>;
using Out = std::span<double>;
using Reports = std::vector<RecordingLibraryErrors::Report>;

constexpr double kOld = 7.0;
constexpr int kTrials = 400;
constexpr std::array<double, 4> kEnds = {1, -2, 0.5, 3};

// Each routine's vector form and span forms behind one interface: a construction writes B, C, D
// from X and Y, an evaluation writes YL from X, Y, B, C, D and XL. The span form runs on the
// vectors' own storage, so the outputs must already have their size.
struct Iis3r {
    static void Vector(const Vec* X, const Vec& Y, Vec& B, Vec& C, Vec& D) {
        iis3r(X, Y, kEnds, B, C, D);
    }
    static int Span(const Vec* X, const Vec& Y, Out B, Out C, Out D) {
        return X != nullptr ? iis3r(In(*X), Y, kEnds, B, C, D) : iis3r(In(Y), kEnds, B, C, D);
    }
};

// The constructions after iis3r, which take no end conditions.
template <auto VectorForm, auto SpanForm, auto UnitForm>
struct Construction {
    static void Vector(const Vec* X, const Vec& Y, Vec& B, Vec& C, Vec& D) {
        VectorForm(X, Y, B, C, D);
    }
    static int Span(const Vec* X, const Vec& Y, Out B, Out C, Out D) {
        return X != nullptr ? SpanForm(In(*X), Y, B, C, D) : UnitForm(In(Y), B, C, D);
    }
};

using VectorBuild = int (*)(const Vec*, const Vec&, Vec&, Vec&, Vec&);
using SpanBuild = int (*)(In, In, Out, Out, Out);
using UnitBuild = int (*)(In, Out, Out, Out);
using Ii24r = Construction<static_cast<VectorBuild>(ii24r), static_cast<SpanBuild>(ii24r),
                           static_cast<UnitBuild>(ii24r)>;
using Ii25r = Construction<static_cast<VectorBuild>(ii25r), static_cast<SpanBuild>(ii25r),
                           static_cast<UnitBuild>(ii25r)>;

using VectorEval = int (*)(const Vec*, const Vec&, const Vec&, const Vec&, const Vec&, const Vec&,
                           Vec&);
using SpanEval = int (*)(In, In, In, In, In, In, Out);
using UnitEval = int (*)(In, In, In, In, In, Out);

// An evaluation with its number of results for m points.
template <auto VectorForm, auto SpanForm, auto UnitForm, bool kPerPair>
struct Evaluation {
    static std::size_t Results(std::size_t m) { return kPerPair ? (m < 2 ? 0 : m - 1) : m; }
    static void Vector(const Vec* X, const Vec& Y, const Vec& B, const Vec& C, const Vec& D,
                       const Vec& XL, Vec& YL) {
        VectorForm(X, Y, B, C, D, XL, YL);
    }
    static int Span(const Vec* X, const Vec& Y, const Vec& B, const Vec& C, const Vec& D,
                    const Vec& XL, Out YL) {
        return X != nullptr ? SpanForm(In(*X), Y, B, C, D, XL, YL) : UnitForm(Y, B, C, D, XL, YL);
    }
};

void Iis4rVector(const Vec* X, const Vec& Y, const Vec& B, const Vec& C, const Vec& D,
                 const Vec& XL, Vec& YL) {
    iis4r(X, Y, B, C, D, XL, YL);
}

using Iis4r =
    Evaluation<Iis4rVector, static_cast<SpanEval>(iis4r), static_cast<UnitEval>(iis4r), false>;
using Ii26r = Evaluation<static_cast<VectorEval>(ii26r), static_cast<SpanEval>(ii26r),
                         static_cast<UnitEval>(ii26r), false>;
using Ii27r = Evaluation<static_cast<VectorEval>(ii27r), static_cast<SpanEval>(ii27r),
                         static_cast<UnitEval>(ii27r), false>;
using Ii28r = Evaluation<static_cast<VectorEval>(ii28r), static_cast<SpanEval>(ii28r),
                         static_cast<UnitEval>(ii28r), true>;

struct Data {
    Vec Xv;
    const Vec* X;
    Vec Y;
    Vec XL;
};

// Mostly two to 40 nodes of any kind, now and then fewer; closed (the last value the first) half
// of the time, so that the periodic construction runs; points inside and around the nodes.
Data RandomData(RandomSplineData& gen) {
    const auto n = static_cast<std::size_t>(gen.Int(0, 3) == 0 ? gen.Int(0, 3) : gen.Int(2, 40));
    Data d{gen.Nodes(static_cast<RandomSplineData::NodeKind>(gen.Int(0, 5)), n),
           nullptr,
           gen.Values(n),
           {}};
    d.X = gen.Int(0, 3) == 0 ? nullptr : &d.Xv;
    if (n > 0 && gen.Int(0, 1) == 0) {
        d.Y.back() = d.Y.front();
    }
    d.XL = gen.Points(d.X != nullptr ? d.Xv : RandomSplineData::UnitNodes(n),
                      static_cast<std::size_t>(gen.Int(0, 30)));
    return d;
}

std::size_t Intervals(const Vec& Y) {
    return Y.size() < 2 ? 0 : Y.size() - 1;
}

// The same reports from both forms, and the span form returns the code reported.
::testing::AssertionResult SameReports(const Reports& vector, const Reports& span, int code) {
    if (span != vector) {
        return ::testing::AssertionFailure() << "the reports differ";
    }
    if (code != (vector.empty() ? 0 : vector[0].code)) {
        return ::testing::AssertionFailure() << "returned " << code;
    }
    return ::testing::AssertionSuccess();
}

template <class Routine>
::testing::AssertionResult ConstructionsMatch(const Data& d) {
    const std::size_t intervals = Intervals(d.Y);
    Vec B(intervals, kOld), C(intervals, kOld), D(intervals, kOld);
    Vec sB = B, sC = C, sD = D;
    Reports vectorReports;
    {
        RecordingLibraryErrors errors;
        Routine::Vector(d.X, d.Y, B, C, D);
        vectorReports = errors.Reports();
    }
    RecordingLibraryErrors errors;
    const int code = Routine::Span(d.X, d.Y, sB, sC, sD);
    if (auto same = SameReports(vectorReports, errors.Reports(), code); !same) {
        return same;
    }
    for (const auto& [ours, theirs] : {std::pair{&sB, &B}, {&sC, &C}, {&sD, &D}}) {
        if (auto match = VectorsMatch(*ours, *theirs, 0); !match) {
            return match;
        }
    }
    return ::testing::AssertionSuccess();
}

template <class Routine>
::testing::AssertionResult EvaluationsMatch(const Data& d) {
    Vec B, C, D;
    {
        RecordingLibraryErrors quiet;
        Iis3r::Vector(d.X, d.Y, B, C, D);
    }
    Vec YL(Routine::Results(d.XL.size()), kOld);
    Vec sYL = YL;
    Reports vectorReports;
    {
        RecordingLibraryErrors errors;
        Routine::Vector(d.X, d.Y, B, C, D, d.XL, YL);
        vectorReports = errors.Reports();
    }
    RecordingLibraryErrors errors;
    const int code = Routine::Span(d.X, d.Y, B, C, D, d.XL, sYL);
    if (auto same = SameReports(vectorReports, errors.Reports(), code); !same) {
        return same;
    }
    return VectorsMatch(sYL, YL, 0);
}

template <class... Routines>
void ExpectConstructionsMatch(std::uint64_t seed) {
    RandomSplineData gen(seed);
    for (int trial = 0; trial < kTrials; ++trial) {
        const Data d = RandomData(gen);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", n " << d.Y.size());
        ASSERT_TRUE((ConstructionsMatch<Routines>(d) && ...));
    }
}

template <class... Routines>
void ExpectEvaluationsMatch(std::uint64_t seed) {
    RandomSplineData gen(seed);
    for (int trial = 0; trial < kTrials; ++trial) {
        const Data d = RandomData(gen);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", n " << d.Y.size());
        ASSERT_TRUE((EvaluationsMatch<Routines>(d) && ...));
    }
}

TEST(SpanForms, ConstructionsMatchTheVectorForms) {
    ExpectConstructionsMatch<Iis3r, Ii24r, Ii25r>(0x5A11);
}

TEST(SpanForms, EvaluationsMatchTheVectorForms) {
    ExpectEvaluationsMatch<Iis4r, Ii26r, Ii27r, Ii28r>(0xE7A1);
}

bool Untouched(const Vec& v) {
    return VectorsMatch(v, Vec(v.size(), kOld), 0);
}

// An output shorter than the intervals is refused as too few nodes (code 65) and nothing is
// written; one element more than needed is fine.
template <class Routine>
void ExpectShortOutputsRefused(const Vec& Y) {
    struct Row {
        const char* name;
        std::size_t b, c, d;
    };
    const std::size_t k = Y.size() - 1;
    for (const Row& row : {Row{"B short", k - 1, k, k}, Row{"C short", k, k - 1, k},
                           Row{"D short", k, k, 0}, Row{"one more each", k + 1, k + 1, k + 1}}) {
        Vec b(row.b, kOld), c(row.c, kOld), d(row.d, kOld);
        RecordingLibraryErrors errors;
        const bool shorter = row.b < k || row.c < k || row.d < k;
        EXPECT_EQ(Routine::Span(nullptr, Y, b, c, d), shorter ? 65 : 0) << row.name;
        if (shorter) {
            EXPECT_TRUE(Untouched(b) && Untouched(c) && Untouched(d)) << row.name;
        }
    }
}

// Room for fewer values than results is refused likewise.
template <class Routine>
void ExpectShortValuesRefused(const Vec& Y, const Vec& B, const Vec& C, const Vec& D,
                              const Vec& XL) {
    const std::size_t results = Routine::Results(XL.size());
    for (std::size_t size = 0; size <= results + 1; ++size) {
        Vec yl(size, kOld);
        RecordingLibraryErrors errors;
        EXPECT_EQ(Routine::Span(nullptr, Y, B, C, D, XL, yl), size < results ? 65 : 0)
            << size << " values";
        if (size < results) {
            EXPECT_TRUE(Untouched(yl)) << size << " values";
        }
    }
}

TEST(SpanForms, OutputsTooShortAreRefusedUntouched) {
    const Vec Y = {0, 1, 0, 0};
    ExpectShortOutputsRefused<Iis3r>(Y);
    ExpectShortOutputsRefused<Ii24r>(Y);
    ExpectShortOutputsRefused<Ii25r>(Y);
    const Vec B = {1, 2, 3}, C = {0, 0, 0}, D = {0, 0, 0};
    const Vec XL = {0.5, 1.5, 2.5};
    ExpectShortValuesRefused<Iis4r>(Y, B, C, D, XL);
    ExpectShortValuesRefused<Ii26r>(Y, B, C, D, XL);
    ExpectShortValuesRefused<Ii27r>(Y, B, C, D, XL);
    ExpectShortValuesRefused<Ii28r>(Y, B, C, D, XL);
}

// Every span call of the random cases, whatever it reports, with a handler that only counts.
template <class... Routines>
std::size_t AllocationsOfConstructions(const Data& d) {
    const std::size_t intervals = Intervals(d.Y);
    Vec B(intervals), C(intervals), D(intervals);
    allocations = 0;
    counting = true;
    (Routines::Span(d.X, d.Y, B, C, D), ...);
    counting = false;
    return allocations;
}

template <class... Routines>
std::size_t AllocationsOfEvaluations(const Data& d, const Vec& B, const Vec& C, const Vec& D) {
    Vec YL(d.XL.size());
    allocations = 0;
    counting = true;
    (Routines::Span(d.X, d.Y, B, C, D, d.XL, YL), ...);
    counting = false;
    return allocations;
}

TEST(SpanForms, AllocateNothing) {
    RandomSplineData gen(0xA110C);
    int reports = 0;
    const LibraryErrorHandler before =
        SetLibraryErrorHandler([&reports](const LibraryError&) { ++reports; });
    std::size_t total = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        const Data d = RandomData(gen);
        total += AllocationsOfConstructions<Iis3r, Ii24r, Ii25r>(d);
        const std::size_t intervals = Intervals(d.Y);
        Vec B(intervals), C(intervals), D(intervals);
        Iis3r::Span(d.X, d.Y, B, C, D);
        total += AllocationsOfEvaluations<Iis4r, Ii26r, Ii27r, Ii28r>(d, B, C, D);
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
    EXPECT_GT(reports, kTrials) << "too few error paths were taken";
}

}  // namespace
}  // namespace velmora
