#include "platform/qt/qt_painter_dc.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>

#include "platform/qt/cosmetic_line.h"
#include "platform/qt/qt_colour.h"
#include "platform/qt/qt_memory_dc.h"
#include "platform/qt/qt_painter_style.h"
#include "platform/qt/row_fill.h"

namespace velmora {

namespace {

using i64 = std::int64_t;

// Lines reaching further out than this beyond the image are clipped to it before QPainter sees
// them: the library's fixed-point rasterisers overflow on coordinates near the int range, and far
// beyond the image the clipped line is the same line.
constexpr int kClipMargin = 1024;
// Ellipses whose box stays within this distance of the image go to QPainter as they are; larger
// ones are scanned row by row here, as flattening a curve of that size costs without bound.
constexpr int kEllipseLimit = 16384;
constexpr int kFontPixelSize = 13;

constexpr QRgb kWhite = 0xFFFFFFFF;

bool IsThin(const Pen& pen) {
    return pen.width <= 1;
}

QString FromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Liang-Barsky: clips the segment p0-p1 to [xmin, xmax] x [ymin, ymax]; false when nothing is left.
bool ClipSegment(double xmin, double ymin, double xmax, double ymax, double& x0, double& y0,
                 double& x1, double& y1) {
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    double t0 = 0.0;
    double t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - xmin, xmax - x0, y0 - ymin, ymax - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return false;
        }
    }
    const double sx = x0;
    const double sy = y0;
    if (t1 < 1.0) {
        x1 = sx + t1 * dx;
        y1 = sy + t1 * dy;
    }
    if (t0 > 0.0) {
        x0 = sx + t0 * dx;
        y0 = sy + t0 * dy;
    }
    return true;
}

}  // namespace

QtPainterDC::QtPainterDC(QImage* target)
    : font_(DefaultFont()),
      metrics_(font_),
      boxes_(&TextBoxes::Of(font_)),
      stamps_(EllipseStamps::Shared()) {
    SetTarget(target);
}

QtPainterDC::~QtPainterDC() {
    Flush();
}

QFont QtPainterDC::DefaultFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(kFontPixelSize);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

void QtPainterDC::SetTarget(QImage* target) {
    Flush();
    target_ = target != nullptr && !target->isNull() ? target : nullptr;
    // Pixels are written directly as opaque 32-bit values; an image of another format becomes
    // RGB32 first.
    if (target_ != nullptr && target_->format() != QImage::Format_RGB32 &&
        target_->format() != QImage::Format_ARGB32 &&
        target_->format() != QImage::Format_ARGB32_Premultiplied) {
        const qreal ratio = target_->devicePixelRatio();
        *target_ = target_->convertToFormat(QImage::Format_RGB32);
        target_->setDevicePixelRatio(ratio);
    }
    ratio_ = target_ != nullptr ? target_->devicePixelRatio() : 1.0;
    width_ = target_ != nullptr ? static_cast<int>(std::lround(target_->width() / ratio_)) : 0;
    height_ = target_ != nullptr ? static_cast<int>(std::lround(target_->height() / ratio_)) : 0;
    strokeOffset_ = UnitScale() ? 0.0 : 0.5;
}

void QtPainterDC::Flush() {
    SettleFills();
    if (painter_.isActive()) {
        painter_.end();
    }
    bits_ = nullptr;
}

void QtPainterDC::SetFastPaths(bool on) {
    SettleFills();
    fast_ = on;
}

bool QtPainterDC::Begin() {
    if (target_ == nullptr) {
        return false;
    }
    if (!painter_.isActive()) {
        // Detach before the painter takes the buffer, so that the pixels written directly and
        // those QPainter writes are the same memory.
        target_->bits();
        if (!painter_.begin(target_)) {
            return false;
        }
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setFont(font_);
        painter_.setBrush(QBrush(Qt::white));
        bits_ = target_->bits();
        stride_ = target_->bytesPerLine();
        penDirty_ = true;
    }
    return true;
}

void QtPainterDC::ApplyPen() {
    if (penDirty_) {
        painter_.setPen(PainterPen(*pen_));
        penDirty_ = false;
    }
}

void QtPainterDC::UseTextPen() {
    painter_.setPen(QPen(Qt::black));
    penDirty_ = true;
}

