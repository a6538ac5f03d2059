#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "userspline/node_file_error.h"
#include "userspline/user_spline.h"

namespace velmora {

// The node file: CSV that spreadsheets, NumPy and gnuplot read, in UTF-8.
//
//   x,y                          the header row (optional; x and y in either case)
//   # kind: curve                function (the default) or curve
//   # parameters: uniform, chord a curve's parameters: uniform, chord, centripetal
//   # start: first derivative -6 the ends: natural (the default), second derivative V,
//   # end: raw 1 0               first derivative V, or raw E0 E1 (raw E2 E3 at the end);
//   # x start: natural           for a curve start and end hold both x(t) and y(t), x start,
//   # y end: second derivative 0 x end, y start and y end one of them
//   # ends: not-a-knot           both ends at once: an end condition, not-a-knot or periodic (a
//                                function's only); x ends and y ends for one coordinate of a curve
//   # closed: yes                a curve that returns to its first node (yes or no)
//   0,0                          one node a line, x and y separated by a comma or a tab
//
// Other comment lines and blank lines are skipped; numbers are read with std::from_chars.
constexpr std::size_t kMaxNodeFileBytes = std::size_t{256} << 20;
constexpr std::size_t kMaxNodeLineBytes = 4096;

// Reads the node file `text`; `file` names it in the messages. On an error `out` is unchanged.
std::optional<NodeFileError> ParseNodeText(std::string_view text, const std::string& file,
                                           UserSpline* out);

// Reads the file at `path` ("-": standard input) and parses it; the messages name it as
// `displayName`, or by its path when that is empty ("standard input" for "-").
std::optional<NodeFileError> ReadNodeFile(const std::string& path, UserSpline* out,
                                          const std::string& displayName = {});

}  // namespace velmora
