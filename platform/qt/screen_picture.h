#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <variant>
#include <vector>

#include "platform/device_context.h"
#include "platform/pen.h"

class QPainter;

namespace velmora {

class QtMemoryDC;

// What a window's screen shows, kept as the drawing calls made on it since the last one that
// covered the whole client area, plus the inverted drag outlines on top. Qt lets a widget paint
// only in its paint event, while the chart draws on its screen at any time; recording the calls
// and replaying them there keeps a pan step at one copy of the picture instead of two (into a
// screen image, then from it to the window).
class ScreenPicture {
public:
    struct Fill {
        QRect rc;
        QColor colour;
    };
    // Copies the rectangle (srcPos, dst.size()) of the picture in `src`, in window pixels; the
    // part of `dst` beyond the picture shows the window's background. The picture is read when
    // presented, so `src` must outlive the op: it is the window's own surface, which is only
    // drawn on right before it is copied again.
    struct Blit {
        QRect dst;
        const QtMemoryDC* src = nullptr;
        QPoint srcPos;
    };
    // Covers `from` and stops before `to`.
    struct Line {
        QPoint from;
        QPoint to;
        Pen pen;
    };
    struct Shape {
        enum class Kind { Rectangle, Ellipse } kind = Kind::Rectangle;
        QRect rc;  // right and bottom just outside, as the drawing calls give it
        Pen pen;
    };
    struct Text {
        QPoint at;
        TextAlign align = TextAlign::Left;
        QString text;
    };
    using Op = std::variant<Fill, Blit, Line, Shape, Text>;

    // An outline `sz` thick inside the edge of `rc`, its pixels combined with `pattern` by
    // exclusive or (white inverts them).
    struct Band {
        QRect rc;
        QSize sz;
        QRgb pattern = 0xFFFFFF;
        friend bool operator==(const Band&, const Band&) = default;
    };

    explicit ScreenPicture(QSize client = QSize()) : client_(client) {}

    // Ops wholly hidden by a later opaque fill or copy are dropped, so the list stays as short
    // as what is visible: a pan step or a redraw starts it afresh.
    void SetClientSize(QSize client);
    void Add(Op op);
    // Inverting an outline twice restores the pixels, so a band toggled again leaves the layer.
    void ToggleBand(const Band& band);
    // The pixels a band's outline covers: all that toggling it changes on the screen.
    static QRegion BandArea(const Band& band);
    // Presents the picture inside `area` (the painter clips to it), or all of it.
    void Present(QPainter& painter, const QColor& background) const;
    void Present(QPainter& painter, const QColor& background, const QRect& area) const;

    const std::vector<Op>& Ops() const { return ops_; }
    const std::vector<Band>& Bands() const { return bands_; }

private:
    QRect Client() const { return QRect(QPoint(0, 0), client_); }
    void PresentFill(QPainter& painter, const Fill& fill, const Op* next) const;
    void PresentBlit(QPainter& painter, const Blit& blit, const QColor& background) const;
    void PresentOps(QPainter& painter, const QColor& background) const;
    void PresentBands(QPainter& painter, const QColor& background, const QRect& area) const;

    QSize client_;
    std::vector<Op> ops_;
    std::vector<Band> bands_;
};

}  // namespace velmora
