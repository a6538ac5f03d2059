#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/device_context.h"
#include "platform/geometry.h"

namespace velmora {

enum class Cursor { Arrow, Wait, SizeAll };

// Mouse message flags; handlers compare the whole set with a value.
constexpr unsigned MK_LBUTTON = 0x1;
constexpr unsigned MK_RBUTTON = 0x2;
constexpr unsigned MK_SHIFT = 0x4;
constexpr unsigned MK_CONTROL = 0x8;
// The other buttons held also enter the set, so that no gesture mistakes them for none.
constexpr unsigned MK_MBUTTON = 0x10;
constexpr unsigned MK_XBUTTON1 = 0x20;
constexpr unsigned MK_XBUTTON2 = 0x40;
// Key messages only: Alt (or the Meta key) held.
constexpr unsigned MK_ALT = 0x80;

// One notch of a mouse wheel in units of wheel delta; finer wheels and touchpads send fractions.
constexpr int WHEEL_DELTA = 120;

// Virtual keys the windows answer. VK_OEM_PLUS and VK_OEM_MINUS are the main keyboard's plus and
// minus keys, VK_ADD and VK_SUBTRACT those of the keypad.
constexpr unsigned VK_ESCAPE = 0x1B;
constexpr unsigned VK_HOME = 0x24;
constexpr unsigned VK_LEFT = 0x25;
constexpr unsigned VK_UP = 0x26;
constexpr unsigned VK_RIGHT = 0x27;
constexpr unsigned VK_DOWN = 0x28;
constexpr unsigned VK_INSERT = 0x2D;
constexpr unsigned VK_DELETE = 0x2E;
constexpr unsigned VK_ADD = 0x6B;
constexpr unsigned VK_SUBTRACT = 0x6D;
constexpr unsigned VK_OEM_PLUS = 0xBB;
constexpr unsigned VK_OEM_MINUS = 0xBD;

// Size message types.
constexpr int SIZE_RESTORED = 0;
constexpr int SIZE_MINIMIZED = 1;
constexpr int SIZE_MAXIMIZED = 2;

// Window styles the program passes.
constexpr std::uint32_t WS_CHILD = 0x40000000;
constexpr std::uint32_t WS_VISIBLE = 0x10000000;
constexpr std::uint32_t WS_MAXIMIZE = 0x01000000;
constexpr std::uint32_t WS_OVERLAPPEDWINDOW = 0x00CF0000;

// The screen's size and colour format, as the off-screen surface is built from it.
struct ScreenMetrics {
    int horzRes = 0;
    int vertRes = 0;
    int planes = 1;
    int bitsPixel = 32;
};

// Description of a bitmap to create: type, size, bytes per row, planes, bits per pixel, no pixels.
struct BitmapInfo {
    int bmType = 0;
    int bmWidth = 0;
    int bmHeight = 0;
    int bmWidthBytes = 0;
    int bmPlanes = 0;
    int bmBitsPixel = 0;
    void* bmBits = nullptr;
};

// The platform side of one child window: what its screen and the drawing library offer it.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual Rect GetClientRect() const = 0;
    // A device context of the client area, valid until the handler that asked for it returns.
    virtual DeviceContext* GetDC() = 0;
    virtual void SetCursor(Cursor cursor) = 0;
    virtual ScreenMetrics GetScreenMetrics() const = 0;
    // nullptr on failure.
    virtual std::unique_ptr<MemoryDC> CreateCompatibleDC() = 0;
    virtual std::unique_ptr<Bitmap> CreateBitmapIndirect(const BitmapInfo& bm) = 0;
    virtual void BringWindowToTop() = 0;
    // Whether the window can be seen at all: shown, and inside a shown frame. A window that
    // cannot be seen may put off drawing its surface until it is presented.
    virtual bool IsWindowVisible() const { return true; }
};

// Base of a window whose messages the platform routes to these handlers.
class ChildWindow {
public:
    virtual ~ChildWindow() = default;

    // Called during the window's creation, once the host is attached; false refuses it.
    virtual bool OnCreateClient() { return true; }
    virtual void OnPaint() {}
    // Called by the host right before it presents the window's screen, whether or not it asks
    // for OnPaint: a window that put off drawing its surface draws it now.
    virtual void PrepareToPresent() {}
    virtual void OnSize(int /*type*/, int /*cx*/, int /*cy*/) {}
    virtual void OnLButtonDown(unsigned /*flags*/, Point /*pt*/) {}
    virtual void OnMouseMove(unsigned /*flags*/, Point /*pt*/) {}
    virtual void OnLButtonUp(unsigned /*flags*/, Point /*pt*/) {}
    virtual void OnRButtonDown(unsigned /*flags*/, Point /*pt*/) {}
    virtual void OnRButtonUp(unsigned /*flags*/, Point /*pt*/) {}
    // zDelta: wheel units turned, positive away from the user; pt in client pixels.
    virtual void OnMouseWheel(unsigned /*flags*/, int /*zDelta*/, Point /*pt*/) {}
    // The pointer has left the client area.
    virtual void OnMouseLeave() {}
    // A key pressed while the window has the keyboard: a VK_ code and the MK_SHIFT, MK_CONTROL
    // and MK_ALT flags. False passes the key on to the frame.
    virtual bool OnKeyDown(unsigned /*nChar*/, unsigned /*flags*/) { return false; }
    // A command routed to this window; false when it has no handler for `id`.
    virtual bool OnCommand(int /*id*/) { return false; }

    void AttachHost(WindowHost* host) { host_ = host; }
    WindowHost* Host() const { return host_; }

    // The client rectangle (origin (0, 0)); empty while no window exists.
    Rect GetClientRect() const { return host_ ? host_->GetClientRect() : Rect{}; }
    void SetCursor(Cursor cursor) {
        if (host_) {
            host_->SetCursor(cursor);
        }
    }

private:
    WindowHost* host_ = nullptr;
};

// A multiple-document frame that can host child windows.
class MdiFrame {
public:
    virtual ~MdiFrame() = default;
    // Creates the child window of `window` inside the frame, calling its OnCreateClient during
    // creation. On success the platform owns `window` and deletes it when the window is destroyed;
    // on failure the caller keeps it.
    virtual bool CreateChild(ChildWindow* window, const std::string& utf8Title, std::uint32_t style,
                             const Rect& rect) = 0;
};

// The platform's default window rectangle: the frame chooses position and size.
constexpr Rect kRectDefault{static_cast<int>(0x80000000), static_cast<int>(0x80000000), 0, 0};

}  // namespace velmora