QRgb QtPainterDC::Pixel(Point p) const {
    return reinterpret_cast<const QRgb*>(bits_ + p.y * stride_)[p.x];
}

void QtPainterDC::SetPixel(Point p, QRgb rgb) {
    reinterpret_cast<QRgb*>(bits_ + p.y * stride_)[p.x] = rgb;
}

const Pen* QtPainterDC::SelectPen(const Pen* pen) {
    const Pen* previous = pen_;
    pen_ = pen != nullptr ? pen : &defaultPen_;
    penDirty_ = true;
    return previous;
}

void QtPainterDC::Fill(i64 left, i64 top, i64 right, i64 bottom, QRgb rgb, bool direct) {
    left = std::max<i64>(left, 0);
    top = std::max<i64>(top, 0);
    right = std::min<i64>(right, width_);
    bottom = std::min<i64>(bottom, height_);
    if (left >= right || top >= bottom || !Begin()) {
        return;
    }
    if (direct && UnitScale()) {
        const auto count = static_cast<std::size_t>(right - left);
        if (count == 1) {
            // A vertical line: a call per pixel would cost more than the pixel.
            uchar* p = bits_ + top * stride_ + left * 4;
            for (i64 y = top; y < bottom; ++y, p += stride_) {
                *reinterpret_cast<QRgb*>(p) = rgb;
            }
            return;
        }
        for (i64 y = top; y < bottom; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(bits_ + y * stride_);
            FillRow(row, width_, left, count, rgb);
        }
        return;
    }
    painter_.fillRect(QRect(static_cast<int>(left), static_cast<int>(top),
                            static_cast<int>(right - left), static_cast<int>(bottom - top)),
                      QColor(rgb));
}

void QtPainterDC::FillAxisLine(Point a, Point b) {
    const QRgb rgb = ToQRgb(pen_->colour);
    if (a.y == b.y) {
        const i64 from = a.x < b.x ? a.x : i64{b.x} + 1;
        const i64 to = a.x < b.x ? b.x : i64{a.x} + 1;
        FillRun(from, a.y, to, i64{a.y} + 1, rgb);
    } else {
        const i64 from = a.y < b.y ? a.y : i64{b.y} + 1;
        const i64 to = a.y < b.y ? b.y : i64{a.y} + 1;
        FillRun(a.x, from, i64{a.x} + 1, to, rgb);
    }
}

bool QtPainterDC::ClipForPainter(Point a, Point b, QLineF* line) const {
    double x0 = a.x;
    double y0 = a.y;
    double x1 = b.x;
    double y1 = b.y;
    const double margin = kClipMargin + pen_->width;
    const double xmin = -margin;
    const double ymin = -margin;
    const double xmax = width_ + margin;
    const double ymax = height_ + margin;
    const auto within = [&](double x, double y) {
        return x >= xmin && x <= xmax && y >= ymin && y <= ymax;
    };
    if (!(within(x0, y0) && within(x1, y1)) &&
        !ClipSegment(xmin, ymin, xmax, ymax, x0, y0, x1, y1)) {
        return false;
    }
    *line = QLineF(x0 + strokeOffset_, y0 + strokeOffset_, x1 + strokeOffset_, y1 + strokeOffset_);
    return true;
}

void QtPainterDC::StrokeLine(Point a, Point b) {
    QLineF line;
    if (ClipForPainter(a, b, &line) && Begin()) {
        ApplyPen();
        painter_.drawLine(line);
    }
}

// A 1-pixel line covers its start and stops before its end. QPainter draws such a line from its
// lower to its higher end and leaves out the pixel of the higher end, whatever the direction; the
// end pixel keeps what it held and the start pixel is set afterwards. The fast path computes
// QPainter's pixels itself (CosmeticLine) and draws horizontal and vertical lines as fills. With a
// device pixel ratio, horizontal and vertical lines are fills in both modes, so that they cover
// whole window pixels.
void QtPainterDC::DrawSegment(Point a, Point b) {
    if (a == b || !Begin()) {
        return;
    }
    const bool axis = a.x == b.x || a.y == b.y;
    if (!(axis && IsThin(*pen_) && Queueing())) {
        SettleFills();
    }
    if (!IsThin(*pen_)) {
        StrokeLine(a, b);
        return;
    }
    if (!UnitScale() || (fast_ && axis)) {
        if (axis) {
            FillAxisLine(a, b);
        } else {
            StrokeLine(a, b);
        }
        return;
    }
    const QRgb rgb = ToQRgb(pen_->colour);
    const bool endInside = Inside(b);
    const QRgb endBefore = endInside ? Pixel(b) : 0;
    if (fast_) {
        QLineF line;
        if (ClipForPainter(a, b, &line)) {
            CosmeticLine(bits_, stride_, width_, height_)
                .Draw(line.x1(), line.y1(), line.x2(), line.y2(), rgb);
        }
    } else {
        StrokeLine(a, b);
    }
    if (endInside) {
        SetPixel(b, endBefore);
    }
    if (Inside(a)) {
        SetPixel(a, rgb);
    }
}

