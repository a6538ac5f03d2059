// The user of the start-up measurement: waits for the first dialog window to be mapped on the X
// server and to get the keyboard focus, then types Return into it through the server (XTest), as
// a user dismissing the usage note as soon as it appears would.
//
//   type_return [TIMEOUT_SECONDS]
//
// Prints "ready" once it watches the root window (start the program after that), then
// "type_return mapped <ns>" when the dialog is mapped, "type_return typed <ns>" once the server
// has processed the key press and release (times since the epoch), and exits 0; exits 1 when no
// dialog got the focus within the timeout (default 30 s). A dialog is a window whose
// _NET_WM_WINDOW_TYPE is _NET_WM_WINDOW_TYPE_DIALOG: the window itself without a window manager,
// or a child of the frame a window manager wraps it in.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool IsDialog(Display* display, Window window, Atom windowType, Atom dialog) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, window, windowType, 0, 16, False, XA_ATOM, &type, &format,
                           &count, &after, &data) == Success &&
        data && type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) {
            found = atoms[i] == dialog;
        }
    }
    if (data) {
        XFree(data);
    }
    return found;
}

// The dialog among `window` and its children, or None.
Window FindDialog(Display* display, Window window, Atom windowType, Atom dialog) {
    if (IsDialog(display, window, windowType, dialog)) {
        return window;
    }
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = None;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && found == None; ++i) {
            found = FindDialog(display, children[i], windowType, dialog);
        }
    }
    if (children) {
        XFree(children);
    }
    return found;
}

bool HasFocus(Display* display, Window window) {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return focus == window;
}

// Waits for the next event up to the deadline; false when the time is up.
bool NextEvent(Display* display, std::chrono::steady_clock::time_point deadline, XEvent* event) {
    while (XPending(display) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display, event);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int timeout = argc > 1 ? std::atoi(argv[1]) : 30;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "type_return: cannot open the display\n");
        return 1;
    }
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "type_return: the X server has no XTest extension\n");
        return 1;
    }
    const Atom windowType = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialogType = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    const KeyCode returnKey = XKeysymToKeycode(display, XK_Return);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout);
    Window dialog = None;
    XEvent e;
    while (NextEvent(display, deadline, &e)) {
        if (dialog == None && e.type == MapNotify) {
            dialog = FindDialog(display, e.xmap.window, windowType, dialogType);
            if (dialog == None) {
                continue;
            }
            std::printf("type_return mapped %lld\n", NowNs());
            // Watched before the focus is asked for, so that no focus change is missed.
            XSelectInput(display, dialog, FocusChangeMask);
            if (!HasFocus(display, dialog)) {
                continue;
            }
        } else if (dialog == None || e.type != FocusIn || e.xfocus.window != dialog) {
            continue;
        }
        XTestFakeKeyEvent(display, returnKey, True, CurrentTime);
        XTestFakeKeyEvent(display, returnKey, False, CurrentTime);
        XSync(display, False);
        std::printf("type_return typed %lld\n", NowNs());
        std::fflush(stdout);
        XCloseDisplay(display);
        return 0;
    }
    std::fprintf(stderr, "type_return: no dialog got the keyboard focus within %d s\n", timeout);
    XCloseDisplay(display);
    return 1;
}
