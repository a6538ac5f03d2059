#pragma once

#include "platform/colour.h"

namespace velmora {

// Solid pen of a width in pixels; the only style the program draws with.
struct Pen {
    int width = 1;
    Colour colour = 0;
    friend bool operator==(const Pen&, const Pen&) = default;
};

// Solid brush.
struct Brush {
    Colour colour = 0xFFFFFF;
    friend bool operator==(const Brush&, const Brush&) = default;
};

}  // namespace velmora
