#pragma once

#include <QPen>

#include "platform/pen.h"
#include "platform/qt/qt_colour.h"

namespace velmora {

// The QPen of a pen: 1-pixel pens flat-capped, so that a line stops at its end; wider ones with
// round caps and joins, so that the segments of a thick curve meet without notches.
inline QPen PainterPen(const Pen& pen) {
    const QColor colour = ToQColor(pen.colour);
    if (pen.width <= 1) {
        return QPen(colour, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    }
    return QPen(colour, pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace velmora
