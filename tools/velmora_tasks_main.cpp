// velmora-tasks: the numbers without a display. Without options, a summary of the five
// demonstration tasks; with --nodes FILE the spline of a node file, its coefficients or, with
// --eval A:B:N, its values at N points.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "tools/number_writer.h"
#include "tools/spline_numbers.h"
#include "tools/task_summary.h"
#include "tools/tasks_options.h"
#include "userspline/node_file_reader.h"
#include "userspline/user_spline_plot.h"

namespace {

constexpr int kExitBadArguments = 2;
constexpr int kExitFailed = 1;

int Fail(const std::string& message, int code) {
    std::fprintf(stderr, "velmora-tasks: %s\n", message.c_str());
    if (code == kExitBadArguments) {
        std::fprintf(stderr, "Try 'velmora-tasks --help'.\n");
    }
    return code;
}

// What was written must have reached its reader: a full disk is a failure, not success.
int Finish() {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        const int saved = errno != 0 ? errno : EIO;
        return Fail(std::string("cannot write to standard output: ") + std::strerror(saved),
                    kExitFailed);
    }
    return 0;
}

int NodeNumbers(const velmora::TasksOptions& options) {
    using namespace velmora;
    UserSpline spline;
    if (const std::optional<NodeFileError> error = ReadNodeFile(options.nodes, &spline)) {
        return Fail(error->Text(), kExitFailed);
    }
    UserSplinePlot plot;
    if (const std::optional<Message> refused =
            plot.Compute(std::move(spline), UserSplinePlot::Points::None)) {
        return Fail(refused->English(), kExitFailed);
    }
    NumberWriter out(stdout);
    try {
        if (options.eval) {
            WriteEvaluation(plot, options.range, out);
        } else {
            WriteCoefficients(plot, out);
        }
    } catch (const std::bad_alloc&) {
        return Fail("not enough memory for " + std::to_string(options.range.n) + " points",
                    kExitFailed);
    }
    if (!out.Flush()) {
        return Fail(std::string("cannot write to standard output: ") + std::strerror(out.Error()),
                    kExitFailed);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velmora;
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ParsedTasksOptions parsed = ParseTasksOptions(args);
    if (!parsed.ok()) {
        return Fail(parsed.error, kExitBadArguments);
    }
    const TasksOptions& options = parsed.options;
    if (options.help) {
        std::fputs(TasksUsage().c_str(), stdout);
        return Finish();
    }
    if (options.version) {
        std::fputs("velmora-tasks " VELMORA_VERSION "\n", stdout);
        return Finish();
    }
    // The library's messages (points outside the nodes) go to standard error, after the name.
    SetMessageBoxSink(
        [](const std::string& text) { std::fprintf(stderr, "velmora-tasks:%s\n", text.c_str()); });
    if (options.nodes.empty()) {
        PrintTaskSummary(stdout);
        return Finish();
    }
    const int status = NodeNumbers(options);
    return status != 0 ? status : Finish();
}
