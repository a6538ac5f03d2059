/*
 * Reads the command line of velmora-tasks into options or an error message. One pass takes the
 * arguments in turn and returns at the first bad one; the dependence of --eval on --nodes is
 * tested at the end, so the two may come in either order. A range is checked completely before it
 * is stored, which lets the code that later builds the points rely on a finite width and a limited
 * count.
 */
#include "tools/tasks_options.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "userspline/number_text.h"

namespace velmora {

namespace {

// A:B:N, A and B finite numbers, N a count of 1 to kMaxEvalPoints.
bool ParseRange(std::string_view text, EvalRange* range) {
    // For "0:1:101" the colons are at 1 and 3, giving "0", "1" and "101". *range is written only
    // when all three parts pass, so a failure leaves it as it was.
    const std::size_t first = text.find(':');
    // A missing first colon carries its npos into second, so the one test below covers both cases.
    const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos) {
        return false;
    }
    double a = 0;
    double b = 0;
    // The difference is tested as well as the ends, because the points are computed from B - A:
    // -1e308 and 1e308 are both finite, but their distance overflows to infinity.
    if (ParseNumber(text.substr(0, first), &a) != NumberStatus::Ok ||
        ParseNumber(text.substr(first + 1, second - first - 1), &b) != NumberStatus::Ok ||
        !std::isfinite(b - a)) {
        return false;
    }
    const std::string_view count = text.substr(second + 1);
    std::size_t n = 0;
    // Reading into an unsigned type makes from_chars refuse a minus sign. A third colon stays in
    // this text and stops the reading early, so "0:1:5:2" fails the ptr test.
    const auto [ptr, ec] = std::from_chars(count.data(), count.data() + count.size(), n);
    if (count.empty() || ec != std::errc() || ptr != count.data() + count.size() || n < 1 ||
        n > kMaxEvalPoints) {
        return false;
    }
    *range = EvalRange{a, b, n};
    return true;
}

}  // namespace

ParsedTasksOptions ParseTasksOptions(const std::vector<std::string>& args) {
    ParsedTasksOptions out;
    TasksOptions& o = out.options;
    bool haveNodes = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Returns before the check after the loop, so "--eval 0:1:5 --help" shows the help without
        // asking for a node file.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            return out;
        }
        if (arg == "--version") {
            o.version = true;
            return out;
        }
        if (arg != "--nodes" && arg != "--eval") {
            out.error = "unknown option '" + arg + "'";
            return out;
        }
        if (i + 1 >= args.size()) {
            out.error = "option '" + arg + "' needs a value";
            return out;
        }
        // Taken without looking at its form, so "-" can name standard input. When an option is
        // repeated, the last value stands.
        const std::string& value = args[++i];
        if (arg == "--nodes") {
            if (value.empty()) {
                out.error = "empty node file name";
                return out;
            }
            o.nodes = value;
            haveNodes = true;
        } else {
            if (!ParseRange(value, &o.range)) {
                out.error = "bad range '" + value +
                            "': expected A:B:N, two finite numbers and a count of 1 to " +
                            std::to_string(kMaxEvalPoints);
                return out;
            }
            o.eval = true;
        }
    }
    // Without this check a range alone would be accepted while the empty nodes string still
    // selects the task summary.
    if (o.eval && !haveNodes) {
        out.error = "--eval needs --nodes FILE";
    }
    return out;
}

std::string TasksUsage() {
    return "Usage: velmora-tasks [--nodes FILE [--eval A:B:N]]\n"
           "Without options, computes the five demonstration tasks and prints a summary of each.\n"
           "With --nodes, prints the cubic spline of a node file instead: the coefficients B, C\n"
           "and D of every interval, or with --eval its values at N points.\n"
           "\n"
           "Options:\n"
           "  --nodes FILE      the node file (CSV: a header x,y and one node a line); '-' reads\n"
           "                    standard input\n"
           "  --eval A:B:N      the spline at N equally spaced points from A to B inclusive, one\n"
           "                    point a line: x y for a function, t x y for a curve (one block\n"
           "                    per parameter)\n"
           "  -h, --help        this text\n"
           "      --version     the program's version\n"
           "\n"
           "Example: velmora-tasks --nodes - --eval 0:1:101 < points.csv\n";
}

}  // namespace velmora
