#pragma once

namespace velmora {

// Whether something maximises top-level windows on request: a window manager under X11 that
// announces maximised states, or a platform that does it itself (offscreen, Wayland). Without
// one a maximised frame must cover the screen with a geometry of its own.
bool WindowManagerMaximises();

}  // namespace velmora
