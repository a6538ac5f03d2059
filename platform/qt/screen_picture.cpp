#include "platform/qt/screen_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/qt/qt_colour.h"
#include "platform/qt/qt_memory_dc.h"
#include "platform/qt/qt_painter_dc.h"

namespace velmora {

namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The rectangle an op paints opaquely over, if any. A copy is opaque over its whole destination
// because the part beyond its source shows the background.
std::optional<QRect> OpaqueRect(const ScreenPicture::Op& op) {
    if (const auto* fill = std::get_if<ScreenPicture::Fill>(&op)) {
        return fill->rc;
    }
    if (const auto* blit = std::get_if<ScreenPicture::Blit>(&op)) {
        return blit->dst;
    }
    return std::nullopt;
}

// Pixels an op may touch; none for text, whose extent depends on the font at paint time.
std::optional<QRect> Bounds(const ScreenPicture::Op& op) {
    return std::visit(
        Overloaded{
            [](const ScreenPicture::Fill& f) -> std::optional<QRect> { return f.rc; },
            [](const ScreenPicture::Blit& b) -> std::optional<QRect> { return b.dst; },
            [](const ScreenPicture::Line& l) -> std::optional<QRect> {
                const int w = std::max(l.pen.width, 1);
                return QRect(l.from, l.to).normalized().adjusted(-w, -w, w, w);
            },
            [](const ScreenPicture::Shape& s) -> std::optional<QRect> {
                const int w = std::max(s.pen.width, 1);
                return s.rc.normalized().adjusted(-w, -w, w, w);
            },
            [](const ScreenPicture::Text&) -> std::optional<QRect> { return std::nullopt; },
        },
        op);
}

// An axis-parallel 1-pixel line as the pixel run it covers (start included, end excluded); none
// for any other line.
std::optional<QRect> PixelRun(const ScreenPicture::Line& l) {
    if (l.pen.width > 1) {
        return std::nullopt;
    }
    if (l.from.y() == l.to.y()) {
        const int x0 = l.from.x();
        const int x1 = l.to.x();
        return x1 >= x0 ? QRect(x0, l.from.y(), x1 - x0, 1) : QRect(x1 + 1, l.from.y(), x0 - x1, 1);
    }
    if (l.from.x() == l.to.x()) {
        const int y0 = l.from.y();
        const int y1 = l.to.y();
        return y1 >= y0 ? QRect(l.from.x(), y0, 1, y1 - y0) : QRect(l.from.x(), y1 + 1, 1, y0 - y1);
    }
    return std::nullopt;
}

void PresentLine(QPainter& painter, const ScreenPicture::Line& l) {
    const QColor colour = ToQColor(l.pen.colour);
    // A 1-pixel run as a filled rectangle lands on exactly the covered pixels and is far cheaper
    // than the line rasteriser.
    if (const auto run = PixelRun(l)) {
        if (!run->isEmpty()) {
            painter.fillRect(*run, colour);
        }
        return;
    }
    const int w = std::max(l.pen.width, 1);
    // A flat cap leaves out the end point of a thin line, as the drawing calls require.
    painter.setPen(
        QPen(colour, w, Qt::SolidLine, w == 1 ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(l.from, l.to);
}

void PresentShape(QPainter& painter, const ScreenPicture::Shape& s) {
    const int w = std::max(s.pen.width, 1);
    painter.setPen(QPen(ToQColor(s.pen.colour), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::white);
    // The outline covers left to right - 1 and top to bottom - 1.
    const QRect rc(s.rc.left(), s.rc.top(), s.rc.width() - 1, s.rc.height() - 1);
    if (s.kind == ScreenPicture::Shape::Kind::Rectangle) {
        painter.drawRect(rc);
    } else {
        painter.drawEllipse(rc);
    }
}

void PresentText(QPainter& painter, const ScreenPicture::Text& t) {
    painter.setFont(QtPainterDC::DefaultFont());
    const QFontMetrics fm(painter.font());
    const int advance = fm.horizontalAdvance(t.text);
    int x = t.at.x();
    if (t.align == TextAlign::Right) {
        x -= advance;
    } else if (t.align == TextAlign::Center) {
        x -= advance / 2;
    }
    painter.fillRect(QRect(x, t.at.y(), advance, fm.height()), Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(x, t.at.y() + fm.ascent(), t.text);
}

// The outline of a band as disjoint rectangles, so that inverting them touches each pixel once.
std::vector<QRect> BandEdges(const ScreenPicture::Band& band) {
    const QRect rc = band.rc.normalized();
    std::vector<QRect> edges;
    if (rc.isEmpty() || band.sz.width() <= 0 || band.sz.height() <= 0) {
        return edges;
    }
    const int top = std::min(band.sz.height(), rc.height());
    edges.emplace_back(rc.left(), rc.top(), rc.width(), top);
    const int bottomTop = std::max(rc.top() + top, rc.bottom() + 1 - band.sz.height());
    if (bottomTop <= rc.bottom()) {
        edges.emplace_back(rc.left(), bottomTop, rc.width(), rc.bottom() + 1 - bottomTop);
    }
    const int middle = bottomTop - (rc.top() + top);
    if (middle > 0) {
        const int left = std::min(band.sz.width(), rc.width());
        edges.emplace_back(rc.left(), rc.top() + top, left, middle);
        const int rightLeft = std::max(rc.left() + left, rc.right() + 1 - band.sz.width());
        if (rightLeft <= rc.right()) {
            edges.emplace_back(rightLeft, rc.top() + top, rc.right() + 1 - rightLeft, middle);
        }
    }
    return edges;
}

}  // namespace

void ScreenPicture::SetClientSize(QSize client) {
    client_ = client;
}

void ScreenPicture::Add(Op op) {
    if (const auto opaque = OpaqueRect(op)) {
        const QRect client = Client();
        const bool coversClient = opaque->contains(client);
        std::erase_if(ops_, [&](const Op& earlier) {
            if (coversClient) {
                return true;
            }
            const auto bounds = Bounds(earlier);
            if (!bounds) {
                return false;
            }
            const QRect visible = *bounds & client;
            return visible.isEmpty() || opaque->contains(visible);
        });
    }
    ops_.push_back(std::move(op));
}

void ScreenPicture::ToggleBand(const Band& band) {
    if (band.rc.isEmpty()) {
        return;
    }
    const auto it = std::find(bands_.begin(), bands_.end(), band);
    if (it != bands_.end()) {
        bands_.erase(it);
    } else {
        bands_.push_back(band);
    }
}

QRegion ScreenPicture::BandArea(const Band& band) {
    QRegion area;
    for (const QRect& edge : BandEdges(band)) {
        area += edge;
    }
    return area;
}

void ScreenPicture::Present(QPainter& painter, const QColor& background) const {
    Present(painter, background, Client());
}

void ScreenPicture::Present(QPainter& painter, const QColor& background, const QRect& area) const {
    PresentOps(painter, background);
    PresentBands(painter, background, area);
}

void ScreenPicture::PresentOps(QPainter& painter, const QColor& background) const {
    const QRect client = Client();
    const auto first = ops_.empty() ? std::nullopt : OpaqueRect(ops_.front());
    if (!first || !first->contains(client)) {
        painter.fillRect(client, background);
    }
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        const Op* next = i + 1 < ops_.size() ? &ops_[i + 1] : nullptr;
        std::visit(Overloaded{
                       [&](const Fill& f) { PresentFill(painter, f, next); },
                       [&](const Blit& b) { PresentBlit(painter, b, background); },
                       [&](const Line& l) { PresentLine(painter, l); },
                       [&](const Shape& s) { PresentShape(painter, s); },
                       [&](const Text& t) { PresentText(painter, t); },
                   },
                   ops_[i]);
    }
}

// A fill right under a copy paints only what the copy leaves uncovered: a pan step then costs
// one copy of the picture plus the exposed strips.
void ScreenPicture::PresentFill(QPainter& painter, const Fill& fill, const Op* next) const {
    const auto* blit = next ? std::get_if<Blit>(next) : nullptr;
    if (!blit) {
        painter.fillRect(fill.rc, fill.colour);
        return;
    }
    const QRegion exposed = QRegion(fill.rc & Client()).subtracted(QRegion(blit->dst));
    for (const QRect& rc : exposed) {
        painter.fillRect(rc, fill.colour);
    }
}

void ScreenPicture::PresentBlit(QPainter& painter, const Blit& blit,
                                const QColor& background) const {
    QRect target;
    const QImage* picture = blit.src ? &blit.src->Image() : nullptr;
    if (picture && !picture->isNull()) {
        const QImage& image = *picture;
        const qreal dpr = image.devicePixelRatio();
        const QSize logical(static_cast<int>(std::lround(image.width() / dpr)),
                            static_cast<int>(std::lround(image.height() / dpr)));
        const QRect visible = QRect(blit.srcPos, blit.dst.size()) & QRect(QPoint(0, 0), logical) &
                              Client().translated(blit.srcPos - blit.dst.topLeft());
        if (!visible.isEmpty()) {
            target = visible.translated(blit.dst.topLeft() - blit.srcPos);
            const QRectF source(visible.x() * dpr, visible.y() * dpr, visible.width() * dpr,
                                visible.height() * dpr);
            painter.drawImage(QRectF(target), image, source);
        }
    }
    const QRegion beyond = QRegion(blit.dst & Client()).subtracted(QRegion(target));
    for (const QRect& rc : beyond) {
        painter.fillRect(rc, background);
    }
}

// Qt inverts a 1-pixel column one row at a time, at about a quarter of a microsecond a row. Each
// edge is instead composed in a small image of its own, inverted there in memory (once for every
// edge of every band that covers a pixel, as one combined inversion would) and drawn in one copy.
void ScreenPicture::PresentBands(QPainter& painter, const QColor& background,
                                 const QRect& area) const {
    std::vector<std::pair<QRect, QRgb>> edges;
    for (const Band& band : bands_) {
        for (const QRect& edge : BandEdges(band)) {
            const QRect shown = edge & Client() & area;
            if (!shown.isEmpty()) {
                edges.emplace_back(shown, band.pattern & 0x00FFFFFF);
            }
        }
    }
    const qreal ratio = painter.device()->devicePixelRatio();
    const auto toDevice = [ratio](const QRect& rc) {
        return QRectF(rc.x() * ratio, rc.y() * ratio, rc.width() * ratio, rc.height() * ratio)
            .toRect();
    };
    for (const auto& entry : edges) {
        const QRect& edge = entry.first;
        const QRect device = toDevice(edge);
        QImage under(device.size(), QImage::Format_RGB32);
        under.setDevicePixelRatio(ratio);
        {
            QPainter scratch(&under);
            scratch.translate(-edge.topLeft());
            PresentOps(scratch, background);
        }
        for (const auto& [other, pattern] : edges) {
            const QRect both = toDevice(edge & other).translated(-device.topLeft()) & under.rect();
            for (int y = both.top(); y <= both.bottom(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(under.scanLine(y));
                for (int x = both.left(); x <= both.right(); ++x) {
                    row[x] ^= pattern;
                }
            }
        }
        painter.drawImage(edge.topLeft(), under);
    }
}

}  // namespace velmora
