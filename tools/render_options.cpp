/*
 * Turns the command line of velmora-render into checked options, and those options into the name
 * of the picture file. Parsing is one pass over the arguments that stops at the first error, with
 * the message left in the result; rules that involve several options are tested after the pass,
 * when the order of the arguments no longer matters. Numbers go through small helpers that accept
 * a text only as a whole. View steps are collected in one list, so zooms and pans keep their
 * order. The output name is worked out separately, from options that have already passed parsing.
 */
#include "tools/render_options.h"

#include <charconv>
#include <string_view>

namespace velmora {

namespace {

// The whole text must be a number: for "12x" from_chars stops at the x, ptr differs from end and
// the result is false, though *value already holds 12. Callers give up on false, so that leftover
// is not used. A number too large for int is refused through ec.
bool ParseInt(std::string_view text, int* value) {
    // from_chars does not accept a leading plus, so it is dropped here and "+30" reads as 30.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, *value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Splits at the first separator: "1280x800" gives 1280 and 800, while in "1280x800x2" the second
// part is "800x2", which ParseInt refuses. When only the second part is bad, *a has already been
// written.
bool ParsePair(std::string_view text, char separator, int* a, int* b) {
    const std::size_t at = text.find(separator);
    return at != std::string_view::npos && ParseInt(text.substr(0, at), a) &&
           ParseInt(text.substr(at + 1), b);
}

struct ZoomOption {
    const char* name;
    ViewStep::Kind kind;
};

// Pan is not in this table because its value is a pair of numbers, not a step count. A new zoom
// option needs an entry here and a name starting with --zoom-, or the parser will not ask for its
// value.
constexpr ZoomOption kZoomOptions[] = {
    {"--zoom-in", ViewStep::Kind::ZoomIn},
    {"--zoom-out", ViewStep::Kind::ZoomOut},
    {"--zoom-in-x", ViewStep::Kind::ZoomInX},
    {"--zoom-out-x", ViewStep::Kind::ZoomOutX},
};

}  // namespace

ParsedOptions ParseRenderOptions(const std::vector<std::string>& args) {
    ParsedOptions out;
    RenderOptions& o = out.options;
    bool haveTask = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help and version end the parsing at once, before the checks after the loop, so neither
        // needs a task or a node file. Arguments after them are not looked at, but an error before
        // them has already been returned.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            return out;
        }
        if (arg == "--version") {
            o.version = true;
            return out;
        }
        // The test on --zoom- is only a prefix match. A misspelt name such as --zoom-inn passes
        // here, takes a value and is refused below, when the table has no such entry.
        const bool takesValue = arg == "--task" || arg == "--nodes" || arg == "--size" ||
                                arg == "--pan" || arg == "--scale" || arg == "--lang" || arg == "-o" ||
                                arg == "--output" || arg.rfind("--zoom-", 0) == 0;
        if (!takesValue) {
            out.error = "unknown option '" + arg + "'";
            return out;
        }
        if (i + 1 >= args.size()) {
            out.error = "option '" + arg + "' needs a value";
            return out;
        }
        // The next argument is taken as the value whatever it looks like. That lets "--pan -5,3"
        // and "--nodes -" work, and it also means that "--task --help" reports an unknown task
        // instead of showing the help.
        const std::string& value = args[++i];
        if (arg == "--task") {
            // Negative numbers are refused, so the default of -1 cannot come from the command
            // line.
            if (!ParseInt(value, &o.task) || o.task < 0 || o.task > 4) {
                out.error = "unknown task '" + value + "': the tasks are 0 to 4";
                return out;
            }
            haveTask = true;
        } else if (arg == "--nodes") {
            if (value.empty()) {
                out.error = "empty node file name";
                return out;
            }
            o.nodes = value;
        } else if (arg == "--size") {
            // Each side is limited here before the scale is known; the scaled size is checked
            // after the loop, since --scale may follow --size.
            if (!ParsePair(value, 'x', &o.width, &o.height) || o.width < 1 || o.height < 1 ||
                o.width > kMaxRenderSide || o.height > kMaxRenderSide) {
                out.error = "bad size '" + value + "': expected WIDTHxHEIGHT, each 1 to " +
                            std::to_string(kMaxRenderSide);
                return out;
            }
        } else if (arg == "--scale") {
            if (!ParseInt(value, &o.scale) || o.scale < 1 || o.scale > kMaxRenderScale) {
                out.error =
                    "bad scale '" + value + "': expected 1 to " + std::to_string(kMaxRenderScale);
                return out;
            }
        } else if (arg == "--lang") {
            o.language = ParseLanguage(value);
            if (!o.language) {
                out.error = "unknown language '" + value + "': the languages are " + kLanguageCodes;
                return out;
            }
        } else if (arg == "--pan") {
            ViewStep step;
            step.kind = ViewStep::Kind::Pan;
            if (!ParsePair(value, ',', &step.dx, &step.dy)) {
                out.error = "bad pan '" + value + "': expected DX,DY in whole pixels";
                return out;
            }
            // Steps add up when an option is repeated, while a repeated --size or --output
            // replaces the earlier value.
            o.steps.push_back(step);
        } else if (arg == "-o" || arg == "--output") {
            if (value.empty()) {
                out.error = "empty output path";
                return out;
            }
            o.output = value;
        } else {
            const ZoomOption* zoom = nullptr;
            for (const ZoomOption& z : kZoomOptions) {
                if (arg == z.name) {
                    zoom = &z;
                }
            }
            if (zoom == nullptr) {
                out.error = "unknown option '" + arg + "'";
                return out;
            }
            ViewStep step;
            step.kind = zoom->kind;
            // Zero is accepted and leaves a step that changes nothing.
            if (!ParseInt(value, &step.count) || step.count < 0 || step.count > kMaxZoomSteps) {
                out.error = "bad step count '" + value + "' for " + arg + ": expected 0 to " +
                            std::to_string(kMaxZoomSteps);
                return out;
            }
            o.steps.push_back(step);
        }
    }
    // Exactly one source is required. An empty nodes string can stand for "not given" because an
    // empty file name was refused in the loop.
    if (haveTask && !o.nodes.empty()) {
        out.error = "--task and --nodes exclude each other";
    } else if (!haveTask && o.nodes.empty()) {
        // The products fit an int: the loop has limited a side to 16384 and the scale to 4, so the
        // largest is 65536. A side of 4096 at scale 4 gives 16384 and passes; 5000 at scale 4
        // gives 20000 and is refused.
        out.error = "missing --task N or --nodes FILE";
    } else if (o.width * o.scale > kMaxRenderSide || o.height * o.scale > kMaxRenderSide) {
        out.error = "bad size: " + std::to_string(o.width) + "x" + std::to_string(o.height) +
                    " at scale " + std::to_string(o.scale) + " exceeds " +
                    std::to_string(kMaxRenderSide) + " device pixels";
    }
    return out;
}

