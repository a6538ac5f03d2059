#pragma once

namespace velmora::bench {

// Makes the next call start cold: hands every free heap page back to the system, so that output
// vectors allocated next are fresh pages that fault in on first touch, and reads a buffer larger
// than the last-level cache, so that no input or output of the measured call is cached.
void StartCold();

}  // namespace velmora::bench
