#include "platform/qt/png_encoder.h"

#include <array>
#include <cstring>

namespace velmora {

namespace {

constexpr std::uint32_t kAdlerModulus = 65521;
// A deflate match is at most 258 bytes: 86 pixels of three bytes.
constexpr std::int64_t kMaxMatch = 258;
constexpr std::uint8_t kFilterUp = 2;
constexpr int kEndOfBlock = 256;
// Distance 3 (one pixel back) is distance code 2 of five fixed bits, no extra bits.
constexpr int kDistanceCode = 2;
constexpr int kDistanceBits = 5;

struct Code {
    std::uint32_t bits = 0;  // already in the stream's order: first bit lowest
    int length = 0;
};

std::uint32_t Reversed(std::uint32_t code, int length) {
    std::uint32_t r = 0;
    for (int i = 0; i < length; ++i) {
        r = (r << 1) | ((code >> i) & 1U);
    }
    return r;
}

// The fixed literal/length code of deflate.
Code FixedCode(int symbol) {
    if (symbol < 144) {
        return {Reversed(0x30U + static_cast<std::uint32_t>(symbol), 8), 8};
    }
    if (symbol < 256) {
        return {Reversed(0x190U + static_cast<std::uint32_t>(symbol - 144), 9), 9};
    }
    if (symbol < 280) {
        return {Reversed(static_cast<std::uint32_t>(symbol - 256), 7), 7};
    }
    return {Reversed(0xC0U + static_cast<std::uint32_t>(symbol - 280), 8), 8};
}

struct Tables {
    std::array<Code, 256> literal;
    // Length code, its extra bits and the distance code of one pixel back, as one code.
    std::array<Code, kMaxMatch + 1> match;
    Code endOfBlock;
    std::array<std::uint32_t, 256> crc;
};

Tables MakeTables() {
    Tables t;
    for (int i = 0; i < 256; ++i) {
        t.literal[static_cast<std::size_t>(i)] = FixedCode(i);
    }
    t.endOfBlock = FixedCode(kEndOfBlock);
    // Lengths 3 ... 258: symbols 257 ... 285 with their base lengths and extra bits.
    constexpr int kBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                               31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    constexpr int kExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    const std::uint32_t distance = Reversed(kDistanceCode, kDistanceBits);
    for (int length = 3; length <= kMaxMatch; ++length) {
        int s = 28;
        while (kBase[s] > length) {
            --s;
        }
        const Code code = FixedCode(257 + s);
        const auto extra = static_cast<std::uint32_t>(length - kBase[s]);
        Code& m = t.match[static_cast<std::size_t>(length)];
        m.bits = code.bits | (extra << code.length) | (distance << (code.length + kExtra[s]));
        m.length = code.length + kExtra[s] + kDistanceBits;
    }
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        }
        t.crc[n] = c;
    }
    return t;
}

const Tables& Table() {
    static const Tables tables = MakeTables();
    return tables;
}

// Byte-wise (c - a) mod 256 of the colour bytes, alpha cleared.
std::uint32_t UpFiltered(std::uint32_t c, std::uint32_t a) {
    constexpr std::uint32_t kHigh = 0x80808080U;
    const std::uint32_t d = ((c | kHigh) - (a & ~kHigh)) ^ ((c ^ ~a) & kHigh);
    return d & 0x00FFFFFFU;
}

void PutBigEndian(std::uint8_t* at, std::uint32_t v) {
    at[0] = static_cast<std::uint8_t>(v >> 24);
    at[1] = static_cast<std::uint8_t>(v >> 16);
    at[2] = static_cast<std::uint8_t>(v >> 8);
    at[3] = static_cast<std::uint8_t>(v);
}

// How many pixels from the start agree with the row above: four at a time where they can.
int EqualPixels(const std::uint32_t* row, const std::uint32_t* above, int count) {
    int n = 0;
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

}  // namespace

PngEncoder::PngEncoder(const Sink& sink, int width) : sink_(sink), width_(width) {
    out_.reserve(kChunkBytes + 64);
}

bool PngEncoder::Write(const Sink& sink, const std::uint8_t* bits, std::ptrdiff_t stride, int width,
                       int height) {
    if (!sink || bits == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    PngEncoder encoder(sink, width);
    if (!encoder.Begin(width, height)) {
        return false;
    }
    const std::uint32_t* above = nullptr;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(bits + y * stride);
        if (!encoder.EncodeRow(row, above)) {
            return false;
        }
        above = row;
    }
    return encoder.Finish();
}

bool PngEncoder::Begin(int width, int height) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!sink_(kSignature, sizeof kSignature)) {
        return false;
    }
    std::uint8_t header[13] = {};
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header + 4, static_cast<std::uint32_t>(height));
    header[8] = 8;  // bits per sample
    header[9] = 2;  // RGB
    if (!WriteChunk("IHDR", header, sizeof header)) {
        return false;
    }
    // zlib: deflate with a 32 KiB window, no dictionary, check bits for 0x7801.
    out_.push_back(0x78);
    out_.push_back(0x01);
    // One final block with the fixed codes.
    PutBits(0x3, 3);
    return true;
}

