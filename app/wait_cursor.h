#pragma once

namespace velmora {

// The system's wait cursor over the whole application for the lifetime of the object, or until
// Restore; the arrow (or whatever the windows set) comes back afterwards.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    void Restore();

private:
    bool active_ = true;
};

}  // namespace velmora
