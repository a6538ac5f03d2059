/*
 * Collects solid boxes in fills_ and writes them into rows of 32-bit pixels when Draw runs. Cover
 * cuts a hole through the fills kept at that moment, so a fill added afterwards is left whole.
 * Draw ends with an empty queue. The other three vectors are scratch space whose contents matter
 * only within one call.
 */
#include "platform/qt/fill_queue.h"

#include <algorithm>
#include <cwchar>

namespace velmora {

void FillQueue::Add(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                    QRgb rgb) {
    fills_.push_back(Box{left, top, right, bottom, rgb});
}

// Each fill becomes the parts of it above, below, left and right of the box, in place.
void FillQueue::Cover(std::int64_t left, std::int64_t top, std::int64_t right,
                      std::int64_t bottom) {
    pieces_.clear();
    for (const Box& f : fills_) {
        // Clamping to the fill turns a box that misses it into an empty hole at its edge. For a
        // fill of 0 to 10 both ways and a box of columns 2 to 5, rows 3 to 20, t, b, l, r are 3,
        // 10, 2, 5: the part below is empty and dropped, three remain.
        const std::int64_t t = std::clamp(top, f.top, f.bottom);
        const std::int64_t b = std::clamp(bottom, t, f.bottom);
        const std::int64_t l = std::clamp(left, f.left, f.right);
        const std::int64_t r = std::clamp(right, l, f.right);
        const Box parts[4] = {{f.left, f.top, f.right, t, f.rgb},
                              {f.left, b, f.right, f.bottom, f.rgb},
                              {f.left, t, l, b, f.rgb},
                              {r, t, f.right, b, f.rgb}};
        for (const Box& p : parts) {
            if (p.left < p.right && p.top < p.bottom) {
                pieces_.push_back(p);
            }
        }
    }
    fills_.swap(pieces_);
}

// Between two neighbouring edges of the boxes the same fills touch every row: they are found once
// per band of rows.
void FillQueue::Draw(uchar* bits, qsizetype stride) {
    edges_.clear();
    for (const Box& f : fills_) {
        edges_.push_back(f.top);
        edges_.push_back(f.bottom);
    }
    std::sort(edges_.begin(), edges_.end());
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
    static_assert(sizeof(wchar_t) == sizeof(QRgb));
    for (std::size_t k = 0; k + 1 < edges_.size(); ++k) {
        const std::int64_t from = edges_[k];
        const std::int64_t to = edges_[k + 1];
        active_.clear();
        for (const Box& f : fills_) {
            // Every top and bottom is an edge, so a fill spans a band wholly or not at all.
            if (f.top <= from && f.bottom >= to) {
                active_.push_back(&f);
            }
        }
        for (std::int64_t y = from; y < to; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
            for (const Box* f : active_) {
                if (f->right - f->left == 1) {
                    row[f->left] = f->rgb;
                } else {
                    std::wmemset(reinterpret_cast<wchar_t*>(row + f->left),
                                 static_cast<wchar_t>(f->rgb),
                                 static_cast<std::size_t>(f->right - f->left));
                }
            }
        }
    }
    fills_.clear();
}

}  // namespace velmora
