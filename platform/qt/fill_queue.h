#pragma once

#include <QRgb>
#include <QtGlobal>
#include <cstdint>
#include <vector>

namespace velmora {

// Solid fills of pixel boxes, kept until the next drawing that is not one and then written row
// by row: every fill that touches a row is applied to it in the order given while the row is in
// the cache. A picture's background, data rectangle, outline and grid lines are such fills, and a
// vertical line written pixel by pixel after full-width fills would touch each row's memory once
// more. The order within each row is the order of the calls, so the pixels are those of drawing
// each fill at once.
class FillQueue {
public:
    // Fills kept at most; then the caller draws them.
    static constexpr std::size_t kCapacity = 256;

    bool Empty() const { return fills_.empty(); }
    bool Full() const { return fills_.size() >= kCapacity; }
    // [left, right) x [top, bottom), already inside the picture and not empty.
    void Add(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
             QRgb rgb);
    // Leaves the box out of the fills kept so far: what is drawn next covers it completely.
    void Cover(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
    // Writes the fills into the picture and forgets them.
    void Draw(uchar* bits, qsizetype stride);
    void Clear() { fills_.clear(); }

private:
    struct Box {
        std::int64_t left;
        std::int64_t top;
        std::int64_t right;
        std::int64_t bottom;
        QRgb rgb;
    };

    std::vector<Box> fills_;
    std::vector<Box> pieces_;
    std::vector<std::int64_t> edges_;
    std::vector<const Box*> active_;
};

}  // namespace velmora
