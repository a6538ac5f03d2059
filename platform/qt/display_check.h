#pragma once

#include <memory>
#include <string>
#include <vector>

namespace velmora {

// Whether the window system the program would start with can be reached, asked once the
// application object has failed to start it (PlatformStartGuard): Qt aborts (with a core dump)
// when its platform plugin is missing or the X display cannot be opened. The check says no only where it is sure; anything it cannot
// judge is left to Qt.
class DisplayCheck {
public:
    // `args` without the program name (for -platform and -display); the environment gives
    // QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY and the plugin paths.
    static DisplayCheck Run(const std::vector<std::string>& args);

    bool usable = true;
    // Why not, for the message: names the platform or the display.
    std::string reason;
    // The X connection the check opened, kept open until the application has its own: closing
    // the only client of an X server makes it reset, and a connection tried meanwhile fails.
    std::shared_ptr<void> heldConnection;
};

}  // namespace velmora