std::string RenderUsage() {
    // The ranges and defaults are typed out in this text, so a change to the task range, the
    // default size or kMaxRenderScale has to be made here as well.
    return "Usage: velmora-render --task N [options]\n"
           "       velmora-render --nodes FILE [options]\n"
           "Renders the chart of demonstration task N (0 to 4), or of the spline of a node file,\n"
           "to a picture file, without a display, in the form its name's extension names: a PNG\n"
           "(.png, or none), an SVG or PDF drawing (.svg, .pdf), or another raster form (.jpg,\n"
           ".bmp, .ppm ...).\n"
           "\n"
           "Options:\n"
           "  --task N          the task, 0 to 4\n"
           "  --nodes FILE      the node file (CSV: a header x,y and one node a line); '-'\n"
           "                    reads standard input\n"
           "  --size WxH        picture size in pixels (default 1280x800)\n"
           "  --zoom-in K       K zoom-in steps about the centre of the plot area\n"
           "  --zoom-out K      K zoom-out steps\n"
           "  --zoom-in-x K     K zoom-in steps on x only\n"
           "  --zoom-out-x K    K zoom-out steps on x only\n"
           "  --pan DX,DY       move the picture by DX, DY pixels, as a right-button drag does\n"
           "  --scale R         R device pixels per pixel (1 to 4), as on a scaled screen: the\n"
           "                    PNG is R times the size, drawn sharp\n"
           "  --lang L          the language of the chart's texts: ru or en; without it a\n"
           "                    task's texts are the program's own Russian and a node file's\n"
           "                    legends English\n"
           "  -o, --output FILE the picture to write (default taskN.png, or the node file's\n"
           "                    name with .png)\n"
           "  -h, --help        this text\n"
           "      --version     the program's version\n"
           "\n"
           "The view starts fitted; the view steps apply in the order given.\n"
           "Example: velmora-render --task 2 --size 1280x800 --zoom-in 2 --pan 30,-20 -o "
           "task2.png\n";
}

// An explicit output name wins and is returned unchanged; otherwise the name comes from the task
// or the node file.
std::string OutputPath(const RenderOptions& options) {
    if (!options.output.empty()) {
        return options.output;
    }
    if (options.nodes.empty()) {
        return "task" + std::to_string(options.task) + ".png";
    }
    // The node file's own name, in the current folder, with the picture's extension.
    if (options.nodes == "-") {
        return "nodes.png";
    }
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    // "data/run.v2.csv" becomes "run.v2.csv", and cutting at the last dot leads to "run.v2.png".
    std::string name = options.nodes.substr(options.nodes.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    // A dot in first place belongs to the name: ".points" becomes ".points.png", not a bare
    // extension.
    if (dot != std::string::npos && dot > 0) {
        name.erase(dot);
    }
    // The name is empty when the path ends in a slash, hence the fallback.
    return (name.empty() ? std::string("nodes") : name) + ".png";
}

}  // namespace velmora