void QtPainterDC::FillRect(const Rect& rc, const Brush& brush) {
    FillRun(rc.left, rc.top, rc.right, rc.bottom, ToQRgb(brush.colour));
}

void QtPainterDC::FillRun(i64 left, i64 top, i64 right, i64 bottom, QRgb rgb) {
    if (!Queueing()) {
        Fill(left, top, right, bottom, rgb, fast_);
        return;
    }
    left = std::max<i64>(left, 0);
    top = std::max<i64>(top, 0);
    right = std::min<i64>(right, width_);
    bottom = std::min<i64>(bottom, height_);
    if (left >= right || top >= bottom) {
        return;
    }
    if (queue_.Full()) {
        SettleFills();
    }
    queue_.Add(left, top, right, bottom, rgb);
}

void QtPainterDC::SettleFills() {
    if (queue_.Empty()) {
        return;
    }
    if (Begin()) {
        queue_.Draw(bits_, stride_);
    } else {
        queue_.Clear();
    }
}

void QtPainterDC::Rectangle(int left, int top, int right, int bottom) {
    Rect rc{left, top, right, bottom};
    rc.Normalize();
    const i64 l = rc.left;
    const i64 t = rc.top;
    const i64 r = rc.right;
    const i64 b = rc.bottom;
    if (!IsThin(*pen_)) {
        SettleFills();
    }
    if (rc.IsEmpty() || !Begin()) {
        return;
    }
    if (IsThin(*pen_)) {
        // Four 1-pixel fills: QPainter's own outline loses a corner pixel when the rectangle is
        // clipped, and with a device pixel ratio fills cover whole window pixels. Together with
        // the interior they cover the whole box, so nothing kept under it needs drawing.
        if (Queueing()) {
            queue_.Cover(l, t, r, b);
        }
        const QRgb rgb = ToQRgb(pen_->colour);
        FillRun(l + 1, t + 1, r - 1, b - 1, kWhite);
        FillRun(l, t, r, t + 1, rgb);
        FillRun(l, b - 1, r, b, rgb);
        FillRun(l, t + 1, l + 1, b - 1, rgb);
        FillRun(r - 1, t + 1, r, b - 1, rgb);
        return;
    }
    // Sides far outside the image are moved to just outside it, which leaves every pixel inside
    // as it was.
    const i64 m = 2 + pen_->width;
    const auto cx = [&](i64 v) { return std::clamp<i64>(v, -m, i64{width_} + m); };
    const auto cy = [&](i64 v) { return std::clamp<i64>(v, -m, i64{height_} + m); };
    const i64 cl = cx(l);
    const i64 ct = cy(t);
    const i64 cr = cx(r - 1);
    const i64 cb = cy(b - 1);
    ApplyPen();
    painter_.drawRect(QRectF(static_cast<qreal>(cl) + strokeOffset_,
                             static_cast<qreal>(ct) + strokeOffset_, static_cast<qreal>(cr - cl),
                             static_cast<qreal>(cb - ct)));
}

