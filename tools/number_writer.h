#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>
#include <vector>

namespace velmora {

// Text and numbers to a stream a large buffer at a time, every number in the shortest text that
// reads back as the same double (std::to_chars, never the locale), every write checked: a full
// disk or a closed pipe is remembered and reported by Flush.
class NumberWriter {
public:
    explicit NumberWriter(std::FILE* out);

    void Number(double value);
    void Text(std::string_view text);
    void Char(char c);
    // Writes what is buffered and flushes the stream; false, with Error() the system's error
    // number, when any write so far failed.
    bool Flush();
    int Error() const { return error_; }

private:
    void Spill();

    std::FILE* out_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    int error_ = 0;
};

}  // namespace velmora