void PngEncoder::PutBits(std::uint32_t code, int bits) {
    bitBuffer_ |= static_cast<std::uint64_t>(code) << bitCount_;
    bitCount_ += bits;
    while (bitCount_ >= 8) {
        out_.push_back(static_cast<std::uint8_t>(bitBuffer_));
        bitBuffer_ >>= 8;
        bitCount_ -= 8;
    }
}

void PngEncoder::Literal(std::uint8_t byte) {
    const Code& c = Table().literal[byte];
    PutBits(c.bits, c.length);
    adlerA_ += byte;
    if (adlerA_ >= kAdlerModulus) {
        adlerA_ -= kAdlerModulus;
    }
    adlerB_ += adlerA_;
    if (adlerB_ >= kAdlerModulus) {
        adlerB_ -= kAdlerModulus;
    }
}

void PngEncoder::Literals(std::uint32_t filtered) {
    Literal(static_cast<std::uint8_t>(filtered >> 16));
    Literal(static_cast<std::uint8_t>(filtered >> 8));
    Literal(static_cast<std::uint8_t>(filtered));
}

// The checksum of count repetitions of (p0, p1, p2) in closed form: each adds S = p0 + p1 + p2 to
// a and 3a + 3 p0 + 2 p1 + p2 to b, with a growing by S from one to the next.
void PngEncoder::Repeat(std::uint32_t filtered, std::int64_t count) {
    const Tables& t = Table();
    for (std::int64_t bytes = 3 * count; bytes > 0;) {
        const std::int64_t n = bytes < kMaxMatch ? bytes : kMaxMatch;
        const Code& c = t.match[static_cast<std::size_t>(n)];
        PutBits(c.bits, c.length);
        bytes -= n;
    }
    const std::uint64_t p0 = (filtered >> 16) & 0xFF;
    const std::uint64_t p1 = (filtered >> 8) & 0xFF;
    const std::uint64_t p2 = filtered & 0xFF;
    const std::uint64_t s = p0 + p1 + p2;
    const auto k = static_cast<std::uint64_t>(count);
    const std::uint64_t a = adlerA_;
    const std::uint64_t b =
        adlerB_ + 3 * k * a + 3 * s * (k * (k - 1) / 2) + k * (3 * p0 + 2 * p1 + p2);
    adlerA_ = static_cast<std::uint32_t>((a + k * s) % kAdlerModulus);
    adlerB_ = static_cast<std::uint32_t>(b % kAdlerModulus);
}

// Runs of pixels that equal the pixel above are found by comparing the rows themselves, so most
// of a chart's pixels are never filtered one by one.
bool PngEncoder::EncodeRow(const std::uint32_t* row, const std::uint32_t* above) {
    Literal(kFilterUp);
    const auto filteredAt = [&](int x) {
        return UpFiltered(row[x], above != nullptr ? above[x] : 0U);
    };
    std::uint32_t previous = filteredAt(0);
    Literals(previous);
    for (int x = 1; x < width_;) {
        if (previous == 0 && above != nullptr) {
            const int k = EqualPixels(row + x, above + x, width_ - x);
            if (k > 0) {
                Repeat(0, k);
                x += k;
                continue;
            }
        }
        const std::uint32_t f = filteredAt(x);
        if (f != previous) {
            Literals(f);
            previous = f;
            ++x;
            continue;
        }
        int k = 1;
        while (x + k < width_ && filteredAt(x + k) == previous) {
            ++k;
        }
        Repeat(previous, k);
        x += k;
    }
    return FlushChunk(false);
}

bool PngEncoder::Finish() {
    const Code& end = Table().endOfBlock;
    PutBits(end.bits, end.length);
    if (bitCount_ > 0) {
        PutBits(0, 8 - bitCount_);
    }
    std::uint8_t adler[4];
    PutBigEndian(adler, (adlerB_ << 16) | adlerA_);
    out_.insert(out_.end(), adler, adler + 4);
    if (!FlushChunk(true)) {
        return false;
    }
    return WriteChunk("IEND", nullptr, 0);
}

bool PngEncoder::FlushChunk(bool all) {
    if (out_.empty() || (!all && out_.size() < kChunkBytes)) {
        return true;
    }
    const bool ok = WriteChunk("IDAT", out_.data(), out_.size());
    out_.clear();
    return ok;
}

bool PngEncoder::WriteChunk(const char type[4], const std::uint8_t* data, std::size_t size) {
    const Tables& t = Table();
    std::uint8_t head[8];
    PutBigEndian(head, static_cast<std::uint32_t>(size));
    std::memcpy(head + 4, type, 4);
    std::uint32_t crc = 0xFFFFFFFFU;
    const auto add = [&](const std::uint8_t* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            crc = t.crc[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
        }
    };
    add(head + 4, 4);
    if (size > 0) {
        add(data, size);
    }
    std::uint8_t tail[4];
    PutBigEndian(tail, crc ^ 0xFFFFFFFFU);
    return sink_(head, sizeof head) && (size == 0 || sink_(data, size)) && sink_(tail, sizeof tail);
}

}  // namespace velmora