void QtPainterDC::Ellipse(int left, int top, int right, int bottom) {
    SettleFills();
    Rect rc{left, top, right, bottom};
    rc.Normalize();
    if (rc.IsEmpty()) {
        return;
    }
    const i64 l = rc.left;
    const i64 t = rc.top;
    const i64 r = rc.right;
    const i64 b = rc.bottom;
    const i64 w = pen_->width + 1;
    if (r + w <= 0 || b + w <= 0 || l - w >= width_ || t - w >= height_ || !Begin()) {
        return;
    }
    if (l < -kEllipseLimit || t < -kEllipseLimit || r > width_ + i64{kEllipseLimit} ||
        b > height_ + i64{kEllipseLimit}) {
        DrawHugeEllipse(l, t, r, b);
        return;
    }
    const int m = EllipseStamps::Margin(*pen_);
    if (fast_ && UnitScale() && pen_->width >= 0 && pen_->width <= EllipseStamps::kMaxPenWidth &&
        r - l <= EllipseStamps::kMaxSide && b - t <= EllipseStamps::kMaxSide && l - m >= 0 &&
        t - m >= 0 && r + m <= width_ && b + m <= height_) {
        const EllipseStamps::Stamp& s =
            stamps_.Get(static_cast<int>(r - l), static_cast<int>(b - t), *pen_);
        std::size_t k = 0;
        for (int y = 0; y < s.height; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(bits_ + (t - m + y) * stride_) + (l - m);
            for (int x = 0; x < s.width; ++x, ++k) {
                if (s.set[k] != 0) {
                    row[x] = s.colour[k];
                }
            }
        }
        return;
    }
    ApplyPen();
    painter_.drawEllipse(QRectF(static_cast<qreal>(l) + strokeOffset_,
                                static_cast<qreal>(t) + strokeOffset_,
                                static_cast<qreal>(r - l - 1), static_cast<qreal>(b - t - 1)));
}

// An ellipse far larger than the image, drawn row by row over the rows of the image: the interior
// in white, the outline one pixel thick in the pen's colour. Only its arc through the image shows,
// so the work is bounded by the image's size.
void QtPainterDC::DrawHugeEllipse(i64 left, i64 top, i64 right, i64 bottom) {
    const double cx = (static_cast<double>(left) + static_cast<double>(right)) / 2.0;
    const double cy = (static_cast<double>(top) + static_cast<double>(bottom)) / 2.0;
    const double a = (static_cast<double>(right) - static_cast<double>(left)) / 2.0;
    const double b = (static_cast<double>(bottom) - static_cast<double>(top)) / 2.0;
    // The pixels of row y whose centres lie inside: [first, last], or first > last when none.
    const auto span = [&](i64 y, i64* first, i64* last) {
        const double v = (static_cast<double>(y) + 0.5 - cy) / b;
        if (y < top || y >= bottom || std::fabs(v) >= 1.0) {
            *first = 1;
            *last = 0;
            return;
        }
        const double half = a * std::sqrt(1.0 - v * v);
        const double lo = std::clamp(std::ceil(cx - half - 0.5), -2.0, width_ + 2.0);
        const double hi = std::clamp(std::floor(cx + half - 0.5), -2.0, width_ + 2.0);
        *first = static_cast<i64>(lo);
        *last = static_cast<i64>(hi);
    };
    const QRgb pen = ToQRgb(pen_->colour);
    const i64 rowFrom = std::max<i64>(top, 0);
    const i64 rowTo = std::min<i64>(bottom, height_);
    for (i64 y = rowFrom; y < rowTo; ++y) {
        i64 f = 0;
        i64 l = 0;
        span(y, &f, &l);
        if (f > l) {
            continue;
        }
        i64 fa = 0;
        i64 la = 0;
        i64 fb = 0;
        i64 lb = 0;
        span(y - 1, &fa, &la);
        span(y + 1, &fb, &lb);
        // The outline of a row runs from its end to where both neighbouring rows are inside.
        const i64 innerFirst = fa > la || fb > lb ? l + 1 : std::max({fa, fb, f + 1});
        const i64 innerLast = fa > la || fb > lb ? l : std::min({la, lb, l - 1});
        Fill(f, y, l + 1, y + 1, pen, fast_);
        if (innerFirst <= innerLast) {
            Fill(innerFirst, y, innerLast + 1, y + 1, kWhite, fast_);
        }
    }
}

void QtPainterDC::MoveTo(int x, int y) {
    pos_ = Point{x, y};
}

void QtPainterDC::LineTo(int x, int y) {
    const Point from = pos_;
    pos_ = Point{x, y};
    DrawSegment(from, pos_);
}

