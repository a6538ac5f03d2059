#include "platform/qt/ellipse_stamps.h"

#include <QPainter>

#include "platform/qt/qt_painter_style.h"

namespace velmora {

namespace {

// The stamps of a few pens and sizes are all a chart needs; beyond that the table starts over.
constexpr std::size_t kMaxStamps = 64;

}  // namespace

EllipseStamps& EllipseStamps::Shared() {
    static EllipseStamps stamps;
    return stamps;
}

const EllipseStamps::Stamp& EllipseStamps::Get(int w, int h, const Pen& pen) {
    const auto key = std::make_tuple(w, h, pen.width, pen.colour);
    auto it = stamps_.find(key);
    if (it != stamps_.end()) {
        return it->second;
    }
    if (stamps_.size() >= kMaxStamps) {
        stamps_.clear();
    }
    return stamps_.emplace(key, Make(w, h, pen)).first->second;
}

// Drawn over two different backgrounds: a pixel the ellipse sets comes out alike in both, one it
// leaves alone keeps the two backgrounds apart.
EllipseStamps::Stamp EllipseStamps::Make(int w, int h, const Pen& pen) {
    const int m = Margin(pen);
    Stamp s;
    s.width = w + 2 * m;
    s.height = h + 2 * m;
    QImage a(s.width, s.height, QImage::Format_RGB32);
    QImage b(s.width, s.height, QImage::Format_RGB32);
    a.fill(QColor(1, 2, 3));
    b.fill(QColor(253, 252, 251));
    for (QImage* img : {&a, &b}) {
        QPainter p(img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(PainterPen(pen));
        p.setBrush(QBrush(Qt::white));
        p.drawEllipse(QRectF(m, m, w - 1, h - 1));
    }
    s.colour.resize(static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height));
    s.set.resize(s.colour.size());
    std::size_t k = 0;
    for (int y = 0; y < s.height; ++y) {
        const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < s.width; ++x, ++k) {
            s.set[k] = ra[x] == rb[x] ? 1 : 0;
            s.colour[k] = ra[x];
        }
    }
    return s;
}

}  // namespace velmora
