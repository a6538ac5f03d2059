#pragma once

#include <QString>

#include "app/user_chart_windows.h"
#include "userspline/message.h"
#include "userspline/node_file_error.h"

namespace velmora {

// The texts of the user splines in the program's language (translation context "UserSpline").
UserChartLegends UserChartLegendTexts();

// A message of the user-spline layer: the library's own text as the library gives it, ours
// translated with its arguments in place.
QString MessageText(const Message& message);

// "FILE, line L, column C: what is wrong", or "FILE: what is wrong" for the file as a whole.
QString NodeFileErrorText(const NodeFileError& error);

}  // namespace velmora
