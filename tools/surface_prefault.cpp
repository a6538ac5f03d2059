#include "tools/surface_prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace velmora {

namespace {

// The size of a large page on x86-64; a madvise on a range without one whole large page is
// harmless.
constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;

}  // namespace

SurfacePrefault::SurfacePrefault(QImage& image) {
    if (image.isNull()) {
        return;
    }
    unsigned char* bits = image.bits();
    const auto size = static_cast<std::size_t>(image.sizeInBytes());
    thread_ = std::thread(&SurfacePrefault::Touch, bits, size);
}

SurfacePrefault::~SurfacePrefault() {
    Wait();
}

void SurfacePrefault::Wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

// One write per page: the pixels' values do not matter, the whole picture is drawn afterwards.
void SurfacePrefault::Touch(unsigned char* bits, std::size_t size) {
    const auto begin = reinterpret_cast<std::uintptr_t>(bits);
    const std::uintptr_t first = (begin + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = (begin + size) & ~(kLargePage - 1);
    if (last > first) {
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    for (std::size_t at = 0; at < size; at += page) {
        bits[at] = 0;
    }
}

}  // namespace velmora
