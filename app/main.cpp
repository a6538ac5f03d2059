#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line_info.h"
#include "app/display_check.h"
#include "app/spline_demo_app.h"
#include "app/version_text.h"
#include "platform/qt/qt_message_box.h"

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

    // Without a usable display Qt would abort; say so and leave with a status instead.
    velmora::DisplayCheck display = velmora::DisplayCheck::Run(args);
    if (!display.usable) {
        std::fprintf(stderr,
                     "velmora: no usable display (%s); velmora-render draws the charts without "
                     "one\n",
                     display.reason.c_str());
        return 1;
    }

    velmora::CSplineDemoApp app(argc, argv);
    display.heldConnection.reset();  // the application has its own connection now
    velmora::InstallQtMessageBox();
    if (!app.InitInstance()) {
        return 1;
    }
    return app.exec();
}
