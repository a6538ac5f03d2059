#pragma once

#include <QSize>
#include <QWidget>
#include <memory>

#include "platform/qt/qt_screen_dc.h"
#include "platform/qt/screen_picture.h"
#include "platform/window.h"

class QMdiSubWindow;

namespace velmora {

// The widget of one child window: it owns the window object, routes paint, size, the five mouse
// messages, the wheel, the pointer leaving and the keys to it, and keeps what the window's screen
// shows as a ScreenPicture. It takes the keyboard when clicked or when its sub-window becomes
// active.
//
// The frame creates it, places it in a QMdiSubWindow, gives it its size and then calls
// Window()->OnCreateClient(); if that refuses, ReleaseWindow() hands the object back before the
// widget goes. Destroying the widget deletes the window object.
//
// A paint event asks the window to paint (OnPaint) unless it only presents what the window has
// just drawn on its screen itself; either way it then presents the picture.
class QtWindowHost : public QWidget, public WindowHost {
public:
    explicit QtWindowHost(ChildWindow* window, QWidget* parent = nullptr);
    ~QtWindowHost() override;
    QtWindowHost(const QtWindowHost&) = delete;
    QtWindowHost& operator=(const QtWindowHost&) = delete;

    ChildWindow* Window() const { return window_.get(); }
    ChildWindow* ReleaseWindow();
    const ScreenPicture& Picture() const { return picture_; }

    Rect GetClientRect() const override;
    DeviceContext* GetDC() override;
    void SetCursor(Cursor cursor) override;
    // The screen's size in device pixels, 32 bits per pixel, one plane.
    ScreenMetrics GetScreenMetrics() const override;
    std::unique_ptr<MemoryDC> CreateCompatibleDC() override;
    // A bitmap of bm's size in device pixels with the screen's device pixel ratio, so that the
    // chart draws in window pixels and shows sharp on a scaled screen.
    std::unique_ptr<Bitmap> CreateBitmapIndirect(const BitmapInfo& bm) override;
    void BringWindowToTop() override;
    // Shown inside a shown frame; a minimised sub-window hides its widget.
    bool IsWindowVisible() const override { return isVisible(); }

    QSize sizeHint() const override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QMdiSubWindow* SubWindow() const;
    void WatchSubWindow();
    void ScreenChanged(const QRegion* area);
    template <class Handler>
    void Route(Handler handler);
    void ButtonDown(QMouseEvent* e);
    qreal ScreenRatio() const;

    std::unique_ptr<ChildWindow> window_;
    ScreenPicture picture_;
    QtScreenDC dc_;
    QMdiSubWindow* watched_ = nullptr;
    // The picture changed through the window's own device context since the last paint.
    bool presentPending_ = false;
    bool painting_ = false;
    // While a mouse message is routed the cursor it ends with is applied once, at its end.
    bool routing_ = false;
    Cursor routedCursor_ = Cursor::Arrow;
};

}  // namespace velmora
