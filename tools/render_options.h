#pragma once

#include <string>
#include <vector>

namespace velmora {

// One view step of velmora-render, applied in the order given on the command line.
struct ViewStep {
    enum class Kind { ZoomIn, ZoomOut, ZoomInX, ZoomOutX, Pan };
    Kind kind = Kind::ZoomIn;
    int count = 0;  // zoom steps
    int dx = 0;     // pan: added to offX
    int dy = 0;     // pan: added to offY
};

struct RenderOptions {
    int task = -1;
    std::string nodes;  // a node file instead of a task; "-" is standard input
    int width = 1280;
    int height = 800;
    std::vector<ViewStep> steps;
    std::string output;  // empty: task<N>.png, or the node file's name with .png; the file
                         // system's bytes, never decoded
    int scale = 1;       // device pixels per window pixel, as on a scaled screen
    bool help = false;
    bool version = false;
};

// The result of parsing: the options, or the message that says what is wrong with the arguments.
struct ParsedOptions {
    RenderOptions options;
    std::string error;
    bool ok() const { return error.empty(); }
};

// The largest picture side accepted; the surface of a chart is one image of that size.
constexpr int kMaxRenderSide = 16384;
constexpr int kMaxRenderScale = 4;
// More zoom steps than this leave every double behind long before; refused as a typing error.
constexpr int kMaxZoomSteps = 10000;

// Parses the arguments after the program name.
ParsedOptions ParseRenderOptions(const std::vector<std::string>& args);

std::string RenderUsage();

// The file the picture goes to.
std::string OutputPath(const RenderOptions& options);

}  // namespace velmora
