#pragma once

#include <QColor>
#include <QRgb>

#include "platform/colour.h"

namespace velmora {

// A colour value 0x00BBGGRR as the opaque pixel an RGB32 image stores (0xFFRRGGBB).
inline QRgb ToQRgb(Colour c) {
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

inline QColor ToQColor(Colour c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// The colour value of an image pixel; the alpha byte is dropped.
inline Colour FromQRgb(QRgb p) {
    return Rgb(qRed(p), qGreen(p), qBlue(p));
}

}  // namespace velmora