// The same pixels as MoveTo and LineTo for each pair of neighbours, without a call per line for
// the common case of a thin pen inside the image.
void QtPainterDC::Polyline(std::span<const Point> points) {
    if (points.size() < 2) {
        return;
    }
    SettleFills();
    pos_ = points.back();
    if (!fast_ || !UnitScale() || !IsThin(*pen_) || !Begin()) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            DrawSegment(points[i - 1], points[i]);
        }
        return;
    }
    const QRgb rgb = ToQRgb(pen_->colour);
    // A curve of many points repeats a pixel far more often than it moves: skipped by comparing
    // a point's two coordinates at once.
    const auto bits = [](Point p) {
        std::uint64_t v = 0;
        std::memcpy(&v, &p, sizeof p);
        return v;
    };
    static_assert(sizeof(Point) == sizeof(std::uint64_t));
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (bits(points[i - 1]) == bits(points[i])) {
            continue;
        }
        const Point a = points[i - 1];
        const Point b = points[i];
        if (Inside(a) && Inside(b)) {
            DrawInsideSegment(a, b, rgb);
        } else {
            DrawSegment(a, b);
        }
    }
}

// Inside the image no clipping changes the line, and its ends are whole pixels: 26.6 fixed point
// is the coordinate times 64.
void QtPainterDC::DrawInsideSegment(Point a, Point b, QRgb rgb) {
    if (a.y == b.y) {
        const int from = a.x < b.x ? a.x : b.x + 1;
        const int to = a.x < b.x ? b.x : a.x + 1;
        QRgb* row = reinterpret_cast<QRgb*>(bits_ + a.y * stride_);
        std::fill(row + from, row + to, rgb);
        return;
    }
    if (a.x == b.x) {
        const int from = a.y < b.y ? a.y : b.y + 1;
        const int to = a.y < b.y ? b.y : a.y + 1;
        uchar* p = bits_ + from * stride_ + a.x * 4;
        for (int y = from; y < to; ++y, p += stride_) {
            *reinterpret_cast<QRgb*>(p) = rgb;
        }
        return;
    }
    const QRgb endBefore = Pixel(b);
    CosmeticLine(bits_, stride_, width_, height_)
        .DrawFixed(a.x * 64, a.y * 64, b.x * 64, b.y * 64, rgb);
    SetPixel(b, endBefore);
    SetPixel(a, rgb);
}

void QtPainterDC::SetTextAlign(TextAlign align) {
    align_ = align;
}

Size QtPainterDC::TextExtent(std::string_view utf8) const {
    return Size{metrics_.horizontalAdvance(FromUtf8(utf8)), metrics_.height()};
}

void QtPainterDC::TextOut(int x, int y, std::string_view utf8) {
    SettleFills();
    if (utf8.empty() || !Begin()) {
        return;
    }
    const TextBoxes::Box* cached = fast_ ? &boxes_->Get(utf8) : nullptr;
    const int width = fast_ ? cached->width : metrics_.horizontalAdvance(FromUtf8(utf8));
    const int height = metrics_.height();
    i64 left = x;
    if (align_ == TextAlign::Center) {
        left -= width / 2;
    } else if (align_ == TextAlign::Right) {
        left -= width;
    }
    const i64 top = y;
    if (left + width <= 0 || top + height <= 0 || left >= width_ || top >= height_) {
        return;
    }
    if (fast_ && UnitScale() && cached->boxOnly && left >= 0 && top >= 0 &&
        left + width <= width_ && top + height <= height_) {
        for (int row = 0; row < height; ++row) {
            std::memcpy(bits_ + (top + row) * stride_ + left * 4,
                        cached->pixels.data() +
                            static_cast<std::size_t>(row) * static_cast<std::size_t>(width),
                        static_cast<std::size_t>(width) * 4);
        }
        return;
    }
    Fill(left, top, left + width, top + height, kWhite, fast_);
    UseTextPen();
    painter_.drawText(
        QPointF(static_cast<qreal>(left), static_cast<qreal>(top + metrics_.ascent())),
        FromUtf8(utf8));
}

