#pragma once

#include <string>

#include "userspline/user_spline.h"

namespace velmora {

// The node file of `spline` (see node_file_reader.h): the header row, the comment lines of its
// kind, parameters and ends, then one node a line, every number in the shortest text that reads
// back as the same double, so that the file reads back as exactly this spline.
std::string NodeFileText(const UserSpline& spline);

// "natural", "second derivative 1.5", "first derivative -6", "raw 1 0".
std::string EndConditionText(const EndCondition& condition);

}  // namespace velmora
