#include "platform/qt/png_encoder.h"

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace velmora {

namespace {

constexpr std::uint8_t kFilterUp = 2;
// Filtered rows are handed to the deflate in batches of about this many bytes (a row longer than
// that alone).
constexpr std::size_t kBatchBytes = std::size_t{64} << 10;

void PutBigEndian(std::uint8_t* at, std::uint32_t v) {
    at[0] = static_cast<std::uint8_t>(v >> 24);
    at[1] = static_cast<std::uint8_t>(v >> 16);
    at[2] = static_cast<std::uint8_t>(v >> 8);
    at[3] = static_cast<std::uint8_t>(v);
}

// Byte-wise (c - a) mod 256 of the colour bytes, alpha cleared.
std::uint32_t UpFiltered(std::uint32_t c, std::uint32_t a) {
    constexpr std::uint32_t kHigh = 0x80808080U;
    const std::uint32_t d = ((c | kHigh) - (a & ~kHigh)) ^ ((c ^ ~a) & kHigh);
    return d & 0x00FFFFFFU;
}

// The R, G, B bytes of 0x00RRGGBB.
std::uint8_t* PutRgb(std::uint8_t* at, std::uint32_t rgb) {
    at[0] = static_cast<std::uint8_t>(rgb >> 16);
    at[1] = static_cast<std::uint8_t>(rgb >> 8);
    at[2] = static_cast<std::uint8_t>(rgb);
    return at + 3;
}

// How many pixels from the start agree with the row above: 16 at a time in one comparison where
// the processor offers it (SSE2 is part of every x86-64), then four, then one. Most of a chart's
// pixels are compared here and never filtered.
int EqualPixels(const std::uint32_t* row, const std::uint32_t* above, int count) {
    int n = 0;
#if defined(__SSE2__)
    const auto at = [](const std::uint32_t* p) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    };
    for (; n + 16 <= count; n += 16) {
        const __m128i e0 = _mm_cmpeq_epi32(at(row + n), at(above + n));
        const __m128i e1 = _mm_cmpeq_epi32(at(row + n + 4), at(above + n + 4));
        const __m128i e2 = _mm_cmpeq_epi32(at(row + n + 8), at(above + n + 8));
        const __m128i e3 = _mm_cmpeq_epi32(at(row + n + 12), at(above + n + 12));
        const __m128i all = _mm_and_si128(_mm_and_si128(e0, e1), _mm_and_si128(e2, e3));
        if (_mm_movemask_epi8(all) != 0xFFFF) {
            break;
        }
    }
#endif
    for (; n + 4 <= count; n += 4) {
        std::uint64_t a[2];
        std::uint64_t b[2];
        std::memcpy(a, row + n, sizeof a);
        std::memcpy(b, above + n, sizeof b);
        if (((a[0] ^ b[0]) | (a[1] ^ b[1])) != 0) {
            break;
        }
    }
    while (n < count && row[n] == above[n]) {
        ++n;
    }
    return n;
}

// The zlib stream's Adler-32 of the filtered bytes, kept beside the filter: most bytes are runs of
// zeros, which leave a as it is and add n a to b, so the sum costs nothing per byte of a run.
class Adler32 {
public:
    void Byte(std::uint8_t byte) {
        a_ += byte;
        if (a_ >= kModulus) {
            a_ -= kModulus;
        }
        b_ += a_;
        if (b_ >= kModulus) {
            b_ -= kModulus;
        }
    }
    void Rgb(std::uint32_t rgb) {
        Byte(static_cast<std::uint8_t>(rgb >> 16));
        Byte(static_cast<std::uint8_t>(rgb >> 8));
        Byte(static_cast<std::uint8_t>(rgb));
    }
    void Zeros(std::uint64_t n) {
        b_ = static_cast<std::uint32_t>((b_ + (n % kModulus) * a_) % kModulus);
    }
    std::uint32_t Value() const { return (b_ << 16) | a_; }

private:
    static constexpr std::uint32_t kModulus = 65521;
    std::uint32_t a_ = 1;
    std::uint32_t b_ = 0;
};

// The filter byte and the row filtered Up, 1 + 3 width bytes at `out`, added to `adler`. The first
// row is filtered against a row of zeros, so it is its own colours.
void FilterRow(const std::uint32_t* row, const std::uint32_t* above, int width, std::uint8_t* out,
               Adler32& adler) {
    *out++ = kFilterUp;
    adler.Byte(kFilterUp);
    if (above == nullptr) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = row[x] & 0x00FFFFFFU;
            out = PutRgb(out, rgb);
            adler.Rgb(rgb);
        }
        return;
    }
    for (int x = 0; x < width;) {
        const int k = EqualPixels(row + x, above + x, width - x);
        if (k > 0) {
            const auto bytes = static_cast<std::size_t>(3) * static_cast<std::size_t>(k);
            std::memset(out, 0, bytes);
            adler.Zeros(bytes);
            out += bytes;
            x += k;
            continue;
        }
        const std::uint32_t f = UpFiltered(row[x], above[x]);
        out = PutRgb(out, f);
        adler.Rgb(f);
        ++x;
    }
}

