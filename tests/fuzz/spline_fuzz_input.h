#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "spline/library_error.h"
#include "tests/fuzz/fuzz_support.h"

namespace velmora::fuzz {

// What the spline fuzz targets share: vectors of lengths the input chooses, in allocations of
// exactly their size, so that one element read past the end is a heap overflow the sanitizer
// sees; node sets of every kind; and the library's reports, recorded.

constexpr double kSentinel = 12345.0;
// Elements a vector may have beyond those the routines need.
constexpr std::size_t kMaxExtra = 3;
constexpr std::size_t kMaxPriorSize = 50;

struct Messages {
    int count = 0;
    int code = 0;
    std::string last;
};

inline Messages& Recorded() {
    static Messages messages;
    return messages;
}

// Records every report from the first call on; Clear before each routine.
inline void RecordReports() {
    static const bool installed = [] {
        SetLibraryErrorHandler([](const LibraryError& report) {
            ++Recorded().count;
            Recorded().code = report.code;
            Recorded().last = report.text;
        });
        return true;
    }();
    (void)installed;
}

inline void ClearReports() {
    Recorded() = Messages{};
}

// Exactly one report, `code` of `routine` with its text.
inline bool Says(int routine, int code) {
    return Recorded().count == 1 && Recorded().code == code &&
           Recorded().last == LibraryErrorText(code, routine);
}

enum class Abscissas { Absent, Increasing, Arbitrary };

// A vector's length: mostly the one the routines need (`needed` plus a few the caller may add),
// otherwise any length from 0 to needed + kMaxExtra, shorter ones included.
inline std::size_t Length(FuzzedDataProvider& in, std::size_t needed, bool mayAdd) {
    if (in.ConsumeIntegralInRange<int>(0, 3) == 0) {
        return in.ConsumeIntegralInRange<std::size_t>(0, needed + kMaxExtra);
    }
    return needed + (mayAdd ? in.ConsumeIntegralInRange<std::size_t>(0, kMaxExtra) : 0);
}

// The vector's elements in an allocation of exactly their size.
inline std::vector<double> Exact(const std::vector<double>& v) {
    return std::vector<double>(v.begin(), v.end());
}

inline bool AllSentinels(const std::vector<double>& v, std::size_t count) {
    for (std::size_t i = 0; i < count && i < v.size(); ++i) {
        if (!SameBits(v[i], kSentinel)) {
            return false;
        }
    }
    return true;
}

// Nodes in non-decreasing order: steps of 0, tiny, near the 1e-10 guard, or ordinary.
inline std::vector<double> IncreasingNodes(FuzzedDataProvider& in, std::size_t n) {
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

inline std::vector<double> AnyDoubles(FuzzedDataProvider& in, std::size_t n) {
    std::vector<double> v;
    for (std::size_t k = 0; k < n; ++k) {
        v.push_back(ConsumeAnyDouble(in));
    }
    return v;
}

// An output's earlier contents: sentinels, as many as the input says.
inline std::vector<double> Prior(FuzzedDataProvider& in) {
    return std::vector<double>(in.ConsumeIntegralInRange<std::size_t>(0, kMaxPriorSize), kSentinel);
}

// Points to evaluate, at most `most`: exact nodes, points around the nodes, or any.
inline std::vector<double> Points(FuzzedDataProvider& in, const std::vector<double>& nodes,
                                  std::size_t most) {
    std::vector<double> xl(in.ConsumeIntegralInRange<std::size_t>(0, most));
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

// Bit for bit, except that any NaN equals any NaN: which operand's NaN an operation passes on,
// and so its sign, follows the operand order the compiler picks, and the unit steps of absent
// nodes fold into constants, which changes that order.
inline bool SameVectors(const std::vector<double>& a, const std::vector<double>& b) {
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

// The abscissas of a case: absent, increasing or any, of a length the input chooses (more than
// n values may be given, only the first n count; fewer must be refused).
struct FuzzedNodes {
    Abscissas mode;
    std::vector<double> X;
    const std::vector<double>* given() const { return mode == Abscissas::Absent ? nullptr : &X; }
    bool Short(std::size_t n) const { return mode != Abscissas::Absent && X.size() < n; }
    // The nodes as far as X holds them.
    std::vector<double> Nodes(std::size_t n) const {
        std::vector<double> nodes;
        for (std::size_t k = 0; k < n && (mode == Abscissas::Absent || k < X.size()); ++k) {
            nodes.push_back(mode == Abscissas::Absent ? static_cast<double>(k) : X[k]);
        }
        return nodes;
    }
};

inline FuzzedNodes ConsumeNodes(FuzzedDataProvider& in, std::size_t n) {
    FuzzedNodes x{
        in.PickValueInArray({Abscissas::Absent, Abscissas::Increasing, Abscissas::Arbitrary}), {}};
    if (x.mode == Abscissas::Increasing) {
        x.X = Exact(IncreasingNodes(in, Length(in, n, true)));
    } else if (x.mode == Abscissas::Arbitrary) {
        x.X = Exact(AnyDoubles(in, Length(in, n, true)));
    }
    return x;
}

// Whether the first n of the given nodes are ordered as the routines require (every step >= 0).
inline bool OrderedNodes(const std::vector<double>& nodes) {
    for (std::size_t k = 1; k < nodes.size(); ++k) {
        if (!(nodes[k] - nodes[k - 1] >= 0)) {
            return false;
        }
    }
    return true;
}

}  // namespace velmora::fuzz
