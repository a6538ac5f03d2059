#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace velmora {

// Writes 32-bit pixels (0xAARRGGBB in memory order of the platform, as RGB32 images hold them;
// alpha is dropped) as an 8-bit RGB PNG, fast for pictures made of flat colour.
//
// A chart is mostly rows that repeat the row above, and runs of one colour within a row. Every row
// is filtered against the row above (PNG filter "Up"), which turns both into runs of one filtered
// pixel; a run becomes back-references one pixel back in a single fixed-code deflate block, and
// every other pixel three literals. No general match search is made: a 1920 x 1080 chart is
// written in about 2 ms, where the library's adaptive filters and zlib at its default level take
// about 70 (bench/picture/bench_png). The file is two to three times as large as theirs and a
// valid PNG for every reader.
//
// The rows are read where they are: no copy of the picture is made, and the compressed stream
// goes to the sink in IDAT chunks of kChunkBytes, so memory stays small whatever the size.
class PngEncoder {
public:
    static constexpr std::size_t kChunkBytes = std::size_t{1} << 18;

    // Takes the next bytes of the file; false when they could not be written.
    using Sink = std::function<bool(const std::uint8_t* bytes, std::size_t size)>;

    // `bits` points at the first row; rows are `stride` bytes apart. False when the sink refused
    // bytes or the size is not positive.
    static bool Write(const Sink& sink, const std::uint8_t* bits, std::ptrdiff_t stride, int width,
                      int height);

private:
    PngEncoder(const Sink& sink, int width);

    bool Begin(int width, int height);
    bool EncodeRow(const std::uint32_t* row, const std::uint32_t* above);
    bool Finish();

    void PutBits(std::uint32_t code, int bits);
    void Literal(std::uint8_t byte);
    void Literals(std::uint32_t filtered);
    // 3 * count bytes that repeat the three before them.
    void Repeat(std::uint32_t filtered, std::int64_t count);
    bool FlushChunk(bool all);
    bool WriteChunk(const char type[4], const std::uint8_t* data, std::size_t size);

    const Sink& sink_;
    int width_;
    std::vector<std::uint8_t> out_;
    std::uint64_t bitBuffer_ = 0;
    int bitCount_ = 0;
    std::uint32_t adlerA_ = 1;
    std::uint32_t adlerB_ = 0;
};

}  // namespace velmora
