#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

// Sanitizer builds: g++ says so with __SANITIZE_ADDRESS__, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_CHECKED_ROW_FILL 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_CHECKED_ROW_FILL 1
#endif
#endif

#ifdef VELMORA_CHECKED_ROW_FILL
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace velmora {

// Sets pixels left ... left + count - 1 of a row of `width` 32-bit pixels to `value`, with
// wmemset: the C library's fill of 32-bit units, vectorised for the CPU at hand, which a loop
// compiled for the baseline instruction set is not. The sanitizers do not intercept wmemset, so
// an overrun would show only as heap damage found later, far from its cause: sanitizer builds
// check the run against the row and against the sanitizer's map of addressable memory first, and
// stop with a report.
inline void FillRow(std::uint32_t* row, [[maybe_unused]] std::int64_t width, std::int64_t left,
                    std::size_t count, std::uint32_t value) {
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
#ifdef VELMORA_CHECKED_ROW_FILL
    const bool inRow =
        left >= 0 && left <= width && count <= static_cast<std::uint64_t>(width - left);
    if (!inRow || __asan_region_is_poisoned(row + (inRow ? left : 0),
                                            count * sizeof(std::uint32_t)) != nullptr) {
        std::fprintf(stderr,
                     "row fill out of bounds: pixels %lld ... %lld of a row of %lld at %p%s\n",
                     static_cast<long long>(left),
                     static_cast<long long>(left) + static_cast<long long>(count) - 1,
                     static_cast<long long>(width), static_cast<void*>(row),
                     inRow ? " (memory not addressable)" : "");
        __sanitizer_print_stack_trace();
        std::abort();
    }
#endif
    std::wmemset(reinterpret_cast<wchar_t*>(row + left), static_cast<wchar_t>(value), count);
}

}  // namespace velmora
