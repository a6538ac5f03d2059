#pragma once

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <vector>

namespace velmora {

// Text and numbers to a stream a large buffer at a time, every number in the shortest text that
// reads back as the same double (std::to_chars, never the locale), every write checked: a full
// disk or a closed pipe is remembered and reported by Flush.
class NumberWriter {
public:
    explicit NumberWriter(std::FILE* out);

    // Inline: a spline's values are printed a few tens of millions at a time.
    void Number(double value) {
        if (buffer_.size() - used_ < kNumberChars) {
            Spill();
        }
        char* at = buffer_.data() + used_;
        const auto [end, ec] = std::to_chars(at, buffer_.data() + buffer_.size(), value);
        used_ += ec == std::errc() ? static_cast<std::size_t>(end - at) : 0;
    }
    void Char(char c) {
        if (used_ == buffer_.size()) {
            Spill();
        }
        buffer_[used_++] = c;
    }
    void Text(std::string_view text);
    // Writes what is buffered and flushes the stream; false, with Error() the system's error
    // number, when any write so far failed.
    bool Flush();
    int Error() const { return error_; }

private:
    // The longest shortest form of a double, with room to spare.
    static constexpr std::size_t kNumberChars = 32;

    void Spill();

    std::FILE* out_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    int error_ = 0;
};

}  // namespace velmora