void QtPainterDC::BitBlt(int x, int y, int cx, int cy, const MemoryDC& src, int xSrc, int ySrc) {
    SettleFills();
    const auto* memory = dynamic_cast<const QtMemoryDC*>(&src);
    if (memory == nullptr || cx <= 0 || cy <= 0) {
        return;
    }
    // The source first: taking its picture releases its painter, which is this one when a
    // picture is copied within itself.
    const QImage& source = memory->Image();
    if (source.isNull() || !Begin()) {
        return;
    }
    const qreal rs = source.devicePixelRatio();
    // In device pixels of the source; with different ratios QPainter scales.
    i64 sx = std::llround(xSrc * rs);
    i64 sy = std::llround(ySrc * rs);
    i64 w = std::llround(cx * rs);
    i64 h = std::llround(cy * rs);
    i64 dx = std::llround(x * rs);
    i64 dy = std::llround(y * rs);
    const i64 dw = std::llround(width_ * rs);
    const i64 dh = std::llround(height_ * rs);
    const auto clipStart = [](i64& s, i64& d, i64& len) {
        const i64 cut = std::max<i64>({0, -s, -d});
        s += cut;
        d += cut;
        len -= cut;
    };
    clipStart(sx, dx, w);
    clipStart(sy, dy, h);
    w = std::min({w, source.width() - sx, dw - dx});
    h = std::min({h, source.height() - sy, dh - dy});
    if (w <= 0 || h <= 0) {
        return;
    }
    const QRect from(static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(w),
                     static_cast<int>(h));
    if (fast_ && rs == ratio_ && source.format() == target_->format()) {
        const bool same = source.constBits() == bits_;
        const qsizetype bytes = static_cast<qsizetype>(w) * 4;
        const auto copyRow = [&](i64 row) {
            std::memmove(bits_ + (dy + row) * stride_ + dx * 4,
                         source.constScanLine(static_cast<int>(sy + row)) + sx * 4,
                         static_cast<std::size_t>(bytes));
        };
        if (same && dy > sy) {
            for (i64 row = h - 1; row >= 0; --row) {
                copyRow(row);
            }
        } else {
            for (i64 row = 0; row < h; ++row) {
                copyRow(row);
            }
        }
        return;
    }
    const QImage copy = source.constBits() == bits_ ? source.copy(from) : QImage();
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    const QPointF at(static_cast<qreal>(dx) / rs, static_cast<qreal>(dy) / rs);
    if (copy.isNull()) {
        painter_.drawImage(at, source, from);
    } else {
        painter_.drawImage(at, copy);
    }
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtPainterDC::XorDeviceRect(i64 left, i64 top, i64 right, i64 bottom, QRgb pattern) {
    const i64 dw = target_->width();
    const i64 dh = target_->height();
    left = std::max<i64>(left, 0);
    top = std::max<i64>(top, 0);
    right = std::min(right, dw);
    bottom = std::min(bottom, dh);
    const QRgb mask = pattern & 0x00FFFFFF;
    for (i64 y = top; y < bottom; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(bits_ + y * stride_);
        for (i64 x = left; x < right; ++x) {
            row[x] ^= mask;
        }
    }
}

// XOR with the brush's colour is its own inverse: a second pass restores every pixel exactly.
void QtPainterDC::XorOutline(const Rect& rc, Size sz, QRgb pattern) {
    Rect r = rc;
    r.Normalize();
    if (r.IsEmpty()) {
        return;
    }
    const auto dev = [&](i64 v) { return std::llround(static_cast<double>(v) * ratio_); };
    const i64 l = dev(r.left);
    const i64 t = dev(r.top);
    const i64 rr = dev(r.right);
    const i64 b = dev(r.bottom);
    const i64 sx = std::clamp<i64>(dev(std::max(sz.cx, 0)), 0, rr - l);
    const i64 sy = std::clamp<i64>(dev(std::max(sz.cy, 0)), 0, b - t);
    if (sx * 2 >= rr - l || sy * 2 >= b - t) {
        XorDeviceRect(l, t, rr, b, pattern);
        return;
    }
    XorDeviceRect(l, t, rr, t + sy, pattern);
    XorDeviceRect(l, b - sy, rr, b, pattern);
    XorDeviceRect(l, t + sy, l + sx, b - sy, pattern);
    XorDeviceRect(rr - sx, t + sy, rr, b - sy, pattern);
}

void QtPainterDC::DrawDragRect(const Rect& rc, Size sz, const Rect* last, Size szLast,
                               const Brush& brush) {
    SettleFills();
    if (!Begin()) {
        return;
    }
    const QRgb pattern = ToQRgb(brush.colour);
    XorOutline(rc, sz, pattern);
    if (last != nullptr) {
        XorOutline(*last, szLast, pattern);
    }
}

}  // namespace velmora
