// Liveness probe for a program under X: sends the window manager's ping (_NET_WM_PING in a
// WM_PROTOCOLS client message) to a window and waits for the answer, which the program's own event
// loop sends back to the root window. A program whose event loop is stuck does not answer, while
// the X server alone (what xprop or xdotool would reach) answers for any client.
//   x_ping_probe WINDOW_ID [TIMEOUT_MS]
// Exit status: 0 answered (prints the round trip in ms), 1 no answer in time, 2 usage or X error,
// 3 the window does not exist (any more).
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kDefaultTimeoutMs = 10000;
constexpr int kNoSuchWindow = 3;

// Xlib's default handler exits with status 1, which would read as "no answer".
int OnXError(Display*, XErrorEvent* error) {
    if (error->error_code == BadWindow) {
        std::fprintf(stderr, "x_ping_probe: no window 0x%lx\n", error->resourceid);
        std::exit(kNoSuchWindow);
    }
    std::fprintf(stderr, "x_ping_probe: X error %d\n", error->error_code);
    std::exit(2);
}

bool IsAnswer(const XEvent& event, Atom protocols, Atom ping, long token, Window target) {
    if (event.type != ClientMessage || event.xclient.message_type != protocols ||
        event.xclient.format != 32) {
        return false;
    }
    const long* data = event.xclient.data.l;
    return static_cast<Atom>(data[0]) == ping && data[1] == token &&
           static_cast<Window>(data[2]) == target;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: x_ping_probe WINDOW_ID [TIMEOUT_MS]\n", stderr);
        return 2;
    }
    const Window target = std::strtoul(argv[1], nullptr, 0);
    const int timeoutMs = argc == 3 ? std::atoi(argv[2]) : kDefaultTimeoutMs;

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("x_ping_probe: cannot open the display\n", stderr);
        return 2;
    }
    XSetErrorHandler(OnXError);
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // The answer goes to the root window for the clients that select structure notification or
    // substructure redirection there; notification is enough to see it, and unlike redirection it
    // does not make the probe a window manager.
    XSelectInput(display, root, StructureNotifyMask);

    // The token tells this probe's answer from an earlier, late one.
    const auto start = std::chrono::steady_clock::now();
    const long token = static_cast<long>(
        std::chrono::duration_cast<std::chrono::microseconds>(start.time_since_epoch()).count() &
        0x7fffffff);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = target;
    request.xclient.message_type = protocols;
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(ping);
    request.xclient.data.l[1] = token;
    request.xclient.data.l[2] = static_cast<long>(target);
    if (!XSendEvent(display, target, False, NoEventMask, &request)) {
        std::fputs("x_ping_probe: the ping could not be sent\n", stderr);
        XCloseDisplay(display);
        return 2;
    }
    // A window that does not exist shows as an error here, before any waiting.
    XSync(display, False);

    const auto deadline = start + std::chrono::milliseconds(timeoutMs);
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (IsAnswer(event, protocols, ping, token, target)) {
                const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - start)
                                    .count();
                std::printf("%lld\n", static_cast<long long>(ms));
                XCloseDisplay(display);
                return 0;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            break;
        }
        poll(&fd, 1, static_cast<int>(left));
    }
    std::fprintf(stderr, "x_ping_probe: no answer from 0x%lx within %d ms\n", target, timeoutMs);
    XCloseDisplay(display);
    return 1;
}
