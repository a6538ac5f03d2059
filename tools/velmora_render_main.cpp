// velmora-render: draws the chart of one demonstration task, or of the spline of a node file,
// into a picture file (PNG, SVG or PDF by the file's extension), without a display.
#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/task_windows.h"
#include "app/user_chart_windows.h"
#include "app/user_spline_texts.h"
#include "platform/qt/picture_file.h"
#include "tasks/task_data.h"
#include "tools/render_options.h"
#include "tools/task_picture.h"
#include "userspline/node_file_reader.h"
#include "userspline/user_spline_plot.h"

namespace {

constexpr int kExitBadArguments = 2;
constexpr int kExitCannotWrite = 1;
constexpr int kExitCannotRead = 1;
constexpr double kBytesPerMiB = 1024.0 * 1024.0;

int Fail(const std::string& message, int code) {
    std::fprintf(stderr, "velmora-render: %s\n", message.c_str());
    if (code == kExitBadArguments) {
        std::fprintf(stderr, "Try 'velmora-render --help'.\n");
    }
    return code;
}

// A text that did not reach its reader is a failure, also when standard output is a full disk.
int Print(const std::string& text, const char* what) {
    errno = 0;
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        const int saved = errno != 0 ? errno : EIO;
        return Fail(std::string("cannot write ") + what + ": " + std::strerror(saved),
                    kExitCannotWrite);
    }
    return 0;
}

// The picture is written: what is left to do is handing memory back, which the system does at
// once, while tearing down the fonts, the platform plugin and a picture of up to a gigabyte takes
// longer than writing a chart's PNG. The sanitizer builds end normally, so that their leak check
// runs.
int Done() {
#if defined(__SANITIZE_ADDRESS__)
    return 0;
#else
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
#endif
}

std::string NoMemoryMessage(const velmora::RenderOptions& o) {
    const double bytes = 4.0 * o.width * o.scale * o.height * o.scale;
    char size[64];
    std::snprintf(size, sizeof size, "%.0f MiB", bytes / kBytesPerMiB);
    return "not enough memory for a picture of " + std::to_string(o.width) + "x" +
           std::to_string(o.height) + " pixels at scale " + std::to_string(o.scale) + " (" + size +
           ")";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velmora;
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ParsedOptions parsed = ParseRenderOptions(args);
    if (!parsed.ok()) {
        return Fail(parsed.error, kExitBadArguments);
    }
    const RenderOptions& options = parsed.options;
    if (options.help) {
        return Print(RenderUsage(), "the usage text");
    }
    if (options.version) {
        return Print("velmora-render " VELMORA_VERSION "\n", "the version");
    }

    // The tool never needs a window system, whatever the environment asks for.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program's name: every argument is ours.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    // The name is the file system's bytes as given; decoding it could only change it.
    const std::string path = OutputPath(options);
    PictureFile file{QByteArray::fromStdString(path)};
    const PictureFile::Format format = PictureFile::FormatOf(file.Path());
    const bool png = format == PictureFile::Format::Png;

    const TaskPicture::Surface surface =
        png ? TaskPicture::Surface::Pixels : TaskPicture::Surface::None;
    // The chart refers to the data, the plot and the legends: they outlive the picture.
    TaskData data;
    UserSplinePlot plot;
    const UserChartLegends legends = UserChartLegendTexts();
    std::string title;
    if (options.nodes.empty()) {
        data.Compute();
        title = TaskTitle(options.task);
    } else {
        UserSpline spline;
        if (const std::optional<NodeFileError> error = ReadNodeFile(options.nodes, &spline)) {
            return Fail(error->Text(), kExitCannotRead);
        }
        if (const std::optional<Message> refused = plot.Compute(std::move(spline))) {
            return Fail(refused->English(), kExitCannotRead);
        }
        title = options.nodes == "-" ? std::string("nodes") : options.nodes;
    }
    TaskPicture picture =
        options.nodes.empty()
            ? TaskPicture(data, options.task, options.width, options.height, options.scale, surface)
            : TaskPicture([&](Chart& chart) { ConfigureUserChart(chart, plot, legends); },
                          kUserChartIndex, options.width, options.height, options.scale, surface);
    if (!picture.Ok()) {
        return Fail(NoMemoryMessage(options), kExitCannotWrite);
    }
    for (const ViewStep& step : options.steps) {
        picture.Apply(step);
    }

    PictureSource source;
    source.size = Size{options.width, options.height};
    if (png) {
        picture.Render();
        source.surface = &picture.Image();
    }
    source.draw = [&picture](DeviceContext* dc) { picture.GetChart().Render(dc); };
    source.title = QString::fromStdString(title);
    if (!file.Write(format, source)) {
        return Fail("cannot write '" + path + "': " + file.Error().toStdString(), kExitCannotWrite);
    }
    return Done();
}
