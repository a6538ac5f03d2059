/*
 * Collects bytes in a 1 MiB buffer and passes them to the stream when room runs short or on Flush.
 * The first error is kept and stops later writes, so callers may print on and ask Flush once at
 * the end.
 */
#include "tools/number_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velmora {

namespace {

constexpr std::size_t kBufferBytes = std::size_t{1} << 20;

}  // namespace

NumberWriter::NumberWriter(std::FILE* out) : out_(out), buffer_(kBufferBytes) {}

void NumberWriter::Spill() {
    if (used_ == 0) {
        return;
    }
    if (error_ == 0) {
        errno = 0;
        if (std::fwrite(buffer_.data(), 1, used_, out_) != used_) {
            error_ = errno != 0 ? errno : EIO;
        }
    }
    // Emptied even after a failure, or Text would loop forever on a full buffer.
    used_ = 0;
}

void NumberWriter::Text(std::string_view text) {
    while (!text.empty()) {
        if (used_ == buffer_.size()) {
            Spill();
        }
        const std::size_t n = std::min(text.size(), buffer_.size() - used_);
        std::memcpy(buffer_.data() + used_, text.data(), n);
        used_ += n;
        text.remove_prefix(n);
    }
}

bool NumberWriter::Flush() {
    Spill();
    if (error_ == 0) {
        errno = 0;
        if (std::fflush(out_) != 0 || std::ferror(out_) != 0) {
            error_ = errno != 0 ? errno : EIO;
        }
    }
    return error_ == 0;
}

}  // namespace velmora
