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

// Drawn once over a background of neither the pen's colour nor white: aliased drawing writes only
// those two, opaque, so a pixel the ellipse sets is one that differs from the background.
EllipseStamps::Stamp EllipseStamps::Make(int w, int h, const Pen& pen) {
    const int m = Margin(pen);
    Stamp s;
    s.width = w + 2 * m;
    s.height = h + 2 * m;
    const QRgb penRgb = ToQRgb(pen.colour);
    const QRgb background = penRgb == qRgb(1, 2, 3) ? qRgb(3, 2, 1) : qRgb(1, 2, 3);
    QImage img(s.width, s.height, QImage::Format_RGB32);
    img.fill(background);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(PainterPen(pen));
        p.setBrush(QBrush(Qt::white));
        p.drawEllipse(QRectF(m, m, w - 1, h - 1));
    }
    s.colour.resize(static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height));
    s.set.resize(s.colour.size());
    std::size_t k = 0;
    for (int y = 0; y < s.height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < s.width; ++x, ++k) {
            s.set[k] = row[x] != background ? 1 : 0;
            s.colour[k] = row[x];
        }
    }
    return s;
}

}  // namespace velmora