// The PNG stream: the chunks around a zlib stream, whose deflate data ISA-L writes from the
// filtered rows; the zlib header and the Adler-32 after the data are the encoder's own (ISA-L's
// checksum would read every byte of the runs of zeros once more).
class Encoder {
public:
    Encoder(const PngEncoder::Sink& sink, int width)
        : sink_(sink),
          rowBytes_(1 + std::size_t{3} * static_cast<std::size_t>(width)),
          batch_(std::max(kBatchBytes, rowBytes_)),
          output_(PngEncoder::kChunkBytes),
          level_(ISAL_DEF_LVL1_DEFAULT),
          stream_(std::make_unique<isal_zstream>()) {
        isal_deflate_init(stream_.get());
        stream_->level = 1;
        stream_->level_buf = level_.data();
        stream_->level_buf_size = static_cast<std::uint32_t>(level_.size());
        stream_->gzip_flag = IGZIP_DEFLATE;
        stream_->flush = NO_FLUSH;
        // zlib: deflate with a 32 KiB window, no dictionary, check bits for 0x7801.
        output_[0] = 0x78;
        output_[1] = 0x01;
        stream_->next_out = output_.data() + 2;
        stream_->avail_out = static_cast<std::uint32_t>(output_.size() - 2);
    }

    bool Begin(int width, int height);
    bool AddRow(const std::uint32_t* row, const std::uint32_t* above, int width);
    bool Finish();

private:
    bool Deflate(bool last);
    bool FlushOutput();
    bool WriteChunk(const char type[4], const std::uint8_t* data, std::size_t size);

    const PngEncoder::Sink& sink_;
    std::size_t rowBytes_;
    std::vector<std::uint8_t> batch_;
    std::size_t batched_ = 0;
    std::vector<std::uint8_t> output_;
    std::vector<std::uint8_t> level_;
    Adler32 adler_;
    // Large (the deflate's window and hash tables): on the heap.
    std::unique_ptr<isal_zstream> stream_;
};

bool Encoder::Begin(int width, int height) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!sink_(kSignature, sizeof kSignature)) {
        return false;
    }
    std::uint8_t header[13] = {};
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header + 4, static_cast<std::uint32_t>(height));
    header[8] = 8;  // bits per sample
    header[9] = 2;  // RGB
    return WriteChunk("IHDR", header, sizeof header);
}

bool Encoder::AddRow(const std::uint32_t* row, const std::uint32_t* above, int width) {
    if (batched_ + rowBytes_ > batch_.size() && !Deflate(false)) {
        return false;
    }
    FilterRow(row, above, width, batch_.data() + batched_, adler_);
    batched_ += rowBytes_;
    return true;
}

bool Encoder::Finish() {
    return Deflate(true) && WriteChunk("IEND", nullptr, 0);
}

// Hands the batched rows to the deflate; each time its output fills a chunk, the chunk is
// written. The last call ends the stream, adds the Adler-32 and writes what is left.
bool Encoder::Deflate(bool last) {
    stream_->next_in = batch_.data();
    stream_->avail_in = static_cast<std::uint32_t>(batched_);
    stream_->end_of_stream = last ? 1 : 0;
    for (;;) {
        if (isal_deflate(stream_.get()) != COMP_OK) {
            return false;
        }
        const bool done =
            last ? stream_->internal_state.state == ZSTATE_END : stream_->avail_in == 0;
        if (done || stream_->avail_out == 0) {
            if (!done && !FlushOutput()) {
                return false;
            }
        }
        if (done) {
            break;
        }
    }
    batched_ = 0;
    if (!last) {
        return true;
    }
    std::uint8_t adler[4];
    PutBigEndian(adler, adler_.Value());
    if (stream_->avail_out < sizeof adler && !FlushOutput()) {
        return false;
    }
    std::memcpy(stream_->next_out, adler, sizeof adler);
    stream_->next_out += sizeof adler;
    stream_->avail_out -= static_cast<std::uint32_t>(sizeof adler);
    return FlushOutput();
}

bool Encoder::FlushOutput() {
    const std::size_t size = output_.size() - stream_->avail_out;
    stream_->next_out = output_.data();
    stream_->avail_out = static_cast<std::uint32_t>(output_.size());
    return size == 0 || WriteChunk("IDAT", output_.data(), size);
}

bool Encoder::WriteChunk(const char type[4], const std::uint8_t* data, std::size_t size) {
    std::uint8_t head[8];
    PutBigEndian(head, static_cast<std::uint32_t>(size));
    std::memcpy(head + 4, type, 4);
    std::uint32_t crc = crc32_gzip_refl(0, head + 4, 4);
    if (size > 0) {
        crc = crc32_gzip_refl(crc, data, size);
    }
    std::uint8_t tail[4];
    PutBigEndian(tail, crc);
    return sink_(head, sizeof head) && (size == 0 || sink_(data, size)) && sink_(tail, sizeof tail);
}

}  // namespace

bool PngEncoder::Write(const Sink& sink, const std::uint8_t* bits, std::ptrdiff_t stride, int width,
                       int height) {
    if (!sink || bits == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    Encoder encoder(sink, width);
    if (!encoder.Begin(width, height)) {
        return false;
    }
    const std::uint32_t* above = nullptr;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(bits + y * stride);
        if (!encoder.AddRow(row, above, width)) {
            return false;
        }
        above = row;
    }
    return encoder.Finish();
}

}  // namespace velmora
