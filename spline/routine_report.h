#pragma once

#include "spline/library_error.h"

namespace velmora::spline_detail {

// Reports `code` of `routine` and gives it back, for the routines that return what they reported.
inline int Reported(int code, int routine) {
    ShowLibraryError(code, routine);
    return code;
}

}  // namespace velmora::spline_detail
