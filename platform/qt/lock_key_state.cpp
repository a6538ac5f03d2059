/*
 * Reads the lock keys from the X server's named keyboard indicators, over the connection that Qt
 * already holds. Query gives up with no value when there is no such connection, no keyboard
 * extension or none of the three indicators.
 */
#include "platform/qt/lock_key_state.h"

#include <QGuiApplication>

// Xlib's macros (None, Bool, Status, KeyPress ...) clash with Qt's names: included after Qt.
#include <X11/XKBlib.h>

namespace velmora {

namespace {

std::optional<bool> NamedIndicator(Display* display, const char* name) {
    // True asks only for an atom that already exists, so an unknown name gives None instead of
    // being created on the server.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None) {
        return std::nullopt;
    }
    int index = 0;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, atom, &index, &on, nullptr, nullptr)) {
        return std::nullopt;
    }
    return on == True;
}

}  // namespace

std::optional<LockKeyState> LockKeyState::Query() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) {
        return std::nullopt;
    }
    int opcode = 0;
    int event = 0;
    int error = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) {
        return std::nullopt;
    }
    const std::optional<bool> caps = NamedIndicator(display, "Caps Lock");
    const std::optional<bool> num = NamedIndicator(display, "Num Lock");
    const std::optional<bool> scroll = NamedIndicator(display, "Scroll Lock");
    // One indicator found is enough for an answer; those not found are then reported as off.
    if (!caps && !num && !scroll) {
        return std::nullopt;
    }
    LockKeyState state;
    state.capsLock = caps.value_or(false);
    state.numLock = num.value_or(false);
    state.scrollLock = scroll.value_or(false);
    return state;
}

}  // namespace velmora
