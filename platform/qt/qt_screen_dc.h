#pragma once

#include <functional>

#include "platform/device_context.h"
#include "platform/qt/screen_picture.h"

namespace velmora {

// The device context of a window's client area: it records each call into the window's screen
// picture, which the paint event presents. It starts every handler in the state of a new device
// context (black 1-pixel pen, text aligned Left, current position (0, 0)).
class QtScreenDC : public DeviceContext {
public:
    // `changed` runs after every call that alters what the screen shows, with the area it
    // altered, or nullptr when that may be anywhere.
    using Changed = std::function<void(const QRegion* area)>;
    QtScreenDC(ScreenPicture* picture, Changed changed);

    void Reset();

    const Pen* SelectPen(const Pen* pen) override;
    void FillRect(const Rect& rc, const Brush& brush) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetTextAlign(TextAlign align) override;
    void TextOut(int x, int y, std::string_view utf8) override;
    void BitBlt(int x, int y, int cx, int cy, const MemoryDC& src, int xSrc, int ySrc) override;
    void DrawDragRect(const Rect& rc, Size sz, const Rect* last, Size szLast,
                      const Brush& brush) override;

private:
    void Add(ScreenPicture::Op op);

    ScreenPicture* picture_;
    Changed changed_;
    Pen defaultPen_{1, 0x000000};
    const Pen* pen_ = &defaultPen_;
    TextAlign align_ = TextAlign::Left;
    Point pos_;
};

}  // namespace velmora
