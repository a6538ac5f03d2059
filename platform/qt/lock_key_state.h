#pragma once

#include <optional>

namespace velmora {

// The states of the three lock keys as the window system reports them. Only an X11 display with
// the keyboard extension (XKB) reports them; elsewhere there is no answer, never a guess.
class LockKeyState {
public:
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;

    static std::optional<LockKeyState> Query();
    friend bool operator==(const LockKeyState&, const LockKeyState&) = default;
};

}  // namespace velmora
