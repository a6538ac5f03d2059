// The wheel and the keys of a chart window. Each wheel notch zooms by zoomFactor about the data
// point under the pointer; the keys are the view buttons (+ and -, with Shift on x only), a pan
// by a tenth of the window per arrow key, and Home for fit all.
#include <cmath>
#include <cstdlib>

#include "chart/axis_mapping.h"
#include "chart/chart.h"

namespace velmora {

namespace {

// An arrow key moves the picture by this fraction of the client size.
constexpr int kKeyPanDivisor = 10;

// More notches than this in one message are dropped: about as many zoom-out steps as take the
// smallest scale a double holds to the largest.
constexpr long long kMostNotchesPerMessage = 2100;

// A scale that stays a normal double keeps both the mapping and its inverse finite.
bool UsableScale(double scale) {
    return std::isnormal(scale) && scale > 0;
}

void PanByKey(Chart& chart, int dx, int dy) {
    chart.offX += dx;
    chart.offY += dy;
    chart.Draw();
}

}  // namespace

// The point under pixel pt keeps trunc's argument c = ArgumentAt(pt): with scale S and offset o
// its argument is (v - origin) S + o = c, and after S' = f S it stays c when o' = f o + (1 - f) c.
// On y the offset enters with the opposite sign (offY is counted downwards), so there
// offY' = f offY + (f - 1) c. A step that would leave the range of usable scales is not taken.
void Chart::ZoomViewAbout(double f, int bothAxes, Point pt) {
    const double newZoomX = zoomX * f;
    const double newZoomY = bothAxes != 0 ? zoomY * f : zoomY;
    if (!UsableScale(kx * newZoomX) || !UsableScale(ky * newZoomY)) {
        return;
    }
    const AxisMapping x = XMapping();
    const AxisMapping y = YMapping();
    CompensatedOffset nextX = wheelOffX;
    CompensatedOffset nextY = wheelOffY;
    const double newOffX = nextX.Step(offX, f, x.ArgumentAt(pt.x));
    const double newOffY = bothAxes != 0 ? nextY.Step(offY, f, -y.ArgumentAt(pt.y)) : offY;
    if (!std::isfinite(newOffX) || !std::isfinite(newOffY)) {
        return;
    }
    zoomX = newZoomX;
    offX = newOffX;
    wheelOffX = nextX;
    if (bothAxes != 0) {
        zoomY = newZoomY;
        offY = newOffY;
        wheelOffY = nextY;
    }
}

// Units that do not make a whole notch wait for the next message, so a touchpad's small steps
// add up to the same zoom as a wheel's notches. All notches of one message are drawn as one
// picture: the intermediate ones would never reach the screen.
void Chart::OnMouseWheel(unsigned, int zDelta, Point pt) {
    const long long total = static_cast<long long>(wheelDelta) + zDelta;
    const long long notches = total / WHEEL_DELTA;
    wheelDelta = static_cast<int>(total - notches * WHEEL_DELTA);
    if (notches == 0) {
        return;
    }
    const double f = notches > 0 ? zoomFactor : 1 / zoomFactor;
    const long long steps = std::min(std::llabs(notches), kMostNotchesPerMessage);
    for (long long i = 0; i < steps; ++i) {
        ZoomViewAbout(f, bZoomXY, pt);
    }
    Draw();
    // The wheel message tells where the pointer is, also after a move the readout has not seen.
    readout.Show(pFrame, readout.CoordinatesAt(*this, pt), pt);
}

// Only plain keys and Shift act; with Control or Alt held the key belongs to the frame.
bool Chart::OnKeyDown(unsigned nChar, unsigned flags) {
    if ((flags & (MK_CONTROL | MK_ALT)) != 0) {
        return false;
    }
    const bool shift = (flags & MK_SHIFT) != 0;
    switch (nChar) {
        case VK_OEM_PLUS:
        case VK_ADD:
            shift ? ZoomInX() : ZoomIn();
            break;
        case VK_OEM_MINUS:
        case VK_SUBTRACT:
            shift ? ZoomOutX() : ZoomOut();
            break;
        case VK_HOME:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN: {
            if (shift) {
                return false;
            }
            const int dx = cxClient / kKeyPanDivisor;
            const int dy = cyClient / kKeyPanDivisor;
            if (nChar == VK_HOME) {
                FitAll();
            } else if (nChar == VK_LEFT) {
                PanByKey(*this, -dx, 0);
            } else if (nChar == VK_RIGHT) {
                PanByKey(*this, dx, 0);
            } else if (nChar == VK_UP) {
                PanByKey(*this, 0, -dy);
            } else {
                PanByKey(*this, 0, dy);
            }
            break;
        }
        default:
            return false;
    }
    RefreshReadout();
    return true;
}

}  // namespace velmora
