#include "platform/qt/window_manager.h"

#include <QGuiApplication>

// Xlib's macros (None, Bool, Status ...) clash with Qt's names: included after Qt.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace velmora {

namespace {

// The atoms of the root window's _NET_SUPPORTED list, which an EWMH window manager sets.
bool Announces(Display* display, Atom wanted) {
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
    if (supported == None || wanted == None) {
        return false;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The list is short; 1024 atoms is far more than any window manager announces.
    constexpr long kMaxAtoms = 1024;
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, kMaxAtoms, False,
                           XA_ATOM, &type, &format, &count, &after, &data) != Success) {
        return false;
    }
    bool found = false;
    if (data && type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) {
            found = atoms[i] == wanted;
        }
    }
    if (data) {
        XFree(data);
    }
    return found;
}

}  // namespace

bool WindowManagerMaximises() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) {
        return true;
    }
    return Announces(display, XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", True));
}

}  // namespace velmora
