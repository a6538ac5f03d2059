#include "platform/qt/text_boxes.h"

#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstring>
#include <memory>

namespace velmora {

namespace {

// Boxes kept per font: a chart draws a few dozen distinct labels per picture, a program's charts
// together a few hundred. Beyond that the set starts over.
constexpr std::size_t kMaxBoxes = 1024;
// Room around the box in which a glyph reaching beyond it would show.
constexpr int kMargin = 16;
constexpr QRgb kWhite = 0xFFFFFFFF;

using Registry = std::unordered_map<QString, std::unique_ptr<TextBoxes>>;

// Never destroyed: the fonts it holds must not outlive the application's font system at exit.
Registry& Boxes() {
    static auto* registry = new Registry;
    return *registry;
}

}  // namespace

TextBoxes& TextBoxes::Of(const QFont& font) {
    auto& slot = Boxes()[font.key()];
    if (!slot) {
        slot = std::make_unique<TextBoxes>(font);
    }
    return *slot;
}

void TextBoxes::ForgetAll() {
    for (auto& [key, boxes] : Boxes()) {
        boxes->boxes_.clear();
    }
}

TextBoxes::TextBoxes(const QFont& font) : font_(font), metrics_(font) {}

const TextBoxes::Box& TextBoxes::Get(std::string_view utf8) {
    const std::string key(utf8);
    auto it = boxes_.find(key);
    if (it != boxes_.end()) {
        return it->second;
    }
    if (boxes_.size() >= kMaxBoxes) {
        boxes_.clear();
    }
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    Box box;
    box.width = metrics_.horizontalAdvance(text);
    Draw(text, &box);
    return boxes_.emplace(key, std::move(box)).first->second;
}

// Drawn on white exactly as TextOut draws a text without its box (white box, then the text in
// black at its baseline): the box needs no fill of its own, and a glyph reaching beyond the box
// darkens a white pixel outside it, as any coverage of black does.
void TextBoxes::Draw(const QString& text, Box* box) {
    const int w = box->width;
    const int h = metrics_.height();
    if (w <= 0 || h <= 0) {
        return;
    }
    const int sw = w + 2 * kMargin;
    const int sh = h + 2 * kMargin;
    if (scratch_.width() < sw || scratch_.height() < sh) {
        if (painter_.isActive()) {
            painter_.end();
        }
        scratch_ = QImage(std::max(sw, scratch_.width()), std::max(sh, scratch_.height()),
                          QImage::Format_RGB32);
    }
    // The painter stays on the scratch image from one text to the next: beginning it and
    // setting its font cost about as much as drawing a short text.
    if (!painter_.isActive()) {
        painter_.begin(&scratch_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setFont(font_);
        painter_.setPen(QPen(Qt::black));
    }
    uchar* bits = scratch_.bits();
    const qsizetype stride = scratch_.bytesPerLine();
    const auto row = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    for (int y = 0; y < sh; ++y) {
        std::fill(row(y), row(y) + sw, kWhite);
    }
    painter_.drawText(QPointF(kMargin, kMargin + metrics_.ascent()), text);
    // White is all ones: the pixels around the box are all white when their AND is.
    QRgb around = kWhite;
    const auto take = [&](const QRgb* from, int count) {
        for (int x = 0; x < count; ++x) {
            around &= from[x];
        }
    };
    for (int y = 0; y < sh; ++y) {
        if (y < kMargin || y >= kMargin + h) {
            take(row(y), sw);
        } else {
            take(row(y), kMargin);
            take(row(y) + kMargin + w, kMargin);
        }
    }
    if (around != kWhite) {
        return;
    }
    box->pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        std::memcpy(box->pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w),
                    row(kMargin + y) + kMargin, static_cast<std::size_t>(w) * 4);
    }
    box->boxOnly = true;
}

}  // namespace velmora
