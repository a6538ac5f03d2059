#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line_info.h"
#include "app/first_frame_signal.h"
#include "app/spline_demo_app.h"
#include "app/task_windows.h"
#include "app/version_text.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_window_host.h"

int main(int argc, char** argv) {
    // --version and --help answer without a display.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const velmora::CommandLineInfo early = velmora::CommandLineInfo::Parse(args);
    if (early.bShowVersion) {
        std::fputs(velmora::VersionText().c_str(), stdout);
        return 0;
    }
    if (early.bShowHelp) {
        std::fputs(velmora::UsageText().c_str(), stdout);
        return 0;
    }

    velmora::CSplineDemoApp app(argc, argv);
    velmora::InstallQtMessageBox();
    velmora::FirstFrameSignal::InstallFromEnvironment(
        [](QObject* o) { return dynamic_cast<velmora::QtWindowHost*>(o) != nullptr; },
        velmora::kTaskCount, QStringLiteral("charts"));
    if (!app.InitInstance()) {
        return 1;
    }
    return app.exec();
}
