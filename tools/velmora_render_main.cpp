// velmora-render: draws the chart of one demonstration task into a PNG file, without a display.
#include <QGuiApplication>
#include <QImageWriter>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

#include "tasks/task_data.h"
#include "tools/render_options.h"
#include "tools/task_picture.h"

namespace {

constexpr int kExitBadArguments = 2;
constexpr int kExitCannotWrite = 1;

int Fail(const std::string& message, int code) {
    std::fprintf(stderr, "velmora-render: %s\n", message.c_str());
    if (code == kExitBadArguments) {
        std::fprintf(stderr, "Try 'velmora-render --help'.\n");
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velmora;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseRenderOptions(args);
    if (!parsed.ok()) {
        return Fail(parsed.error, kExitBadArguments);
    }
    const RenderOptions& options = parsed.options;
    if (options.help) {
        std::fputs(RenderUsage().c_str(), stdout);
        return 0;
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt sees only the program's name: every argument is ours.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    TaskData data;
    data.Compute();
    TaskPicture picture(data, options.task, options.width, options.height, options.scale);
    if (!picture.Ok()) {
        return Fail("cannot allocate a picture of " + std::to_string(options.width) + "x" +
                        std::to_string(options.height) + " pixels",
                    kExitCannotWrite);
    }
    for (const ViewStep& step : options.steps) {
        picture.Apply(step);
    }
    picture.Render();

    const std::string path = OutputPath(options);
    QImageWriter writer(QString::fromStdString(path), "png");
    QImage image = picture.Image();
    // The file holds device pixels; a viewer shows them one to one.
    image.setDevicePixelRatio(1.0);
    if (!writer.write(image)) {
        return Fail("cannot write '" + path + "': " + writer.errorString().toStdString(),
                    kExitCannotWrite);
    }
    return 0;
}
