#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace velmora {

// Writes 32-bit pixels (0xAARRGGBB in memory order of the platform, as RGB32 images hold them;
// alpha is dropped) as an 8-bit RGB PNG, fast for pictures made of flat colour.
//
// A chart is mostly rows that repeat the row above, and runs of one colour within a row. Every row
// is filtered against the row above (PNG filter "Up"), which turns both into runs of zero bytes
// (a run of pixels equal to those above is written as zeros without filtering each one), and the
// filtered rows are compressed by ISA-L's deflate at level 1 (igzip), whose match search on such
// runs is about as fast as copying them. A 1920 x 1080 chart takes about 2 ms
// (bench/picture/bench_png), the library writer's adaptive filters and zlib at its default level
// about 60.
//
// The rows are read where they are and filtered a few at a time: no copy of the picture is made,
// and the compressed stream goes to the sink in IDAT chunks of at most kChunkBytes, so memory
// stays small whatever the size.
class PngEncoder {
public:
    static constexpr std::size_t kChunkBytes = std::size_t{1} << 18;

    // Takes the next bytes of the file; false when they could not be written.
    using Sink = std::function<bool(const std::uint8_t* bytes, std::size_t size)>;

    // `bits` points at the first row; rows are `stride` bytes apart. False when the sink refused
    // bytes or the size is not positive.
    static bool Write(const Sink& sink, const std::uint8_t* bits, std::ptrdiff_t stride, int width,
                      int height);
};

}  // namespace velmora
